/*
 * Reads a key name from JSON into its SDL code and canonical spelling and writes that spelling
 * back, with null for no key.
 */
#include "engine/input/KeyName.h"

#include "engine/input/Keyboard.h"

namespace engine {

void Codec<KeyName>::load(KeyName& v, const Json& j, LoadContext& c) {
    // Reset first, so null or an empty string clears any earlier key.
    v = KeyName{};
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
    if (!j.is_string()) return c.fail("expected a key name such as \"Space\", \"P\" or \"Escape\"");
    const std::string text = j.get<std::string>();
    v.code = Keyboard::codeOf(text);
    if (!v.code) return c.fail("unknown key name \"" + text + "\"");
    v.name = Keyboard::canonicalName(text);
}

Json Codec<KeyName>::dump(const KeyName& v) {
    return v.empty() ? Json(nullptr) : Json(v.name);
}

} // namespace engine
