// Which phase the AI step picks, at and around the boundary distances. The step is run directly with the hero
// placed at an exact distance on the enemy's level, so no physics moves either between placement and test.
// Chase ends around the enemy at x = 0 sit at -8 and 8 (-0.5 and 0.5 to put the hero outside).
#include "BanditFixture.h"

namespace {

// The controllers are not asked for a phase by name. Each test works it out from the traces a step
// leaves: an attack trigger or flag, then checkPlayer, and reset when neither is set.
enum class Phase { Chase, Attack, Reset };

// Turns a phase into text so that a failed comparison prints words and not enum numbers.
const char* name(Phase p) {
    return p == Phase::Chase ? "chase" : p == Phase::Attack ? "attack" : "reset";
}

struct Case {
    float distance;          // hero to the right of the enemy by this much (left when negative)
    bool licensed = true;    // a patrol step ran since the last reset
    bool heroBetween = true; // the hero inside the chase ends
    Phase want;
};

} // namespace

// The scene is loaded once per test and all its cases run on the same enemy, with no frames in
// between. Each loop therefore has to put back every field the AI step reads or that the test
// checks afterwards.
class PhaseSelectionTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load();
    }

    // Places enemy and hero, clears the anim triggers, then the caller runs one AI step.
    void arrange(engine::Object& enemy, engine::Animator& anim, const Case& c,
                 std::initializer_list<const char*> triggers) {
        // At x = 0 the hero's x is the distance itself, so the boundary values are exact.
        const engine::Vec2 at{0, 0.75f};
        enemy.setPosition(at);
        placeHero({at.x + c.distance, at.y});
        // Nothing runs the animator between cases, so a trigger set by one case would still be set
        // in the next and be taken for its phase.
        for (const char* t : triggers)
            anim.resetTrigger(t);
    }
};

TEST_F(PhaseSelectionTest, Swordsman) {
    auto& m = *game::BanditMeleeController::instanceBanditMelee;
    // Attack needs a distance below 1.5, chase one between 1.5 and 5, and exactly 1.5 or 5 falls
    // to reset. Without a licence 3 resets but 1 still attacks; with the hero outside the chase
    // ends both reset.
    const Case cases[] = {
        {1.0f, true, true, Phase::Attack}, {1.49f, true, true, Phase::Attack},
        {1.5f, true, true, Phase::Reset},  {1.51f, true, true, Phase::Chase},
        {-3.0f, true, true, Phase::Chase}, {4.99f, true, true, Phase::Chase},
        {5.0f, true, true, Phase::Reset},  {6.0f, true, true, Phase::Reset},
        {3.0f, false, true, Phase::Reset}, {1.0f, false, true, Phase::Attack},
        {1.0f, true, false, Phase::Reset}, {3.0f, true, false, Phase::Reset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "d=" << c.distance << " licensed=" << c.licensed << " between=" << c.heroBetween);
        arrange(m.gameObject(), *m.anim, c, {"attackBegin", "walkBegin"});
        // Ends at -8 and 8 enclose every distance in the table. Ends at -0.5 and 0.5 leave out the
        // hero at 1 and at 3.
        m.leftEnd->setPosition({c.heroBetween ? -8.0f : -0.5f, 0});
        m.rightEnd->setPosition({c.heroBetween ? 8.0f : 0.5f, 0});
        m.checkPlayerMovement = c.licensed;
        m.checkPlayer = false;
        m.moveSpeed = 2;
        m.moveCount = 0;
        // A turn can write this field, so it is put back to keep the boundary at 1.5 for each
        // case.
        m.enemy_Attack_Threshold = 1.5f;
        m.enemyAI();
        // The attack trigger is asked first, then the chase flag. Reset is only what remains, so
        // the block below confirms it by what a reset writes.
        const Phase got = m.anim->getBool("attackBegin") ? Phase::Attack
                          : m.checkPlayer                ? Phase::Chase
                                                         : Phase::Reset;
        EXPECT_STREQ(name(got), name(c.want));
        if (got == Phase::Reset) {
            // Was set to 0 above, so the 10 proves that the reset ran and that the step did not
            // simply do nothing.
            EXPECT_FLOAT_EQ(m.moveCount, 10);
            EXPECT_FLOAT_EQ(m.moveSpeed, 2);
            // The reset withdraws the licence, so no chase can start until a patrol step grants it
            // again.
            EXPECT_FALSE(m.checkPlayerMovement);
        }
        if (got == Phase::Chase) {
            // The first chase frame moves at the speed left before it, the next ones at 3.
            EXPECT_FLOAT_EQ(m.theRB->velocity().x, c.distance > 0 ? 2 : -2);
            EXPECT_FLOAT_EQ(m.moveSpeed, 3);
            EXPECT_EQ(m.m_FacingRight, c.distance > 0);
        }
    }
}

