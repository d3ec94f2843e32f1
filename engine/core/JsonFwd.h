#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
// Names the content value type without the library's full header, which costs every file that reads it
// about 100,000 preprocessed lines; code that builds or reads values includes engine/core/Json.h.
using Json = nlohmann::ordered_json;
} // namespace engine
