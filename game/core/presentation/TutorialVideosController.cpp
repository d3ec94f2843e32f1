/*
 * Opens one shared panel and picks the clip it plays through an animator trigger. The four public
 * openers differ only in the trigger name they hand to open, and closePanel hides the same panel.
 */
#include "game/core/presentation/TutorialVideosController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"

namespace game {

ENGINE_REGISTER(TutorialVideosController)

void TutorialVideosController::open(const char* clip) {
    GameCalls::playUISound(UISounds::close);
    GameCalls::show(panelToOpen, true);
    // The clip text is the trigger name itself, so it must match the animator's trigger exactly,
    // spaces and "&" included.
    gifAnim.call(&engine::Animator::setTrigger, std::string_view(clip));
}

// The openers take no arguments, which lets each be registered by name in reflect; a new clip
// needs its own opener and an entry there.
void TutorialVideosController::openSlashCut() {
    open("Slash & Cut");
}
void TutorialVideosController::openStab() {
    open("Stab");
}
void TutorialVideosController::openSwordOfStars() {
    open("Sword of Stars");
}
void TutorialVideosController::openInvincible() {
    open("Invincible");
}

void TutorialVideosController::closePanel() {
    GameCalls::playUISound(UISounds::open);
    // Only the panel is hidden; the animator is not told, and the next opener sets its own
    // trigger.
    GameCalls::show(panelToOpen, false);
}

void TutorialVideosController::reflect(engine::Reflector<TutorialVideosController>& r) {
    r.field("panelToOpen", &TutorialVideosController::panelToOpen)
        .field("gifAnim", &TutorialVideosController::gifAnim)
        .method("openSlashCut", &TutorialVideosController::openSlashCut)
        .method("openStab", &TutorialVideosController::openStab)
        .method("openSwordOfStars", &TutorialVideosController::openSwordOfStars)
        .method("openInvincible", &TutorialVideosController::openInvincible)
        .method("closePanel", &TutorialVideosController::closePanel);
}

} // namespace game
