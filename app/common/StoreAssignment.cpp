/*
 * Parses one KEY=TYPE:VALUE text and writes the typed value to the store. Each '=' is tried from
 * the left until one is followed by a known type name and a colon, with a key before it. The value
 * is converted in full before the store is touched, so a refused text sets nothing.
 */
#include "app/common/StoreAssignment.h"

#include <charconv>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/store/Store.h"

namespace app {

namespace {
// The branches below test the first four names and leave vec2 to the final else, so a new type
// needs its own branch before that.
const char* const kTypes[] = {"bool", "int", "float", "string", "vec2"};

// The whole text, no leading spaces or sign "+", nothing past the range of a float (no Inf, no NaN).
bool toFloat(const std::string& s, float& out) {
    // from_chars stops at the first character it cannot use, so "1.5x" is caught by the pointer
    // test. It also accepts "inf" and "nan", which isfinite turns away.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool toInt(const std::string& s, int& out) {
    // 2147483648 does not fit and sets an error code; "-5" is accepted.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
} // namespace

bool applyStoreAssignment(engine::Store& store, const std::string& text, std::string& error) {
    // The store refuses such keys and texts; said here, or the run would go on without the value.
    if (!engine::validUtf8(text)) {
        error = "--set " + engine::escapeInvalidUtf8(text) + ": not valid UTF-8";
        return false;
    }
    // In "a=b=int:5" the first '=' is followed by "b=int:5", which names no type, so the second
    // one splits the text into key "a=b" and value 5.
    for (size_t eq = text.find('='); eq != std::string::npos; eq = text.find('=', eq + 1)) {
        const std::string key = text.substr(0, eq);
        for (const char* type : kTypes) {
            const std::string prefix = std::string(type) + ":";
            // The colon is part of the match, so "integer:5" is not taken for an int. A '=' at the
            // very end is fine: compare allows a position equal to the length.
            if (text.compare(eq + 1, prefix.size(), prefix) != 0) continue;
            const std::string value = text.substr(eq + 1 + prefix.size());
            const std::string t = type;
            // Leaves only the loop over types; the search goes on at the next '='. "=int:5" has no
            // other and ends in the general error.
            if (key.empty()) break;
            // From here the split is final: "a=string:b=int:5" stores the text "b=int:5" under
            // "a", and a bad value is an error, not a reason to try a later '='.
            if (t == "bool") {
                if (value != "true" && value != "false") {
                    error = "--set " + text + ": a bool is true or false";
                    return false;
                }
                store.setBool(key, value == "true");
            } else if (t == "int") {
                int v = 0;
                if (!toInt(value, v)) {
                    error = "--set " + text + ": not a 32-bit integer";
                    return false;
                }
                store.setInt(key, v);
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
                // Split at the first comma, so "1,2,3" leaves "2,3" for y, which toFloat refuses.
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
