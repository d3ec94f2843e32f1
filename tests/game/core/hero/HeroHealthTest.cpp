/*
 * Checks how the hero takes damage, dies, heals, and is slowed, frozen or poisoned, how the
 * Invincible skill protects it, and how it rides a platform. The tests act through direct
 * controller calls, through zones moved onto the hero, or through scripted input, then step frames
 * or seconds and read the state back. Health, bar, camera shake, sounds and time scale are
 * compared at each stage. Many waits stop just before and just after a limit, so they depend on
 * the durations used by the game code. The skill speed tests load the scene themselves, because
 * their upgrades must be stored first.
 */
#include "HeroFixture.h"

#include "engine/render/CameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/hero/HealthBar.h"
#include "game/core/hero/SkillCooldownController.h"

namespace {

namespace K = game::SaveKeys;
using game::PlayerHealthController;

// Indices passed to played(). The tests use the resulting play counts to tell whether a hit landed
// and whether the death music started just once.
constexpr int kHitImpact = 2, kInvincibleLoop = 10, kDeathMusic = 12;

class HeroHealthTest : public HeroFixture {
  protected:
    // The base set-up has to run before load(), and settle() comes last, so each test starts with
    // the hero in the scene and at rest.
    void SetUp() override {
        HeroFixture::SetUp();
        load();
        settle();
    }
    // An effect counts while its object is alive; checking the name alone could also count one
    // that has been destroyed.
    int hitEffects() {
        int n = 0;
        world().forEachObject([&](engine::Object& o) { n += o.name == "Hit Effect" && o.alive(); });
        return n;
    }
    float shakeAmplitude() {
        return object("Camera/Main Camera").getComponent<engine::CameraRig>()->noiseAmplitude;
    }
    float barValue() { return object("HUD/Canvas/Health Bar").getComponent<engine::Slider>()->value; }
    engine::Object& deadPanel() { return object("HUD/Canvas/Dead Panel"); }
    // Moves an effect zone (or anything) onto the hero; its contact starts in the next physics step.
    void moveOntoHero(const std::string& name) { object(name).setPosition(hero().gameObject().position()); }
    // A web takes its damage from a spinner component, not from the zone, so a test that wants
    // damage calls this before the hero touches the web.
    void publishWebSpinner(int damage) {
        auto spinner = world().createObject("Web Spinner")->addComponent<game::SpiderWebSpinnerController>();
        spinner->attackDamageSpiderWebSpinner = damage;
    }
};

// ---- the damage entry points ----------------------------------------------------------------------------

enum class Guard { None, Invulnerable, Skill, Dead, NoHealth };

// The passes array is read with the Guard value cast to int, so its five entries must stay in the
// order of the enumerators. A new Guard needs an entry in every row here and a matching pair in
// the guards list of the test.
struct GateCase {
    const char* name;
    void (*hit)(PlayerHealthController&);
    int damage;
    bool passes[5]; // by Guard
};

// Melee and bow hits are stopped by every guard. Spikes and slammer still go through at zero
// health, and the orc spikes ignore invulnerability and the skill as well, so that being dead
// already is the one thing that stops them.
const GateCase kGateCases[] = {
    {"Melee",
     [](PlayerHealthController& h) { h.TakeDamageBanditMelee(2); },
     2,
     {true, false, false, false, false}},
    {"Bowman",
     [](PlayerHealthController& h) { h.TakeDamageBanditBowman(2); },
     2,
     {true, false, false, false, false}},
    {"Spikes", [](PlayerHealthController& h) { h.DealDamageSpikes(); }, 1, {true, false, false, false, true}},
    {"Slammer",
     [](PlayerHealthController& h) { h.DealDamageSlammer(); },
     3,
     {true, false, false, false, true}},
    {"OrcSpikes",
     [](PlayerHealthController& h) { h.DealDamageOrcSpikes(); },
     1000,
     {true, true, true, false, true}},
};

TEST_F(HeroHealthTest, EachEntryPointHasItsOwnGate) {
    const std::pair<Guard, const char*> guards[] = {{Guard::None, "open"},
                                                    {Guard::Invulnerable, "invulnerable"},
                                                    {Guard::Skill, "skill running"},
                                                    {Guard::Dead, "dead"},
                                                    {Guard::NoHealth, "no health"}};
    for (const GateCase& c : kGateCases) {
        for (const auto& [guard, guardName] : guards) {
            SCOPED_TRACE(std::string(c.name) + ", " + guardName);
            auto& h = health();
            // Every value a gate depends on is set again for each round, since the hit before it
            // may have changed health, started the invulnerability or killed the hero.
            h.currentHealth = guard == Guard::NoHealth ? 0 : 10;
            h.invincibleCounter = guard == Guard::Invulnerable ? 0.5f : 0;
            h.ultimateCounter = guard == Guard::Skill ? 5 : 0;
            h.deathCheck = guard == Guard::Dead;
            // The impact sound is the sign that a hit passed. Health could not serve here, because
            // in the no-health round it is already 0 before the hit.
            const int before = played(kHitImpact);
            c.hit(h);
            const bool passed = played(kHitImpact) > before;
            EXPECT_EQ(passed, c.passes[static_cast<int>(guard)]);
            // The exact loss is checked for the open gate alone: 10 health less 3 from the slammer
            // leaves 7. The orc spikes' 1000 is left out because 10 - 1000 is not what health
            // would show after a death.
            if (passed && guard == Guard::None && c.damage < 10) {
                EXPECT_EQ(h.currentHealth, 10 - c.damage);
            }
            h.deathCheck = false;
            h.ultimateCounter = 0;
        }
    }
}

// A hit for 3 takes health from 10 to 7, and the bar, invulnerability, knock-back, shake and
// effect are all in place before any frame has run.
TEST_F(HeroHealthTest, ASurvivingHitShowsOnTheBarAndKnocksTheHeroBack) {
    health().TakeDamageBanditMelee(3);
    EXPECT_EQ(health().currentHealth, 7);
    EXPECT_FLOAT_EQ(barValue(), 7);
    EXPECT_FLOAT_EQ(health().invincibleCounter, health().invincibleLength);
    EXPECT_FLOAT_EQ(hero().knockBackCounter, 0.25f);
    EXPECT_FLOAT_EQ(shakeAmplitude(), 4);
    EXPECT_EQ(hitEffects(), 1);

    health().TakeDamageBanditMelee(3); // the same frame: the invulnerability holds it off
    EXPECT_EQ(health().currentHealth, 7);

    // No frame has passed since the first hit, so neither counter has run down; both are cleared
    // by hand before the deadly hit.
    health().invincibleCounter = 0;
    hero().knockBackCounter = 0;
    health().DealDamageOrcSpikes(); // kills through everything, and leaves no invulnerability behind
    EXPECT_TRUE(health().deathCheck);
}

// The colour follows current health over maximum: 5 damage leaves 5 of 10, so the gradient is read
// at 0.5. The last check makes sure that the gradient really differs between half and full,
// without which the test would prove little.
TEST_F(HeroHealthTest, TheBarTakesItsColourFromTheShareOfHealthLeft) {
    auto& fill = *object("HUD/Canvas/Health Bar/Fill").getComponent<engine::Image>();
    const auto& gradient = object("HUD/Canvas/Health Bar").getComponent<game::HealthBar>()->gradient;
    EXPECT_EQ(fill.color, gradient.evaluate(1));
    health().TakeDamageBanditMelee(5);
    EXPECT_EQ(fill.color, gradient.evaluate(0.5f));
    EXPECT_NE(fill.color, gradient.evaluate(1));
}

// Spikes take 1 health, 10 to 9, and leave the camera still, unlike the melee hit, which shakes it
// with amplitude 4.
TEST_F(HeroHealthTest, TheSpikesShakeNothing) {
    health().DealDamageSpikes();
    EXPECT_EQ(health().currentHealth, 9);
    EXPECT_FLOAT_EQ(shakeAmplitude(), 0);
}

TEST_F(HeroHealthTest, DeathSlowsTimeThenOpensTheDeadPanelFourRealSecondsLater) {
    // The damage is far more than the 10 health, and the result must stop at 0 rather than reach
    // -40.
    health().TakeDamageBanditBowman(50);
    EXPECT_TRUE(health().deathCheck);
    EXPECT_EQ(health().currentHealth, 0);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 0);
    EXPECT_FLOAT_EQ(hero().jumpForce, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_EQ(played(kDeathMusic), 1);
    EXPECT_FLOAT_EQ(hero().knockBackCounter, 0) << "a death is no knock-back";

    // The axis is held for the whole death, so a speed of 0 shows that input is being ignored and
    // not merely absent.
    inputSystem().setVirtualAxis("Horizontal", 1);
    // Time runs at a quarter speed, so 3.9 real seconds are about 0.98 game seconds. A four second
    // delay counted in game time would take 16 real seconds; the panel must instead be open after
    // 3.9 + 0.15 = 4.05 real ones.
    seconds(3.9); // real seconds
    EXPECT_EQ(heroState(), "Brannok_Death");
    EXPECT_TRUE(hero().stopInput);
    EXPECT_FLOAT_EQ(velocity().x, 0);
    EXPECT_FALSE(deadPanel().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    seconds(0.15);
    EXPECT_TRUE(deadPanel().activeSelf());
    EXPECT_TRUE(health().deadPanelCheck);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The hero stays on the spikes for two seconds. Spikes pass at zero health, so it is deathCheck
// that keeps the contact from striking again and playing either sound twice.
TEST_F(HeroHealthTest, SpikesKillAHeroAtOneHealthOnce) {
    health().currentHealth = 1;
    moveOntoHero("Spikes");
    seconds(2);
    EXPECT_TRUE(health().deathCheck);
    EXPECT_EQ(health().currentHealth, 0);
    EXPECT_EQ(played(kHitImpact), 1) << "further contact is ignored";
    EXPECT_EQ(played(kDeathMusic), 1);
}

TEST_F(HeroHealthTest, ThePitKillsWhateverTheHealthAndEndsTheSkill) {
    // The skill is started first so that the fall has something to end, and so that the test shows
    // the pit killing through its protection.
    health().ultimateButton();
    frames(1);
    hero().gameObject().setPosition({16, 2});
    seconds(1.5);
    auto& h = health();
    EXPECT_TRUE(h.deathCheck);
    // Health still being 10 shows that this death does not go through the damage path, which would
    // have brought it down to 0.
    EXPECT_EQ(h.currentHealth, 10) << "health and bar are left as they were";
    EXPECT_FALSE(h.ultimateCheck);
    EXPECT_FLOAT_EQ(h.ultimateCounter, 0);
    EXPECT_FALSE(h.ultimateParticles->isEmitting());
    EXPECT_EQ(heroState(), "Brannok_Death");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_EQ(played(kDeathMusic), 1);
}

// One heal is worth 5. From 7 it would reach 12 and is held at the maximum of 10; from 3 it gives
// the full 8, and the bar follows.
TEST_F(HeroHealthTest, HealingStopsAtFullHealth) {
    health().currentHealth = 7;
    health().HealPlayer();
    EXPECT_EQ(health().currentHealth, 10);
    health().currentHealth = 3;
    health().HealPlayer();
    EXPECT_EQ(health().currentHealth, 8);
    EXPECT_FLOAT_EQ(barValue(), 8);
}

// The effect must still be there after 3.9 seconds and be gone after 4.1, which puts its removal
// close to four seconds without relying on one exact frame.
TEST_F(HeroHealthTest, EachHitEffectIsRemovedFourSecondsAfterItAppears) {
    health().DealDamageSpikes();
    ASSERT_EQ(hitEffects(), 1);
    seconds(3.9);
    EXPECT_EQ(hitEffects(), 1);
    seconds(0.2);
    EXPECT_EQ(hitEffects(), 0);
}

// ---- the three effects ----------------------------------------------------------------------------------

TEST_F(HeroHealthTest, AWebSlowsTheHeroForFourSecondsAndHurtsByItsSpinner) {
    publishWebSpinner(2);
    moveOntoHero("Web Zone");
    frames(2);
    auto& h = health();
    EXPECT_EQ(h.currentHealth, 8);
    EXPECT_TRUE(hero().slowDownPlayer);
    EXPECT_TRUE(hero().spiderWebEffect->activeSelf());
    // The checkHit flag is down while the web's effect runs and comes back up when it ends.
    EXPECT_FALSE(h.checkHit);
    seconds(2);
    // The slowed speed is read halfway through. The later wait brings the total to 4.1 seconds,
    // just past the effect's end, when the speed must be back at 5.3.
    EXPECT_FLOAT_EQ(hero().moveSpeed, 2.6f);
    seconds(2.1);
    EXPECT_FALSE(hero().slowDownPlayer);
    EXPECT_FALSE(hero().spiderWebEffect->activeSelf());
    EXPECT_TRUE(h.checkHit);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
}

// The slow does not depend on a spinner. With none in the world the web does no damage, so health
// stays at 10.
TEST_F(HeroHealthTest, AWebWithNoSpinnerEverPublishedStillSlows) {
    moveOntoHero("Web Zone");
    frames(2);
    EXPECT_TRUE(hero().slowDownPlayer);
    EXPECT_EQ(health().currentHealth, 10);
}

// Frost does 3 damage, 10 to 7, and holds the jump force at 0. It must give back the ordinary 15
// when the freeze ends.
TEST_F(HeroHealthTest, FrostFreezesForOneSecond) {
    moveOntoHero("Frost Zone");
    frames(2);
    EXPECT_EQ(health().currentHealth, 7);
    EXPECT_TRUE(hero().freezePlayer);
    EXPECT_TRUE(hero().frozenEffect->activeSelf());
    EXPECT_FLOAT_EQ(hero().jumpForce, 0);
    seconds(1);
    EXPECT_FALSE(hero().freezePlayer);
    EXPECT_FLOAT_EQ(hero().jumpForce, 15);
    EXPECT_TRUE(health().checkHit);
}

TEST_F(HeroHealthTest, AWebDuringTheFreezeHurtsButDoesNotSlow) {
    publishWebSpinner(2);
    // The invulnerability from the frost hit is cut to half a second so that it ends inside the
    // one second freeze. The web's damage can then land, 10 - 3 - 2 = 5, while the freeze still
    // keeps its slow away.
    health().invincibleLength = 0.5f;
    moveOntoHero("Frost Zone");
    frames(2);
    ASSERT_TRUE(hero().freezePlayer);
    seconds(0.6); // the invulnerability is over, the freeze is not
    moveOntoHero("Web Zone");
    frames(2);
    EXPECT_EQ(health().currentHealth, 5);
    EXPECT_FALSE(hero().slowDownPlayer);
}

// The first tick comes on contact and the others after two and four seconds, 2 health each: 10, 8,
// 6, 4. By then checkHit is up again, which marks the end of the poison.
TEST_F(HeroHealthTest, PoisonTicksThreeTimesTwoSecondsApart) {
    moveOntoHero("Poison Zone");
    frames(2);
    EXPECT_EQ(health().currentHealth, 8);
    seconds(2);
    EXPECT_EQ(health().currentHealth, 6);
    seconds(2);
    EXPECT_EQ(health().currentHealth, 4);
    EXPECT_TRUE(health().checkHit);
}

TEST_F(HeroHealthTest, PoisonTicksInsideALongInvulnerabilityShakeButDoNotHurt) {
    // A 4.5 second invulnerability, started by the first tick, covers the ticks at two and four
    // seconds.
    health().invincibleLength = 4.5f;
    moveOntoHero("Poison Zone");
    frames(2);
    EXPECT_EQ(health().currentHealth, 8);
    // This stops just short of the second tick, with the first shake already over; the next 0.15
    // seconds cross it. Two more seconds pass the third tick, and health must still be 8.
    seconds(1.9);
    EXPECT_FLOAT_EQ(shakeAmplitude(), 0);
    seconds(0.15);
    EXPECT_FLOAT_EQ(shakeAmplitude(), 3) << "the tick's own shake, without the hit's";
    seconds(2);
    EXPECT_EQ(health().currentHealth, 8);
}

// ---- the Invincible skill -------------------------------------------------------------------------------

TEST_F(HeroHealthTest, TheSkillProtectsGlowsAndCoolsDownFromThePress) {
    input("key I down");
    frames(1);
    input("key I up");
    auto& h = health();
    ASSERT_TRUE(h.ultimateCheck);
    EXPECT_FALSE(button("Invincible Button").interactable);
    seconds(0.5);
    EXPECT_TRUE(h.ultimateParticles->isEmitting());
    EXPECT_EQ(played(kInvincibleLoop), 1);
    EXPECT_EQ(h.anim1->currentState(), "Necklace Glow");
    h.TakeDamageBanditMelee(5);
    EXPECT_EQ(h.currentHealth, 10);

    auto& dial =
        *object("HUD/Canvas/Invincible Button/Cooldown").getComponent<game::SkillCooldownController>();
    EXPECT_TRUE(dial.isCooldownBrannok);
    // Half a second has gone since the press, so this reaches 50 of the 100 second cooldown and
    // the dial stands at 0.5. The skill itself lasts 10 seconds and is long over.
    seconds(49.5);
    EXPECT_NEAR(dial.ultimateCooldownImageBrannok->fillAmount, 0.5f, 0.01f);
    EXPECT_FALSE(h.ultimateCheck);
    EXPECT_FALSE(h.ultimateParticles->isEmitting());
    EXPECT_EQ(h.anim1->currentState(), "Necklace Dark");
    // The total is now 99.9 seconds, with the button still locked; the next 0.2 carry it past 100.
    // A cooldown counted from the end of the skill would need 110.
    seconds(49.9);
    EXPECT_FALSE(button("Invincible Button").interactable);
    seconds(0.2);
    EXPECT_TRUE(button("Invincible Button").interactable);
    EXPECT_FALSE(dial.isCooldownBrannok);
    EXPECT_FLOAT_EQ(dial.ultimateCooldownImageBrannok->fillAmount, 0);
}

TEST_F(HeroHealthTest, ThePadsInvincibleNeedsTheButtonReady) {
    input("pad connect");
    frames(1);
    // The button is locked by hand, without a cooldown, so its interactable flag is the one thing
    // that can turn the pad's press away.
    button("Invincible Button").interactable = false;
    input("pad button rightShoulder down");
    frames(1);
    // The shoulder button has to be released before the second attempt, so that the later press
    // counts as a new one.
    input("pad button rightShoulder up");
    frames(1);
    EXPECT_FALSE(health().ultimateCheck);
    button("Invincible Button").interactable = true;
    input("pad button rightShoulder down");
    frames(1);
    EXPECT_TRUE(health().ultimateCheck);
}

struct SkillSpeedCase {
    bool first, second, speedUpgrade;
    float speed;
};

// Built on HeroFixture directly, since HeroHealthTest would load the scene in SetUp, before the
// case's upgrades are stored.
class HeroSkillSpeedTest : public HeroFixture, public testing::WithParamInterface<SkillSpeedCase> {};

// The health controller's frame step comes before the hero's, so the hero runs at the skill's speed in the
// same frame, not at the base speed of the physics step before it.
TEST_P(HeroSkillSpeedTest, TheSkillRunSpeedIsTheOneTheHeroRunsAt) {
    const auto c = GetParam();
    if (c.first) game::Saves::setBool(K::invincible[0], true);
    if (c.second) game::Saves::setBool(K::invincible[1], true);
    if (c.speedUpgrade) {
        game::Saves::setBool(K::msUpgradePurchased, true);
        game::Saves::setFloat(K::msUpgrade, 6.3f);
    }
    // Twenty seconds leave room for a run, an attack and a second run within one use of the skill.
    game::Saves::setFloat(K::invincibilityLength, 20);
    load();
    settle();
    health().ultimateButton();
    // The axis goes back to 0 before returning, so the hero is not left running during the steps
    // between two measurements.
    auto runBriefly = [&] {
        inputSystem().setVirtualAxis("Horizontal", 1);
        frames(3);
        const float vx = velocity().x;
        inputSystem().setVirtualAxis("Horizontal", 0);
        return vx;
    };
    EXPECT_NEAR(runBriefly(), c.speed, 1e-4);

    seconds(0.5); // the skill's own animation first
    hero().attack1Button();
    frames(3);
    ASSERT_EQ(heroState(), "Brannok_Attack_1");
    EXPECT_FLOAT_EQ(hero().moveSpeed, 2) << "attacks keep their own speed";

    // With the waits before it this comes to a little over 19 seconds, so the skill is still on;
    // one more second takes it past 20, and the speed falls back to its base.
    seconds(18.5);
    EXPECT_TRUE(health().ultimateCheck);
    EXPECT_NEAR(runBriefly(), c.speed, 1e-4);
    seconds(1);
    EXPECT_FALSE(health().ultimateCheck);
    EXPECT_NEAR(runBriefly(), c.speedUpgrade ? 6.3f : 5.3f, 1e-4);
}

// Without an Invincible upgrade the skill leaves the run at 5.3. The first upgrade makes it 6 and
// both make it 7, and the speed upgrade adds 1 to either.
INSTANTIATE_TEST_SUITE_P(Upgrades, HeroSkillSpeedTest,
                         testing::Values(SkillSpeedCase{false, false, false, 5.3f},
                                         SkillSpeedCase{true, false, false, 6},
                                         SkillSpeedCase{true, false, true, 7},
                                         SkillSpeedCase{true, true, false, 7},
                                         SkillSpeedCase{true, true, true, 8}));

// ---- moving platforms -----------------------------------------------------------------------------------

TEST_F(HeroHealthTest, TheHeroRidesAPlatformWhileOnIt) {
    // The hero is put above the platform and given half a second to come to rest on it, then moved
    // well clear to show that it is let go again.
    hero().gameObject().setPosition({25.5f, 2.5f});
    seconds(0.5);
    // The parent must be an ASSERT, because the next line reads its name and would fail on a null
    // pointer.
    ASSERT_NE(hero().gameObject().parent(), nullptr);
    EXPECT_EQ(hero().gameObject().parent()->name, "Moving Platform");
    hero().gameObject().setPosition({30, 0.71f});
    seconds(0.3);
    EXPECT_EQ(hero().gameObject().parent(), nullptr);
}

} // namespace
