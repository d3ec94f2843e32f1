#pragma once
#include <string>
#include <string_view>

namespace engine {

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool validUtf8(std::string_view text);
// The text with each byte that is not part of a well-formed sequence written as "\xNN", so it can be shown
// or dumped as JSON without losing which bytes were there.
std::string escapeInvalidUtf8(std::string_view text);

} // namespace engine
