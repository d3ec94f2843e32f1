#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class grimReaperStates { idle = 0, meleeattack = 1, rangedattack = 2, intoground = 3 };
inline std::array<std::pair<const char*, grimReaperStates>, 4> enumNames(grimReaperStates) {
    using S = grimReaperStates;
    return {{{"idle", S::idle},
             {"meleeattack", S::meleeattack},
             {"rangedattack", S::rangedattack},
             {"intoground", S::intoground}}};
}

// The Grim Reaper of "Chapter 6-3". After its story panel it sweeps left across the arena, sinks into the
// ground past its left point and raises two skeletons; once both are dead it rises, glides to its right
// point, calls an iceball storm for a while and sweeps again. Dead, it floats up for good. It moves
// `grimReaper` directly. Bosses publish on their first frame, so one must be switched on before anything
// calls it.
class GrimReaperController : public EnemiesBase {
    ENGINE_BEHAVIOUR(GrimReaperController, EnemiesBase)
  public:
    grimReaperStates currentState = grimReaperStates::idle;
    static inline Published<GrimReaperController> instanceGrimReaper;
    Handle<Object> grimReaper;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool GrimReaperDead = false;
    Handle<Object> GrimReaperStoryPanel;
    Handle<Object> theWall;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    float moveSpeed = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab iceball;
    Handle<Object> iceballPoint0, iceballPoint1, iceballPoint2, iceballPoint3, iceballPoint4;
    Handle<Object> iceballPoint5, iceballPoint6, iceballPoint7, iceballPoint8, iceballPoint9;
    float finishShots = 11;
    float shotCounter = 0;
    Handle<Object> attackPointGrimReaper;
    float attackRangeGrimReaper = 0;
    LayerMask playerLayersGrimReaper;
    int attackDamageGrimReaper = 4;
    float diveSpeed = 0;
    Handle<Object> leftSpawnPoint;
    Handle<Object> rightSpawnPoint;
    Handle<Object> divePointDown;
    Handle<Object> divePointUp;
    Prefab spawnSkeletonLeft;
    Prefab spawnSkeletonRight;
    int spawnNumber = 0;
    bool spawnCheck = false;
    float currentHealthGrimReaper = 275;
    Prefab takeHit;
    Handle<Object> takeHitPoint;
    Handle<engine::ParticleSystem> rightEyeParticles;
    Handle<engine::ParticleSystem> leftEyeParticles;
    Handle<engine::ParticleSystem> divePointParticles;

    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    void waitForStoryPanel();
    Routine waitForStoryPanelCO();
    Routine knockbackEffectCo();
    Routine slowTimeOnDeath();
    Routine diveParticlesControllerCO();
    void openTheDoor();
    // Animation events.
    void MeleeAttack();
    void IceballAttack();
    void spawnSkeletons();
    void diveParticlesController();
    void meleeAttackSFX();
    void rangedAttackStormSFX();
    void rangedAttackSFX();
    void dyingSFX();
    void soilBurstSFX();

    static void reflect(engine::Reflector<GrimReaperController>& r);

  private:
    bool hasHealth() const { return currentHealthGrimReaper > 0; }
    void sweepStep();
    void stormStep();
    void intoGroundStep();
    void eyesStep();
    void hurt(int damage, float shake);
    void trigger(const char* name);
    Vec2 bossPosition() const;
    float distanceTo(const Handle<Object>& point) const;
    void moveBossTowards(const Handle<Object>& target, float speed);
    std::array<const Handle<Object>*, 10> iceballPoints() const;
};

} // namespace game
