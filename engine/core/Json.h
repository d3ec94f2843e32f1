#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/JsonFwd.h"

namespace engine {
// Content files keep their key order (Json is the ordered kind), so objects and components are created in
// file order.

// Floats are dumped by their shortest decimal form so 0.1f reads as 0.1, not 0.10000000149011612.
Json jsonFloat(float v);
} // namespace engine
