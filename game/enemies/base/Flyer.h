#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

// A flying enemy: it circles its waypoints, dives at the spot where it saw the hero (locked when the dive
// begins), hovers after each dive and hurts on contact; struck, it flashes, may be stunned by the Sword of
// Stars, and dead it falls and is removed. The fields live here once; `reflectKit` names them after the
// class's word ("VampireBat" gives `colVampireBat`, `VampireBatDead`, `enemyVampireBat` ...). Its root object
// is what moves, what is measured and what is removed.
class Flyer : public EnemiesBase {
    ENGINE_BEHAVIOUR(Flyer, EnemiesBase)
  public:
    struct Values {
        std::string flyTrigger = {}, diveTrigger = {};
        std::string deathTrigger = {}; // empty: none
        // A level dive flies toward the hero's x at the flyer's own height.
        bool diveLevel = false;
        float diveReach = 0.5f; // the dive ends within this of its target
        // Speeds a stun leaves behind, whatever the scene gave; a flyer without them keeps its own.
        bool stunSetsSpeeds = true;
        float chaseSpeedAfterStun = 7, moveSpeedAfterStun = 2.5f;
        int stayDamage = 1; // per physics step while the hero stays in the trigger; 0: entry only
        int contactSound = 46;
        int deathSound = 47;
        std::array<float, 3> stunWaits = {1, 1.5f, 2};
    };

    std::vector<Handle<Object>> points;
    float moveSpeed = 0;
    int currentPoint = 0;
    float distanceToAttackPlayer = 0;
    float chaseSpeed = 0;
    Vec2 attackTarget; // (0, 0): no dive target
    float waitingAfterAttack = 0;
    float attackCounter = 0;
    Handle<engine::Collider2D> col;
    bool dead = false;
    Handle<Object> root;
    Handle<engine::Animator> anim;
    Handle<engine::Animator> animTakeDamageBrannok;
    int maxHealth = 10;
    int currentHealth = 0;
    float waitToDisable = 3.4f;
    int attackDamage = 3;
    Prefab takeHit;
    Handle<Object> takeHitPoint;
    bool swordofStars1 = false, swordofStars2 = false, swordofStars3 = false;
    bool stunCheck = false;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    void Die() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    Routine knockbackEffectCo();
    Routine swordOfStarsStunCO();

    template <class Self> static void reflectKit(engine::Reflector<Self>& r, const std::string& word) {
        r.field("points", &Flyer::points)
            .field("moveSpeed", &Flyer::moveSpeed)
            .field("currentPoint", &Flyer::currentPoint)
            .field("distanceToAttackPlayer", &Flyer::distanceToAttackPlayer)
            .field("chaseSpeed", &Flyer::chaseSpeed)
            .field("attackTarget", &Flyer::attackTarget)
            .field("waitingAfterAttack", &Flyer::waitingAfterAttack)
            .field("attackCounter", &Flyer::attackCounter)
            .field("col" + word, &Flyer::col)
            .field(word + "Dead", &Flyer::dead)
            .field("enemy" + word, &Flyer::root)
            .field("anim" + word, &Flyer::anim)
            .field("animTakeDamageBrannok", &Flyer::animTakeDamageBrannok)
            .field("maxHealth" + word, &Flyer::maxHealth)
            .field("currentHealth" + word, &Flyer::currentHealth)
            .field("waitToDisable", &Flyer::waitToDisable)
            .field("attackDamage" + word, &Flyer::attackDamage)
            .field("takeHit", &Flyer::takeHit)
            .field("takeHitPoint", &Flyer::takeHitPoint)
            .field("swordofStars1", &Flyer::swordofStars1)
            .field("swordofStars2", &Flyer::swordofStars2)
            .field("swordofStars3", &Flyer::swordofStars3)
            .field("stunCheck", &Flyer::stunCheck)
            .method("knockbackEffectCo", &Flyer::knockbackEffectCo)
            .method("swordOfStarsStunCO", &Flyer::swordOfStarsStunCO);
    }

  protected:
    virtual const Values& values() const = 0;
    // A flyer's own death bookkeeping; the default counts a mob killed in the level.
    virtual void countDeath();
    // A flyer's own steps around the shared ones: after a waypoint move, after a dive move, and at the end
    // of every frame (also hovering and dead).
    virtual void afterWaypointMove() {}
    virtual void afterDiveMove() {}
    virtual void afterFrame() {}
    // What else touching the flyer's trigger does (collision-ignoring rules).
    virtual void touched(engine::Collider2D& other) {}

    Vec2 rootPosition() const;
    void moveRootTowards(Vec2 target, float step);

  private:
    void flight();
    void waypointStep();
    void diveStep(Vec2 hero);
    void struck(int damage, bool swordOfStars);
};

} // namespace game
