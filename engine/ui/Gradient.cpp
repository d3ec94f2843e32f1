/*
 * Finds the two keys around a time and blends them, and reads and writes the gradient's JSON form.
 * evaluate relies on the keys being in time order, which load enforces.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

#include "engine/core/Codec.h"

namespace engine {

Color Gradient::evaluate(float t) const {
    if (keys.empty()) return {};
    // This return and the next leave the loop only times strictly between the first and last key.
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Stops at the first key at or after t. Two middle keys at one time thus make a hard step:
        // the earlier colour at that time, the later just past it.
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Between keys at 0.5 and 1, t = 0.75 gives 0.25 / 0.5, so f is 0.5.
        const float f = span > 0 ? (t - a.time) / span : 1.0f;
        return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
    }
    return keys.back().color;
}

void Codec<Gradient>::load(Gradient& v, const Json& j, LoadContext& c) {
    // Cleared first, so after a failure v holds just the keys accepted before the bad one.
    v = Gradient{};
    if (!j.is_array()) return c.fail("expected a gradient [[time, colour], ...]");
    for (const auto& k : j) {
        Gradient::Key key;
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !parseColor(k[1], key.color))
            return c.fail("a gradient key is [time 0..1, colour], got " + k.dump());
        key.time = k[0].get<float>();
        if (key.time < 0 || key.time > 1)
            return c.fail("a gradient key's time must be within 0..1, got " + k.dump());
        if (!v.keys.empty() && key.time < v.keys.back().time)
            return c.fail("gradient keys must be in time order");
        v.keys.push_back(key);
    }
}

Json Codec<Gradient>::dump(const Gradient& v) {
    // An explicit array, so a gradient without keys dumps as [], which load accepts, and not as
    // null.
    Json a = Json::array();
    for (const auto& k : v.keys)
        a.push_back(Json::array({jsonFloat(k.time), Codec<Color>::dump(k.color)}));
    return a;
}

} // namespace engine
