// What the hero's blows do to a swordsman: health, knock-back, shake, particles, and at zero health the death
// with its sound and the level's counters, all exactly once however the blows fall.
#include "BanditFixture.h"

#include "engine/render/CameraRig.h"

namespace {

enum class Blow { Slash, Stab, SwordOfStars };

struct Hit {
    Blow blow;
    double after = 0; // seconds of play before this blow
};

struct HitCase {
    const char* what;
    int health;
    std::vector<Hit> hits;
    int wantHealth;
    bool wantDead;
    float wantShake; // intensity of the last shake that was started
    int wantParticles;
};

} // namespace

class HitTest : public BanditFixture {
  protected:
    game::BanditMeleeController& swordsman() { return *game::BanditMeleeController::instanceBanditMelee; }
    float shakeIntensity() { return component<engine::CameraRig>("Camera/Main Camera").noiseAmplitude; }
    void strike(Blow b) {
        auto& m = swordsman();
        // The hero's own damages: slash 1, stab 3, Sword of Stars 6.
        if (b == Blow::Slash) m.TakeDamage(1);
        if (b == Blow::Stab) m.TakeDamage(3);
        if (b == Blow::SwordOfStars) m.TakeDamageSwordofStars(6);
    }
};

TEST_F(HitTest, Table) {
    const HitCase cases[] = {
        {"slash", 10, {{Blow::Slash}}, 9, false, 3, 1},
        {"stab", 10, {{Blow::Stab}}, 7, false, 3, 1},
        {"sword of stars", 10, {{Blow::SwordOfStars}}, 4, false, 5, 1},
        {"exact kill", 6, {{Blow::SwordOfStars}}, 0, true, 5, 1},
        {"overkill", 2, {{Blow::Stab}}, -1, true, 3, 1},
        {"hit during knock-back", 10, {{Blow::Slash}, {Blow::Stab, 0.06}}, 6, false, 3, 2},
        {"hits after death",
         1,
         {{Blow::Stab}, {Blow::SwordOfStars, 0.04}, {Blow::Slash, 1.0}},
         -2,
         true,
         3,
         1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::BanditMeleeController::instanceBanditMelee.reset();
        load();
        auto& m = swordsman();
        m.currentHealth = c.health;
        const float mobs = level().Mobs;
        const int sounds = played(19);
        for (const Hit& h : c.hits) {
            if (h.after > 0) seconds(h.after);
            strike(h.blow);
        }
        EXPECT_EQ(m.currentHealth, c.wantHealth);
        EXPECT_EQ(m.dead, c.wantDead);
        EXPECT_EQ(countNamed("Bandit Hit"), c.wantParticles);
        if (c.hits.back().after < 0.5) {
            EXPECT_FLOAT_EQ(shakeIntensity(), c.wantShake);
        }
        // Counters and the death sound: once for a death, never for a survivor.
        const int deaths = c.wantDead ? 1 : 0;
        EXPECT_FLOAT_EQ(level().Mobs, mobs - deaths);
        EXPECT_EQ(level().enemiesKilledInLevel, deaths);
        EXPECT_FLOAT_EQ(level().mobsPlayerKilled, static_cast<float>(deaths));
        EXPECT_EQ(played(19) - sounds, deaths);
        if (!c.wantDead) {
            // The last blow restarted the knock-back: up at once, pushed away from the facing side after.
            EXPECT_FLOAT_EQ(m.knockBackCounter, 0.15f);
            EXPECT_FLOAT_EQ(m.theRB->velocity().y, 0.7f);
            EXPECT_FLOAT_EQ(m.invincibleCounter, 0);
            frames(1);
            EXPECT_FLOAT_EQ(m.theRB->velocity().x, m.m_FacingRight ? -0.7f : 0.7f);
        } else {
            EXPECT_FLOAT_EQ(m.knockBackForce, 0);
            frames(1);
            EXPECT_FLOAT_EQ(m.theRB->velocity().x, 0);
            EXPECT_EQ(m.anim->currentState(), "Bandit_Melee_Death");
        }
    }
}

TEST_F(HitTest, TheDeadSwordsmanIsRemovedAfterItsDelayInScaledTime) {
    load();
    auto& m = swordsman();
    // A handle: the object's memory is freed once it is removed.
    const auto root = object("Swordsman").handle();
    m.TakeDamage(20);
    ASSERT_TRUE(m.dead);
    engine::Time::setTimeScale(0.5f);
    seconds(6.7); // 3.35 scaled seconds
    EXPECT_TRUE(root.alive());
    seconds(0.2);
    EXPECT_FALSE(root.alive());
    EXPECT_EQ(played(19), 1);
    engine::Time::setTimeScale(1);
}