TEST_F(PhaseSelectionTest, AssassinIgnoresChaseEndsAndCreepsWhileWoken) {
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    // The inner braces of each row fill the base Case and the value after them fills woken, which
    // is false when left out.
    struct AssassinCase : Case {
        bool woken = false;
    };
    // The limits here are 1.2 and 6, again with the exact values resetting. The rows with the hero
    // outside the ends still give chase at 3 and attack at 1, which is where this enemy differs
    // from the swordsman.
    const AssassinCase cases[] = {
        {{1.0f, true, true, Phase::Attack}},      {{1.2f, true, true, Phase::Reset}},
        {{1.21f, true, true, Phase::Chase}},      {{5.99f, true, true, Phase::Chase}},
        {{6.0f, true, true, Phase::Reset}},       {{3.0f, true, false, Phase::Chase}},
        {{1.0f, true, false, Phase::Attack}},     {{3.0f, false, true, Phase::Reset}},
        {{3.0f, true, true, Phase::Chase}, true}, {{1.0f, true, true, Phase::Attack}, true},
    };
    for (const AssassinCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "d=" << c.distance << " between=" << c.heroBetween << " woken=" << c.woken);
        arrange(a.gameObject(), *a.anim, c, {"attackBegin", "walkBegin", "crouchBegin"});
        a.leftEnd->setPosition({c.heroBetween ? -8.0f : -0.5f, 0});
        a.rightEnd->setPosition({c.heroBetween ? 8.0f : 0.5f, 0});
        a.checkPlayerMovement = c.licensed;
        a.checkPlayer = false;
        a.banditAssassinWakeUp = c.woken;
        a.moveCount = 0;
        // The same float literal as the 1.2 row. With the enemy at x = 0 the distance equals it
        // exactly, so that row tests the boundary itself and not a rounding error.
        a.enemy_Attack_Threshold = 1.2f;
        a.enemyAI();
        const Phase got = a.anim->getBool("attackBegin") ? Phase::Attack
                          : a.checkPlayer                ? Phase::Chase
                                                         : Phase::Reset;
        EXPECT_STREQ(name(got), name(c.want));
        if (got == Phase::Chase) {
            // The flag chooses between crouching and walking, and a chase leaves it as it was, so
            // the creeping lasts for as long as the chase does.
            EXPECT_EQ(a.anim->getBool("crouchBegin"), c.woken);
            EXPECT_EQ(a.anim->getBool("walkBegin"), !c.woken);
            EXPECT_EQ(a.banditAssassinWakeUp, c.woken);
        }
        // Its first attack ends the creeping.
        if (got == Phase::Attack) {
            // Only the last row starts woken and attacks; in the other attack rows the flag was
            // already false.
            EXPECT_FALSE(a.banditAssassinWakeUp);
        }
    }
}

TEST_F(PhaseSelectionTest, BowmanKeepsItsDistanceAndIgnoresChaseEnds) {
    auto& b = *game::BanditBowmanController::instance;
    struct BowmanCase : Case {
        bool heroDead = false;
    };
    // Attack reaches to 17 and chase from there to 20, with both exact values resetting. A dead
    // hero turns the distances 10 and 18, which would attack and chase, into resets.
    const BowmanCase cases[] = {
        {{10.0f, true, true, Phase::Attack}},      {{16.99f, true, true, Phase::Attack}},
        {{17.0f, true, true, Phase::Reset}},       {{17.01f, true, true, Phase::Chase}},
        {{18.0f, true, false, Phase::Chase}},      {{19.99f, true, true, Phase::Chase}},
        {{20.0f, true, true, Phase::Reset}},       {{18.0f, false, true, Phase::Reset}},
        {{10.0f, false, true, Phase::Attack}},     {{10.0f, true, false, Phase::Attack}},
        {{10.0f, true, true, Phase::Reset}, true}, {{18.0f, true, true, Phase::Reset}, true},
    };
    for (const BowmanCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "d=" << c.distance << " between=" << c.heroBetween << " dead=" << c.heroDead);
        arrange(b.gameObject(), *b.anim, c, {"attackBegin", "walkBegin"});
        // Turn points far out so that no stop clears what the phase did.
        b.leftPoint->setPosition({-100, 0});
        b.rightPoint->setPosition({100, 0});
        b.leftEnd->setPosition({c.heroBetween ? -8.0f : -0.5f, 0});
        // The right end is at 30, not 8, because the hero stands up to 20 away and has to be
        // inside the ends in these rows.
        b.rightEnd->setPosition({c.heroBetween ? 30.0f : 0.5f, 0});
        health().deathCheck = c.heroDead;
        b.checkPlayerMovement = c.licensed;
        b.checkPlayer = false;
        // For the bowman this flag is what shows an attack, so one left over from the case before
        // would be read as a new one.
        b.checkAttack = false;
        b.moveSpeed = 2;
        b.moveCount = 0;
        b.enemy_Attack_Threshold = 17;
        b.enemyAI();
        const Phase got = b.checkAttack ? Phase::Attack : b.checkPlayer ? Phase::Chase : Phase::Reset;
        EXPECT_STREQ(name(got), name(c.want));
        if (got == Phase::Attack) {
            EXPECT_TRUE(b.anim->getBool("attackBegin"));
        }
        if (got == Phase::Chase) {
            EXPECT_FLOAT_EQ(b.moveSpeed, 3);
        }
        if (got == Phase::Reset) {
            EXPECT_FLOAT_EQ(b.moveCount, 10);
        }
    }
    // The last row leaves the hero marked dead, so the flag is cleared before the test ends.
    health().deathCheck = false;
}

