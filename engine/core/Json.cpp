#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
Json jsonFloat(float v) {
    if (!std::isfinite(v)) return nullptr;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}
} // namespace engine
