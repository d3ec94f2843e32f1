#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/DataLimits.h"

namespace engine {
Json jsonFloat(float v) {
    if (!std::isfinite(v)) return nullptr;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

namespace {

// Measured on the text before parsing: a deep enough document overflows the stack of anything that walks it.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DataLimits::kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The first number out of range, walked without recursion.
const Json* numberOutOfRange(const Json& root) {
    std::vector<const Json*> todo{&root};
    while (!todo.empty()) {
        const Json* j = todo.back();
        todo.pop_back();
        if (j->is_number()) {
            if (!(std::fabs(j->get<double>()) <= DataLimits::kMaxMagnitude)) return j;
        } else if (j->is_structured()) {
            for (const auto& child : *j)
                todo.push_back(&child);
        }
    }
    return nullptr;
}

} // namespace

std::optional<Json> parseDataJson(std::string_view text, std::string& why) {
    if (nestsTooDeep(text)) {
        why = "nested deeper than " + std::to_string(DataLimits::kMaxDepth) + " levels";
        return std::nullopt;
    }
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    if (const Json* n = numberOutOfRange(j)) {
        why = "the number " + shortDump(*n) + " is out of range (at most 1e9 either way)";
        return std::nullopt;
    }
    return j;
}

std::string shortDump(const Json& j) {
    constexpr size_t kMax = 60;
    std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (s.size() <= kMax) return s;
    size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) // not inside a UTF-8 sequence
        --cut;
    s = s.substr(0, cut) + "...";
    return s;
}
} // namespace engine