TEST_F(PhaseSelectionTest, BossAttacksInReachAndRagesFromHalfHealth) {
    // The chief is not in this scene: bring one in from its template, switched on.
    std::string err;
    auto root = world().instantiate(host_->content().prefab("bandit_boss", err), {0, 0.6f});
    // Everything below dereferences the chief, so a template that fails to load stops the test
    // here and prints its error.
    ASSERT_TRUE(root.alive()) << err;
    root->setActive(true);
    // The new object needs to have run before its instance is read on the next line.
    frames(2);
    auto& boss = *game::BanditBossController::instanceBanditBoss;
    // Rows that do not attack leave the trigger null, which skips the check of which attack was
    // chosen.
    struct BossCase : Case {
        int health = 125;
        const char* trigger = nullptr;
    };
    // Attack reaches to 2.5 and chase to 10, and the chase ends play no part. At health 51 he
    // still kicks and swings; at 50 he dashes.
    const BossCase cases[] = {
        {{2.0f, true, true, Phase::Attack}, 125, "kick&Swing"},
        {{2.49f, true, true, Phase::Attack}, 51, "kick&Swing"},
        {{2.0f, true, true, Phase::Attack}, 50, "rageDash"},
        {{-2.0f, true, false, Phase::Attack}, 10, "rageDash"},
        {{2.5f, true, true, Phase::Reset}},
        {{2.51f, true, true, Phase::Chase}},
        {{9.99f, true, false, Phase::Chase}},
        {{10.0f, true, true, Phase::Reset}},
        {{5.0f, false, true, Phase::Reset}},
    };
    for (const BossCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.distance << " health=" << c.health);
        arrange(boss.gameObject(), *boss.anim, c, {"kick&Swing", "rageDash", "walkBegin"});
        boss.leftEnd->setPosition({c.heroBetween ? -12.0f : -0.5f, 0});
        boss.rightEnd->setPosition({c.heroBetween ? 12.0f : 0.5f, 0});
        boss.currentHealth = c.health;
        // The health is written directly and not through a hit, so the rage flag that goes with it
        // has to be set here as well.
        boss.rageDashCheck = c.health <= 50;
        boss.checkPlayerMovement = c.licensed;
        boss.checkPlayer = false;
        boss.moveSpeed = 5;
        boss.moveCount = 0;
        boss.enemy_Attack_Threshold = 2.5f;
        boss.enemyAI();
        // Either trigger counts as an attack; which of the two it was is checked separately
        // against the row.
        const bool attacked = boss.anim->getBool("kick&Swing") || boss.anim->getBool("rageDash");
        const Phase got = attacked ? Phase::Attack : boss.checkPlayer ? Phase::Chase : Phase::Reset;
        EXPECT_STREQ(name(got), name(c.want));
        if (c.trigger) {
            EXPECT_TRUE(boss.anim->getBool(c.trigger));
        }
        if (got == Phase::Reset) {
            // Started at 5, so the 4 shows that the reset wrote its own speed.
            EXPECT_FLOAT_EQ(boss.moveSpeed, 4);
            EXPECT_FLOAT_EQ(boss.moveCount, 10);
        }
        if (got == Phase::Chase) {
            // Positive in each chase row because the hero stands to the right in both, at 2.51 and
            // 9.99.
            EXPECT_FLOAT_EQ(boss.theRB->velocity().x, 5);
        }
    }
}
