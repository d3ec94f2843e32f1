/*
 * Plugs the boss kit into an enemy, with the test's own handles and flags as arguments. Story
 * panel, flash and slow motion run as routines on this object, while the death count and the door
 * are plain calls. Die asks the kit for objectiveDone last, after the death has been counted.
 */
#include "TestBoss.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"

#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/HitFlash.h"

using game::BossKit;

ENGINE_REGISTER(TestBoss)

void TestBoss::waitForStoryPanel() {
    // A counter instead of a flag, so a callback that ran twice would show as 2.
    startRoutine(BossKit::storyPanelCO(storyPanel, kStorySeconds, theWall, [this] { ++fightBegan; }));
}

void TestBoss::KnockBack() {
    startRoutine(game::HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter"));
}

void TestBoss::Die() {
    BossKit::countDeath(clearsObjective ? BossKit::Objective::Done : BossKit::Objective::OneLess,
                        endsBossFight);
    startRoutine(BossKit::slowTimeOnDeath());
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
    objectiveDone = BossKit::objectiveDone();
}

void TestBoss::reflect(engine::Reflector<TestBoss>& r) {
    r.field("storyPanel", &TestBoss::storyPanel)
        .field("theWall", &TestBoss::theWall)
        .field("objectToSwitch", &TestBoss::objectToSwitch)
        .field("switchedObject", &TestBoss::switchedObject)
        .field("hasSwitched", &TestBoss::hasSwitched)
        .field("animTakeDamageBrannok", &TestBoss::animTakeDamageBrannok);
}
