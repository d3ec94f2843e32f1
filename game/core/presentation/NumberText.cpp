/*
 * Caches the last formatted number so that a repeated value costs a comparison instead of a new
 * string. Both show overloads share one key, suffix and text, and finish in write.
 */
#include "game/core/presentation/NumberText.h"

#include <bit>
#include <cstdio>

#include "engine/ui/Text.h"

namespace game {

void NumberText::show(const Handle<engine::Text>& t, int n, std::string_view suffix) {
    // The int fills the low 32 bits, so even -1 (0xFFFFFFFF) stays clear of bit 32, which marks
    // floats.
    const uint64_t key = static_cast<uint32_t>(n);
    if (shown_ != key || suffix_ != suffix) {
        shown_ = key;
        suffix_ = suffix;
        text_ = std::to_string(n) + suffix_;
    }
    write(t);
}

void NumberText::show(const Handle<engine::Text>& t, float v) {
    // By its bits: -0 reads "-0", and a NaN is never the one shown before.
    const uint64_t key = (uint64_t{1} << 32) | std::bit_cast<uint32_t>(v);
    if (shown_ != key || v != v) {
        shown_ = key;
        suffix_.clear();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        text_ = buf;
    }
    write(t);
}

void NumberText::write(const Handle<engine::Text>& t) const {
    // Checked on a cache hit too, so a different or altered text still gets the right string.
    if (t.alive() && t->text != text_) t->text = text_;
}

} // namespace game
