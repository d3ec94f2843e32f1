// A blow hurts the hero once, and only when its circle finds the hero itself.
#include "BanditFixture.h"

#include "engine/physics/BoxCollider2D.h"

class StrikeTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load();
        placeHero({30, 0.71f});
        frames(1);
        health().invincibleLength = 0; // so that a second call in the same blow would show
    }
    // A collider on the hero's layer at a point, on its own object.
    engine::Object& playerLayerBox(engine::Vec2 at, engine::Object* parent) {
        auto o = world().createObject("Extra Player Collider", parent);
        o->layer = hero().gameObject().layer;
        o->setPosition(at);
        auto box = o->addComponent<engine::BoxCollider2D>();
        box->setTrigger(true);
        return *o;
    }
    void swordsmanStrikesAt(engine::Vec2 p) {
        auto& m = *game::BanditMeleeController::instanceBanditMelee;
        m.gameObject().setPosition({p.x - 0.9f, p.y});
        m.BanditMeleeAttack();
    }
};

TEST_F(StrikeTest, AHeroWithTwoCollidersInTheCircleIsHitOnce) {
    const engine::Vec2 h = hero().gameObject().position();
    playerLayerBox(h, &hero().gameObject());
    frames(1);
    const int full = health().currentHealth;
    swordsmanStrikesAt(hero().gameObject().position());
    EXPECT_EQ(health().currentHealth, full - 1);
}

TEST_F(StrikeTest, AnotherBodyOnTheHerosLayerDoesNotHurtTheHero) {
    playerLayerBox({10, 0.7f}, nullptr);
    frames(1);
    const int full = health().currentHealth;
    swordsmanStrikesAt({10, 0.7f});
    EXPECT_EQ(health().currentHealth, full);
    swordsmanStrikesAt(hero().gameObject().position());
    EXPECT_EQ(health().currentHealth, full - 1);
}
