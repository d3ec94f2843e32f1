/*
 * Carries a projectile in a straight line until its time runs out and passes its hits to the
 * hero's damage code. Direction and lifetime are fixed once in start, and update spends them frame
 * by frame. Trigger entries are handled apart from that and change neither the flight nor the
 * clock.
 */
#include "game/enemies/orcs/RashgukSpearController.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/orcs/RashgukController.h"

namespace game {

ENGINE_REGISTER(RashgukSpearController)

void RashgukSpearController::start() {
    spearCounter = spearLength;
    const auto& rashguk = RashgukController::instanceRashguk;
    // The empty test must come first, since the right side dereferences the handle; with no
    // Rashguk published the spear flies right.
    spearMoveRight = rashguk.empty() || rashguk->m_FacingRight;
    if (!spearMoveRight && theSR.alive()) theSR->flipX = true;
}

void RashgukSpearController::update() {
    Object& o = gameObject();
    // The matrix may scale the axis, so it is brought back to length 1 to keep spearSpeed exact; a
    // zero vector is left undivided.
    Vec2 along = o.worldMatrix().applyVector({spearMoveRight ? 1.0f : -1.0f, 0});
    if (const float len = along.length(); len > 0) along = along / len;
    o.setPosition(o.position() + along * (spearSpeed * engine::Time::deltaTime()));
    spearCounter -= engine::Time::deltaTime();
    if (spearCounter <= 0) o.world().destroy(o);
}

// Each damage reads the damage Rashguk published last.
void RashgukSpearController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || !EnemyReach::heroAlive()) return;
    const auto& rashguk = RashgukController::instanceRashguk;
    if (!rashguk.empty()) EnemyReach::hurtHeroRanged(rashguk->spearAttackDamageRashguk);
}

void RashgukSpearController::reflect(engine::Reflector<RashgukSpearController>& r) {
    using C = RashgukSpearController;
    r.field("spearSpeed", &C::spearSpeed)
        .field("spearCounter", &C::spearCounter)
        .field("spearLength", &C::spearLength)
        .field("spearMoveRight", &C::spearMoveRight)
        .field("theSR", &C::theSR);
}

} // namespace game
