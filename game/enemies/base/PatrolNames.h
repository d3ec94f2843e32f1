#pragma once
#include <string>
#include <string_view>

#include "game/enemies/base/PatrolValues.h"

namespace game {

// The specified names of the template's fields, composed from the class word: in a pattern "{W}" stands for
// the word ("BanditMelee") and "{w}" for it with a lower-case first letter ("banditMelee"). A member's rename
// of the pattern wins.
class PatrolNames {
  public:
    static std::string compose(std::string_view pattern, const PatrolValues& values);
};

} // namespace game
