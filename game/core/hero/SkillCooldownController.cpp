/*
 * Drives the dial by polling the health controller. When ultimateCheck is seen raised, the image
 * is filled and isCooldownBrannok is latched; later frames drain it until it is empty. The
 * cooldown is copied once in start(), so a later change to it does not reach the dial.
 */
#include "game/core/hero/SkillCooldownController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/hero/PlayerHealthController.h"

namespace game {

ENGINE_REGISTER(SkillCooldownController)

void SkillCooldownController::start() {
    if (const auto& health = PlayerHealthController::instance; !health.empty())
        ultimateCooldownBrannok = health->ultimateCooldown;
    if (ultimateCooldownImageBrannok.alive()) ultimateCooldownImageBrannok->fillAmount = 0;
}

void SkillCooldownController::update() {
    auto& image = ultimateCooldownImageBrannok;
    const auto& health = PlayerHealthController::instance;
    if (!image.alive()) return;
    // The latch stops a refill in each frame while the skill is still on. The cooldown has to
    // outlast the skill, as 100 does 10, or the emptied dial would fill again.
    if (!health.empty() && health->ultimateCheck && !isCooldownBrannok) {
        image->fillAmount = 1;
        isCooldownBrannok = true;
    }
    if (!isCooldownBrannok) return;
    // A cooldown of 0 (bad content) empties the dial at once instead of dividing by it.
    image->fillAmount -=
        ultimateCooldownBrannok > 0 ? engine::Time::deltaTime() / ultimateCooldownBrannok : 1;
    // At a cooldown of 100, a frame of 0.02 seconds takes off 0.0002. The last step may overshoot,
    // hence the clamp.
    if (image->fillAmount <= 0) {
        image->fillAmount = 0;
        isCooldownBrannok = false;
    }
}

void SkillCooldownController::reflect(engine::Reflector<SkillCooldownController>& r) {
    r.field("ultimateCooldownImageBrannok", &SkillCooldownController::ultimateCooldownImageBrannok)
        .field("ultimateCooldownBrannok", &SkillCooldownController::ultimateCooldownBrannok)
        .field("isCooldownBrannok", &SkillCooldownController::isCooldownBrannok);
}

} // namespace game
