#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

// The hit flash an enemy shows on a hit: the begin trigger on the flash animator, then, a moment later in
// scaled time, "DE Brannok End".
struct HitFlash {
    static constexpr float kSeconds = 0.3f;

    static Routine sequence(Handle<engine::Animator> flash, std::string begin, float seconds = kSeconds);
};

} // namespace game
