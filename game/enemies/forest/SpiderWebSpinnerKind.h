#pragma once
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/PatrolEnemy.h"
#include "game/enemies/forest/SpiderWalkSound.h"

namespace game {

// What the scene's web spinner and the one Zorkog calls share: the web shot, its sounds, the rustle and
// their fields. Each keeps its own values and its own published `instanceSpiderWebSpinner`.
template <class Self> class SpiderWebSpinnerKind : public PatrolEnemy<Self> {
  public:
    static constexpr int kAttackSound = 44;
    static constexpr int kDyingSound = 42;

    Handle<Object> webSpinnerGun;
    Prefab webSpinnerBullet;
    int attackDamageSpiderWebSpinner = 0;

    void awake() override {
        Self::instanceSpiderWebSpinner = this->template self<Self>();
        PatrolEnemyCore::awake();
    }
    void update() override {
        PatrolEnemyCore::update();
        SpiderWalkSound::step(*this, "Web_Spinner_Walk");
    }
    Routine knockbackEffectCo() { return this->hitFlashSequence(); }
    // Animation events.
    void ShootWeb() { EnemyReach::shootFrom(this->gameObject(), webSpinnerGun, webSpinnerBullet); }
    void spiderWebSpinnerAttackSFX() { EnemyReach::playSound(kAttackSound); }
    void spiderWebSpinnerDyingSFX() { EnemyReach::playSound(kDyingSound); }

  protected:
    static void reflectSpinner(engine::Reflector<Self>& r) {
        using K = SpiderWebSpinnerKind;
        PatrolEnemy<Self>::reflectPatrol(r);
        r.field("webSpinnerGun", &K::webSpinnerGun)
            .field("webSpinnerBullet", &K::webSpinnerBullet)
            .field("attackDamageSpiderWebSpinner", &K::attackDamageSpiderWebSpinner)
            .method("knockbackEffectCo", &K::knockbackEffectCo)
            .method("ShootWeb", &K::ShootWeb)
            .method("spiderWebSpinnerAttackSFX", &K::spiderWebSpinnerAttackSFX)
            .method("spiderWebSpinnerDyingSFX", &K::spiderWebSpinnerDyingSFX);
    }
};

} // namespace game
