/*
 * Holds the JSON helpers for writing floats, parsing data text and quoting values in messages.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/JsonReader.h"

namespace engine {
Json jsonFloat(float v) {
    if (!std::isfinite(v)) return nullptr;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

std::optional<Json> parseDataJson(std::string_view text, std::string& why) {
    return JsonReader().read(text, why);
}

std::string shortDump(const Json& j) {
    constexpr size_t kMax = 60;
    std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (s.size() <= kMax) return s;
    size_t cut = kMax;
    // s[cut] is the first byte dropped: if a two-byte character fills bytes 59 and 60, cut moves
    // back to 59 and the character goes whole.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) // not inside a UTF-8 sequence
        --cut;
    s = s.substr(0, cut) + "...";
    return s;
}
} // namespace engine
