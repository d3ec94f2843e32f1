// The shared shot: its flight and life, and what it does on meeting the hero in each state for each of the
// values the game's shots differ in.
#include "BanditFixture.h"
#include "TestShot.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using Protected = game::Projectile::Protected;
constexpr int kBurstSound = 25;

struct HeroState {
    float invincible = 0, skill = 0; // post-hit invincibility and Invincible skill left
    bool dead = false;
};

} // namespace

class ProjectileTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load("kits");
        placeHero({30, 0.71f});
        frames(1);
        health().invincibleLength = 0;
    }
    // Builds a shot from nothing rather than from a prefab. An empty hurts stands for no shooter
    // having published its damage, and length is the life in seconds. The fields are filled in
    // after the component is added, so no frame may run in between.
    engine::Handle<TestShot> shoot(engine::Vec2 at, float rotation, const game::Projectile::Values& v,
                                   std::optional<int> hurts = 2, float length = 5) {
        auto o = world().createObject("Test Shot");
        o->layer = engine::Layers::index("Projectile");
        auto col = o->addComponent<engine::BoxCollider2D>();
        // The box is long along the up axis, which is the direction of flight.
        col->setSize({0.1f, 0.6f});
        col->setTrigger(true);
        o->setPosition(at);
        o->setRotation(rotation);
        auto shot = o->addComponent<TestShot>();
        shot->kit = v;
        shot->hurts = hurts;
        shot->speed = 9;
        shot->length = length;
        std::string err;
        shot->burst = host_->content().prefab("bandit_arrow_burst", err);
        EXPECT_TRUE(err.empty()) << err;
        return shot;
    }
    // Position, counters and death flag are written again before each frame, so the state under
    // test neither runs out nor changes when the shot arrives.
    void hold(const HeroState& s, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            placeHero({30, 0.71f});
            health().invincibleCounter = s.invincible;
            health().ultimateCounter = s.skill;
            health().deathCheck = s.dead;
            frames(1);
        }
    }
    int bursts() { return countNamed("Bandit Arrow Burst"); }
};

