#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The trapmaker: a spider that sits still over its slammer and drops it when the hero comes within reach of
// the spot below; the slammer stays down a while, climbs back, and only then can drop again. Touching the
// spider hurts once per contact. Dead, its web goes and the slammer sinks until the spider is removed.
class SpiderTrapmakerController : public EnemiesBase {
    ENGINE_BEHAVIOUR(SpiderTrapmakerController, EnemiesBase)
  public:
    Handle<Object> theSlammer;
    Handle<Object> slammerTarget;
    Vec2 startPoint;
    float slamSpeed = 0;
    float waitAfterSlam = 0;
    float resetSpeed = 0;
    float waitCounter = 0;
    bool slamming = false;
    bool resetting = false;
    static inline Published<SpiderTrapmakerController> instanceSpiderTrapmaker;
    Handle<engine::Collider2D> colSpiderTrapmaker;
    Handle<Object> webSpiderTrapmaker;
    bool SpiderTrapmakerDead = false;
    Handle<Object> enemySpiderTrapmaker;
    Handle<engine::Animator> animSpiderTrapmaker;
    Handle<engine::Animator> animTakeDamageBrannok;
    int maxHealthSpiderTrapmaker = 10;
    int currentHealthSpiderTrapmaker = 0;
    float waitToDisable = 3.4f;
    int attackDamageSpiderTrapmaker = 3;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(engine::Collision2D& c) override;

    void Die() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;
    Routine knockbackEffectCo();
    // Animation event.
    void spiderTrapmakerMovementSFX();

    static void reflect(engine::Reflector<SpiderTrapmakerController>& r);

  private:
    void slamStep();
    void resetStep();
    void takeDamage(int damage, float shake);
};

} // namespace game
