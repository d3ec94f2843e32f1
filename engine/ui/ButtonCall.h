#pragma once
#include <memory>
#include <string>

#include "engine/core/CallArg.h"
#include "engine/core/Codec.h"
#include "engine/input/BoundMethod.h"

namespace engine {

// One method a button calls when clicked, with its argument if it takes one.
// Content: {"target": "Canvas/UI Controller", "method": "toMapMenu"} or {..., "arg": 3}; the argument's JSON
// type must suit the method (a whole number for an int, any number for a float, a string, true/false).
// An unknown method, or an argument that does not fit, is a load error naming the object and the method.
struct ButtonCall {
    // Filled in once the file's objects exist. Shared, not embedded, so the loader's late binding can never
    // write into a list that a later override of the same field has replaced.
    struct Binding {
        Handle<Object> target;
        CallArg value; // what the method receives
        BoundMethod bound;
    };
    std::string method;
    Json arg; // as written, for the dump
    std::shared_ptr<Binding> binding = std::make_shared<Binding>();

    void invoke() const { binding->bound.invoke(binding->value); }
};

template <> struct Codec<ButtonCall> {
    static constexpr const char* name = "button call";
    static void load(ButtonCall& v, const Json& j, LoadContext& c);
    static Json dump(const ButtonCall& v);
};

} // namespace engine
