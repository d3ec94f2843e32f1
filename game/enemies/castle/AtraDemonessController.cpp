/*
 * Specialises Flyer for one enemy by supplying its values and deciding which way she faces.
 * movingRight holds the heading between the turn points and m_FacingRight the side she shows; the
 * steps after a move or frame compare these, or the hero's position, and call Flip on a mismatch.
 * The shot and its sound are separate methods, exposed by name through reflect.
 */
#include "game/enemies/castle/AtraDemonessController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(AtraDemonessController)

namespace {
constexpr int kAttackSound = 23;
} // namespace

AtraDemonessController::AtraDemonessController() {
    maxHealth = 50;
    attackDamage = 5;
}

const Flyer::Values& AtraDemonessController::demonessValues() {
    static const Values v{.flyTrigger = "atra_demoness_fly",
                          .diveTrigger = "atra_demoness_attack",
                          .deathTrigger = "atra_demoness_dead",
                          .diveLevel = true,
                          .diveReach = 0.05f,
                          .stunSetsSpeeds = false,
                          .stayDamage = 0,
                          .deathSound = 26};
    return v;
}

void AtraDemonessController::awake() {
    // The darkball reads attackDamage through this handle, and a later instance replaces an
    // earlier one.
    instanceAtraDemoness = self<AtraDemonessController>();
}

void AtraDemonessController::start() {
    Flip(); // drawn facing left, she starts facing right
    movingRight = true;
    Flyer::start();
}

void AtraDemonessController::Flip() {
    // Flag and mirroring change together because the facing tests read only the flag; a second
    // call restores both.
    m_FacingRight = !m_FacingRight;
    Object& o = gameObject();
    o.setLocalScale({-o.localScale().x, o.localScale().y});
}

void AtraDemonessController::afterWaypointMove() {
    if (movingRight != m_FacingRight) Flip();
}

void AtraDemonessController::afterDiveMove() {
    if (!EnemyReach::heroExists()) return;
    const float heroX = PlayerController::instance->gameObject().position().x;
    const float x = rootPosition().x;
    // Facing right at x 5 with the hero at 3, she turns left; at equal x she keeps her side.
    if ((heroX < x && m_FacingRight) || (heroX > x && !m_FacingRight)) Flip();
}

bool AtraDemonessController::heroBeyondReach() const {
    // A missing hero counts as out of reach, so the turn-point flips still happen.
    if (!EnemyReach::heroExists()) return true;
    return (PlayerController::instance->gameObject().position() - rootPosition()).length() >
           distanceToAttackPlayer;
}

// The turn-point rules need both turn points; a shorter list skips them rather than reading past its end.
void AtraDemonessController::afterFrame() {
    if (points.size() < 2 || !points[0].alive() || !points[1].alive()) return;
    // Heading for any point other than the first two leaves movingRight as it was.
    if (currentPoint >= 0 && currentPoint < static_cast<int>(points.size())) {
        const Handle<Object>& heading = points[currentPoint];
        if (heading == points[0])
            movingRight = false;
        else if (heading == points[1])
            movingRight = true;
    }
    // Relies on point 0 lying left of point 1. With them at 2 and 8, she flips at 1.5 if facing
    // left, unless the hero is within distanceToAttackPlayer.
    const float x = rootPosition().x;
    if (x < points[0]->position().x && !m_FacingRight && heroBeyondReach()) Flip();
    if (x > points[1]->position().x && m_FacingRight && heroBeyondReach()) Flip();
}

void AtraDemonessController::darkballAttack() {
    EnemyReach::shootFrom(gameObject(), darkballPoint, darkball);
}

void AtraDemonessController::atraDemonessAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void AtraDemonessController::reflect(engine::Reflector<AtraDemonessController>& r) {
    using C = AtraDemonessController;
    reflectKit(r, "AtraDemoness");
    r.field("m_FacingRight", &C::m_FacingRight)
        .field("movingRight", &C::movingRight)
        .field("darkball", &C::darkball)
        .field("darkballPoint", &C::darkballPoint)
        .method("Flip", &C::Flip)
        .method("darkballAttack", &C::darkballAttack)
        .method("atraDemonessAttackSFX", &C::atraDemonessAttackSFX);
}

} // namespace game
