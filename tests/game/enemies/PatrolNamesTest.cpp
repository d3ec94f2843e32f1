// The shared fields of the patrol template reach scenes and dumps under each member's specified names.
#include <gtest/gtest.h>

#include "PushingPatroller.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditBossController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/enemies/vampires/LadyoftheNightController.h"
#include "game/enemies/vampires/VampireLordControllerVer1.h"

namespace {

// One expectation about a reflected name. With present false the lookup must find nothing, which
// catches a field registered under the wrong word or on a member that should lack it.
struct NameCase {
    // A function rather than a TypeInfo reference, so the type is fetched only when the case is
    // checked.
    const engine::TypeInfo& (*type)();
    const char* field;
    bool present;
};

const engine::TypeInfo& melee() {
    return game::BanditMeleeController::staticType();
}
const engine::TypeInfo& assassin() {
    return game::BanditAssassinController::staticType();
}
const engine::TypeInfo& bowman() {
    return game::BanditBowmanController::staticType();
}
const engine::TypeInfo& boss() {
    return game::BanditBossController::staticType();
}
const engine::TypeInfo& pusher() {
    return PushingPatroller::staticType();
}
const engine::TypeInfo& lord() {
    return game::VampireLordControllerVer1::staticType();
}
const engine::TypeInfo& lady() {
    return game::LadyoftheNightController::staticType();
}

} // namespace

TEST(PatrolNamesTest, SharedFieldsCarryTheClassWord) {
    // The word is not always the class's own. The assassin keeps the melee name and appends its
    // own, so checkBanditMeleeAttackBanditAssassin resolves while checkBanditAssassinAttack does
    // not; the lord answers to GrayWolfDead and not to vampireLordDead. Optional fields are tested
    // both ways: enemy_Negative_Threshold exists for the pusher and the lord, but not for melee or
    // the lady.
    const NameCase cases[] = {
        {melee, "moveSpeedBanditMelee", true},
        {melee, "theRBBanditMelee", true},
        {melee, "banditMeleeDead", true},
        {melee, "checkBanditMeleeAttack", true},
        {melee, "knockBackCounterBanditMelee", true},
        {melee, "enemy_Negative_Threshold", false},
        {melee, "takeHitPoint", false},
        {melee, "swordofStars3", true},
        {assassin, "checkBanditMeleeAttackBanditAssassin", true},
        {assassin, "checkBanditAssassinAttack", false},
        {assassin, "banditAssassinWakeUp", true},
        {bowman, "currentHealthBanditBowman", true},
        {bowman, "enemyBanditBowman", true},
        {boss, "takeHitPoint", true},
        {boss, "waitToDisable", false},
        {boss, "stunCheck", false},
        {boss, "swordofStars1", false},
        {pusher, "enemy_Negative_Threshold", true},
        {pusher, "pushingPatrollerDead", true},
        {lord, "GrayWolfDead", true},
        {lord, "vampireLordDead", false},
        {lord, "enemy_Negative_Threshold", true},
        {lord, "takeHitPoint", true},
        {lady, "LadyoftheNightDead", true},
        {lady, "checkLadyoftheNightAttack", true},
        {lady, "enemy_Negative_Threshold", false},
    };
    for (const NameCase& c : cases) {
        // The check below compares two bools, so without this trace a failure would not say which
        // type and field it concerns.
        SCOPED_TRACE(c.type().name + "." + c.field);
        EXPECT_EQ(c.type().field(c.field) != nullptr, c.present);
    }
}

TEST(PatrolNamesTest, MembersStillDeriveFromTheEnemyContract) {
    for (auto type : {melee, assassin, bowman, boss, pusher, lord, lady}) {
        SCOPED_TRACE(type().name);
        // Compares addresses, so EnemiesBase must be the direct reflected base: the patrol
        // template between them in C++ must not appear as a type of its own.
        EXPECT_EQ(type().base, &game::EnemiesBase::staticType());
        EXPECT_NE(type().method("Flip"), nullptr);
    }
}