TEST_F(ProjectileTest, MeetingTheHero) {
    // The values come in the order invincible, skill, dead: {0, 5} is the skill alone and {5, 0}
    // the invincibility alone.
    const HeroState open, skill{0, 5}, invincible{5, 0}, both{5, 5}, dead{0, 0, true};
    // Rows without burstsOn use the default, where the shot bursts on a protected hero only if
    // both protections run. SkillAlone bursts on the skill without invincibility, and Either
    // bursts on invincibility alone. A damaging shot passes a dead hero, while a harmless one
    // bursts on him.
    const struct {
        const char* what;
        game::Projectile::Values values;
        HeroState hero;
        std::optional<int> hurts;
        int wantDamage;
        bool wantBurst;
    } cases[] = {
        {"open hero", {.burstSound = kBurstSound}, open, 2, 2, true},
        {"no shooter ever published: bursts, no damage",
         {.burstSound = kBurstSound},
         open,
         std::nullopt,
         0,
         true},
        {"skill and invincibility: skill alone passes", {.burstSound = kBurstSound}, skill, 2, 0, false},
        {"skill and invincibility: invincibility alone passes",
         {.burstSound = kBurstSound},
         invincible,
         2,
         0,
         false},
        {"skill and invincibility: both burst", {.burstSound = kBurstSound}, both, 2, 0, true},
        {"skill alone: bursts",
         {.burstsOn = Protected::SkillAlone, .burstSound = kBurstSound},
         skill,
         2,
         0,
         true},
        {"skill alone: invincibility passes",
         {.burstsOn = Protected::SkillAlone, .burstSound = kBurstSound},
         invincible,
         2,
         0,
         false},
        {"either: invincibility bursts",
         {.burstsOn = Protected::Either, .burstSound = kBurstSound},
         invincible,
         2,
         0,
         true},
        {"either: a dead hero passes",
         {.burstsOn = Protected::Either, .burstSound = kBurstSound},
         dead,
         2,
         0,
         false},
        {"harmless shot: bursts on a dead hero",
         {.damages = false, .burstSound = kBurstSound},
         dead,
         2,
         0,
         true},
        {"harmless shot: no damage on an open hero",
         {.damages = false, .burstSound = kBurstSound},
         open,
         2,
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start for each row, since the bursts and sounds below are compared with exact
        // counts.
        restart();
        const int full = health().currentHealth;
        auto shot = shoot({26, 0.9f}, -90, c.values, c.hurts); // up axis to the right
        // From x 26 at 9 a second the shot reaches the hero at 30 after about 0.44 s. If it
        // passes, it is near 35 when the second is over, which is why the last check asks for more
        // than 32.
        hold(c.hero, 1.0);
        EXPECT_EQ(full - health().currentHealth, c.wantDamage);
        EXPECT_EQ(bursts(), c.wantBurst ? 1 : 0);
        EXPECT_EQ(played(kBurstSound), c.wantBurst ? 1 : 0);
        EXPECT_EQ(shot->alive(), !c.wantBurst);
        // The hit's own effect (a darkening) comes before the damage, while the hero is still open.
        const bool openHit = c.values.damages && !c.hero.dead && c.hero.skill <= 0 && c.hero.invincible <= 0;
        EXPECT_EQ(shot->heroHits, openHit ? 1 : 0);
        if (openHit) {
            EXPECT_TRUE(shot->heroOpenAtHit);
        }
        if (!c.wantBurst) {
            EXPECT_GT(shot->gameObject().position().x, 32); // it flew on past the hero
        }
    }
}

TEST_F(ProjectileTest, FliesAlongItsUpAxisAndEndsWithItsLife) {
    for (bool burstsAtEnd : {false, true}) {
        SCOPED_TRACE(burstsAtEnd ? "bursts at the end of its life" : "vanishes at the end of its life");
        restart();
        auto shot = shoot({-40, 5}, 0, {.burstsAtEndOfLife = burstsAtEnd}, 2, 3); // straight up, into nothing
        // Just short of the life of 3 s. The shot has climbed 9 * 2.9 = 26.1 by then, from 5 to
        // about 31.1, and x must not have drifted.
        seconds(2.9);
        ASSERT_TRUE(shot->alive());
        EXPECT_NEAR(shot->gameObject().position().y, 5 + 9 * 2.9, 0.2);
        EXPECT_NEAR(shot->gameObject().position().x, -40, 1e-4);
        // Now at 3.1 s, past the end of its life.
        seconds(0.2);
        EXPECT_FALSE(shot->alive());
        // One burst, however many frames the shot lingers after its life has run out.
        EXPECT_EQ(bursts(), burstsAtEnd ? 1 : 0);
    }
}

TEST_F(ProjectileTest, TheHerosDeathEndsTheShotsThatSaySo) {
    for (bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "ends when the hero dies" : "flies on");
        restart();
        auto shot = shoot({-40, 5}, 0, {.endsWhenHeroDies = ends});
        // Lets the shot fly a few frames with the hero alive, so that what follows is a response
        // to the death. Four frames in all are far too few to use up its life of 5 s.
        frames(3);
        health().deathCheck = true;
        frames(1);
        EXPECT_EQ(shot->alive(), !ends);
        // Ending with the hero is a silent removal, without the burst that the ground would cause.
        EXPECT_EQ(bursts(), 0);
        health().deathCheck = false;
    }
}

TEST_F(ProjectileTest, TheGroundBurstsEveryShot) {
    for (bool damages : {true, false}) {
        SCOPED_TRACE(damages ? "damaging" : "harmless");
        restart();
        auto shot = shoot({20, 2}, 180, {.damages = damages}); // straight down
        // At 9 a second the shot could fall 4.5 in this time, more than its height of 2, and its
        // life of 5 s is far from over, so the ground must be what ended it.
        seconds(0.5);
        EXPECT_FALSE(shot->alive());
        EXPECT_EQ(bursts(), 1);
    }
}
