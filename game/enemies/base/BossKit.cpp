/*
 * Shared steps around a boss fight: the story panel before it, then the slowed time, the door and
 * the kill count at its end. The level and the fight zone are reached through their published
 * instances, and a step is skipped when its instance is empty.
 */
#include "game/enemies/base/BossKit.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/StoryTeller.h"

namespace game {

// The handles are taken by value because the routine outlives the call that starts it.
Routine BossKit::storyPanelCO(Handle<Object> panel, float seconds, Handle<Object> wall,
                              std::function<void()> fightBegins) {
    panel.call(&Object::setActive, true);
    co_await engine::wait(seconds);
    panel.call(&Object::setActive, false);
    if (wall.alive()) wall->world().destroy(*wall);
    // A storyteller published by an earlier scene is gone with it; its text is not ours to touch.
    if (const auto& teller = StoryTeller::instanceStoryTeller;
        teller.alive() && teller->objectToActivate.alive())
        teller->objectToActivate->gameObject().setActive(false);
    // Comes last, once the panel is closed and the wall is gone; an empty function is allowed.
    if (fightBegins) fightBegins();
}

Routine BossKit::slowTimeOnDeath() {
    engine::Time::setTimeScale(kDeathTimeScale);
    co_await engine::wait(kDeathSlowSeconds);
    engine::Time::setTimeScale(1);
}

void BossKit::openTheDoor(const Handle<Object>& closed, const Handle<Object>& open, bool& hasSwitched) {
    if (hasSwitched) return;
    closed.call(&Object::setActive, false);
    open.call(&Object::setActive, true);
    hasSwitched = true;
}

void BossKit::countDeath(Objective objective, bool endsBossFight) {
    if (endsBossFight)
        if (const auto& zone = BossActivation::instanceBossActivation; !zone.empty())
            zone->bossActivated = false;
    const auto& level = LevelManager::instance;
    if (level.empty()) return;
    level->enemiesKilledInLevel += 1;
    // With four enemies left, Done leaves zero, while an ordinary death leaves three.
    if (objective == Objective::Done)
        level->Enemies = 0;
    else
        level->Enemies -= 1;
}

bool BossKit::objectiveDone() {
    const auto& level = LevelManager::instance;
    // A scene without a level counts as done.
    return level.empty() || level->Enemies <= 0;
}

} // namespace game
