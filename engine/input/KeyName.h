#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Codec.h"

namespace engine {

// A key named in content by its SDL key name ("Space", "P", "Escape"); empty means none.
// An unknown name is a load error.
struct KeyName {
    std::string name;
    int32_t code = 0;
    bool empty() const { return code == 0; }
};

template <> struct Codec<KeyName> {
    static constexpr const char* name = "key name";
    static void load(KeyName& v, const Json& j, LoadContext& c);
    static Json dump(const KeyName& v);
};

} // namespace engine
