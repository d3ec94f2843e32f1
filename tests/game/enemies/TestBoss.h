#pragma once
#include "game/enemies/base/EnemiesBase.h"

// A boss for the tests made of the boss kit alone: a story panel before the fight, a hit flash, and a death
// with its slow motion, counters and door.
class TestBoss : public game::EnemiesBase {
    ENGINE_BEHAVIOUR(TestBoss, game::EnemiesBase)
  public:
    static constexpr float kStorySeconds = 15;

    engine::Handle<engine::Object> storyPanel, theWall, objectToSwitch, switchedObject;
    bool hasSwitched = false;
    engine::Handle<engine::Animator> animTakeDamageBrannok;
    bool objectiveDone = false; // what the kit said after each death
    bool clearsObjective = false, endsBossFight = true;
    int fightBegan = 0;

    void waitForStoryPanel();
    void KnockBack() override;
    void Die() override;

    static void reflect(engine::Reflector<TestBoss>& r);
};
