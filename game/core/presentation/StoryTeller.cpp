/*
 * Fades a panel in while an object tagged "Brannok" is inside the trigger and out after it leaves.
 * The trigger callbacks only set the two flags, and update applies them through PanelFade::step.
 */
#include "game/core/presentation/StoryTeller.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/PanelFade.h"

namespace game {

ENGINE_REGISTER(StoryTeller)

void StoryTeller::start() {
    instanceStoryTeller = self<StoryTeller>();
}

void StoryTeller::update() {
    PanelFade::step(objectToActivate, shouldAppear, shouldNotAppear, fadeSpeed);
}

void StoryTeller::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    // The flags are always set as opposites, so leaving halfway through a fade in turns it round
    // from the current opacity. Neither is cleared when a fade ends, so step keeps applying the
    // last state.
    shouldAppear = true;
    shouldNotAppear = false;
}

void StoryTeller::onTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    shouldAppear = false;
    shouldNotAppear = true;
}

void StoryTeller::reflect(engine::Reflector<StoryTeller>& r) {
    r.field("objectToActivate", &StoryTeller::objectToActivate)
        .field("fadeSpeed", &StoryTeller::fadeSpeed)
        .field("shouldAppear", &StoryTeller::shouldAppear)
        .field("shouldNotAppear", &StoryTeller::shouldNotAppear);
}

} // namespace game
