/*
 * Checks text for well-formed UTF-8 and escapes what is not. Both public functions step through
 * the text with sequenceAt(), which gives the length of the sequence at a position, or 0 for a
 * byte that starts none.
 */
#include "engine/core/Utf8.h"

#include <cstdio>

namespace engine {

namespace {

// The length of the well-formed sequence at text[i], or 0.
size_t sequenceAt(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0; // overlong
        if (c == 0xED) hi = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90; // overlong
        if (c == 0xF4) hi = 0x8F; // past U+10FFFF
    } else {
        // Continuation bytes 80 to BF cannot lead, C0 and C1 would only give overlong forms, and
        // F5 and up lie past U+10FFFF.
        return 0;
    }
    // Must come before the reads below: a sequence cut off by the end of the text is malformed.
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

} // namespace

bool validUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string escapeInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t n = sequenceAt(text, i)) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += buf;
        // Moves on by one byte only, so what follows is judged afresh: E2 82 followed by "a"
        // becomes "\xE2\x82a".
        ++i;
    }
    return out;
}

} // namespace engine
