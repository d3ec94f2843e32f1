#include "game/core/presentation/TutorialVideosController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "game/core/presentation/UIAudioManager.h"

namespace game {

ENGINE_REGISTER(TutorialVideosController)

void TutorialVideosController::open(const char* clip) {
    UIAudioManager::instanceUIAudioManager.call(&UIAudioManager::PlayUISFX, 1);
    if (panelToOpen.alive()) panelToOpen->setActive(true);
    gifAnim.call(&engine::Animator::setTrigger, std::string(clip));
}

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
    UIAudioManager::instanceUIAudioManager.call(&UIAudioManager::PlayUISFX, 0);
    if (panelToOpen.alive()) panelToOpen->setActive(false);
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
