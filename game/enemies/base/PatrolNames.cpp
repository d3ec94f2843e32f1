/*
 * Builds an enemy's own name for a field pattern: an exact match in its rename list wins,
 * otherwise the placeholders are filled from its class word.
 */
#include "game/enemies/base/PatrolNames.h"

#include <cctype>

namespace game {

std::string PatrolNames::compose(std::string_view pattern, const PatrolValues& values) {
    for (const PatrolRename& r : values.renames)
        if (r.pattern && r.name && pattern == r.pattern) return r.name;
    const std::string word = values.word;
    std::string lower = word;
    if (!lower.empty()) lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // substr() clips at the end, so an unfinished "{W" is copied as it stands.
        if (pattern.substr(i, 3) == "{W}" || pattern.substr(i, 3) == "{w}") {
            out += pattern[i + 1] == 'W' ? word : lower;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace game
