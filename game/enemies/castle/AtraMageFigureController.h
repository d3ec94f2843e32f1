#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class AtraMageFigureStates { idle = 0, walk = 1 };
inline std::array<std::pair<const char*, AtraMageFigureStates>, 2> enumNames(AtraMageFigureStates) {
    return {{{"idle", AtraMageFigureStates::idle}, {"walk", AtraMageFigureStates::walk}}};
}

// The mage figure the castle king summons: it walks toward +x to its sacrifice point, where it gives its life
// to heal him, unless the hero kills it first. Either way the king calls darkness again three seconds later.
class AtraMageFigureController : public EnemiesBase {
    ENGINE_BEHAVIOUR(AtraMageFigureController, EnemiesBase)
  public:
    using States = AtraMageFigureStates;

    States currentState = States::idle;
    static inline Published<AtraMageFigureController> instanceAtraMageFigure;
    Handle<Object> theAtraMageFigure;
    Handle<engine::RigidBody2D> theRBAtraMageFigure;
    Handle<Object> enemyAtraMageFigure;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool AtraMageFigureDead = false;
    bool atraMageFigureSacrifice = false;
    Prefab healingAnim;
    float moveSpeedAtraMageFigure = 0;
    Handle<Object> sacrificePoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    float currentHealthAtraMageFigure = 50;
    float invincibleLengthAtraMageFigure = 0;
    float invincibleCounterAtraMageFigure = 0;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void sacrificeAtraMageFigure();
    Routine knockbackEffectCo();

    static void reflect(engine::Reflector<AtraMageFigureController>& r);

  private:
    void hurt(int damage);
    void trigger(const char* name);
    // The dying and the sacrificed figure alike: the king calls darkness again, sound 38, removal later.
    void endFigure();
};

} // namespace game
