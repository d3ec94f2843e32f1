#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace engine {
// Content files keep their key order (Json is the ordered kind), so objects and components are created in
// file order.

// Floats are dumped by their shortest decimal form so 0.1f reads as 0.1, not 0.10000000149011612.
Json jsonFloat(float v);

// Parses the text of a data file within DataLimits: nesting depth and the size of every number are checked,
// so any reader may take a number as an int or a float. nullopt with a one-line reason otherwise.
std::optional<Json> parseDataJson(std::string_view text, std::string& why);

// A value for an error message: its JSON text, cut short so the message stays one readable line.
std::string shortDump(const Json& j);
} // namespace engine
