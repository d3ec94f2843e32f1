#include "app/common/StoreAssignment.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/store/Store.h"

namespace app {

namespace {
const char* const kTypes[] = {"bool", "int", "float", "string", "vec2"};

bool toFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(s.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}
} // namespace

bool applyStoreAssignment(engine::Store& store, const std::string& text, std::string& error) {
    for (size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
        const std::string key = text.substr(0, eq);
        for (const char* type : kTypes) {
            const std::string prefix = std::string(type) + ":";
            if (text.compare(eq + 1, prefix.size(), prefix) != 0) continue;
            const std::string value = text.substr(eq + 1 + prefix.size());
            const std::string t = type;
            if (key.empty()) break;
            if (t == "bool") {
                if (value != "true" && value != "false") {
                    error = "--set " + text + ": a bool is true or false";
                    return false;
                }
                store.setBool(key, value == "true");
            } else if (t == "int") {
                char* end = nullptr;
                errno = 0;
                const long v = std::strtol(value.c_str(), &end, 10);
                if (value.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
                    error = "--set " + text + ": not a 32-bit integer";
                    return false;
                }
                store.setInt(key, static_cast<int>(v));
            } else if (t == "float") {
                float f;
                if (!toFloat(value, f)) {
                    error = "--set " + text + ": not a number";
                    return false;
                }
                store.setFloat(key, f);
            } else if (t == "string") {
                store.setString(key, value);
            } else {
                const auto comma = value.find(',');
                float x, y;
                if (comma == std::string::npos || !toFloat(value.substr(0, comma), x) ||
                    !toFloat(value.substr(comma + 1), y)) {
                    error = "--set " + text + ": a vec2 is x,y";
                    return false;
                }
                store.setVec2(key, {x, y});
            }
            return true;
        }
    }
    error = "--set " + text + ": expected KEY=TYPE:VALUE with TYPE bool, int, float, string or vec2";
    return false;
}

} // namespace app
