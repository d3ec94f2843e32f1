#pragma once
#include <string>
#include <string_view>

#include "game/core/SaveKeys.h"

namespace game {

// The two currencies: their saved totals and how the header writes them.
enum class Currency { Soul, Gold };

inline std::string_view totalKey(Currency c) {
    return c == Currency::Soul ? SaveKeys::soulPointsTotal : SaveKeys::goldPointsTotal;
}

// "1250 Soul Points", "15 Gold Points".
inline std::string totalText(Currency c, int total) {
    return std::to_string(total) + (c == Currency::Soul ? " Soul Points" : " Gold Points");
}

} // namespace game
