#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class ZorkogStates { prep = 0, idle = 1, run = 2, webattack = 3 };

inline std::array<std::pair<const char*, ZorkogStates>, 4> enumNames(ZorkogStates) {
    return {{{"prep", ZorkogStates::prep},
             {"idle", ZorkogStates::idle},
             {"run", ZorkogStates::run},
             {"webattack", ZorkogStates::webattack}}};
}

// Zorkog, the spider boss of "Chapter 4-3". It holds its pose until its story panel has been told, then runs
// to one end of its arena (left first), turns, spits webs and calls a pair of spiders for 7.5 s, and stands
// until two of its spiders have died before running back. It is never stunned nor knocked back; dead, it
// stays where it fell.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class ZorkogController : public EnemiesBase {
    ENGINE_BEHAVIOUR(ZorkogController, EnemiesBase)
  public:
    ZorkogStates currentState = ZorkogStates::prep;
    static inline Published<ZorkogController> instanceZorkog;
    Handle<Object> theZorkog;
    Handle<Object> enemyZorkog;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool ZorkogDead = false;
    Handle<Object> zorkogStoryPanel;
    Handle<Object> theWall;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Prefab webSpinnerSpawn;
    Prefab spiderHunterSpawn;
    Handle<Object> leftSpawnPoint;
    Handle<Object> rightSpawnPoint;
    float moveSpeed = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab web;
    Handle<Object> webShootPoint;
    float finishShots = 7.5f;
    float shotsCounter = 0;
    int spawnNumber = 0;
    Handle<Object> attackPointZorkog;
    float attackRangeZorkog = 0;
    LayerMask playerLayersZorkog;
    int attackDamageZorkog = 4;
    float currentHealthZorkog = 225;
    float invincibleLengthZorkog = 0;
    float invincibleCounterZorkog = 0;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void start() override;
    void update() override;
    void onCollisionEnter2D(engine::Collision2D& c) override;
    void onCollisionStay2D(engine::Collision2D& c) override;

    void Die() override;
    void KnockBack() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    void waitForStoryPanel();
    void openTheDoor();
    // Animation events.
    void ZorkogBodyAttack();
    void ZorkogWebshootAttack();
    void spawnSpiders();
    void ZorkogSpawnSFX();
    void ZorkogWebAttackSFX();
    void ZorkogDyingSFX();

    Routine knockbackEffectCo();
    Routine slowTimeOnDeath();
    Routine waitForStoryPanelCO();

    static void reflect(engine::Reflector<ZorkogController>& r);

  private:
    void run();
    void turnAtEnd(bool nextRunRight);
    void takeDamage(int damage, float shake);
    void contact(const engine::Collision2D& c);
    void trigger(const char* name);
};

} // namespace game
