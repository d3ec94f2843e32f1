#pragma once
#include <functional>

#include "game/GameTypes.h"

namespace game {

// What the bosses share around their own fights: the story panel before it, and at the death the slow
// motion, the level's counters and the door to the way on. Each boss keeps the fields under its own names
// and passes them in; sequences are started on the boss, so they end with it.
struct BossKit {
    static constexpr float kDeathTimeScale = 0.25f;
    static constexpr float kDeathSlowSeconds = 1; // scaled: four real seconds

    // The panel shows for `seconds` of scaled time; then it hides, the wall goes, the storyteller's text
    // hides (only while a storyteller is in the scene) and `fightBegins` runs.
    static Routine storyPanelCO(Handle<Object> panel, float seconds, Handle<Object> wall,
                                std::function<void()> fightBegins);

    // A quarter speed for one scaled second, then full speed.
    static Routine slowTimeOnDeath();

    // The closed door hides and the open one shows, once.
    static void openTheDoor(const Handle<Object>& closed, const Handle<Object>& open, bool& hasSwitched);

    // A boss's death in the level's counters: one more kill, the objective count done (0) or one less,
    // and, unless said otherwise, the boss fight's flag cleared.
    enum class Objective { Done, OneLess };
    static void countDeath(Objective objective, bool endsBossFight = true);
    // No objective left: true also without a level manager, as a level without objectives is done.
    static bool objectiveDone();
};

} // namespace game
