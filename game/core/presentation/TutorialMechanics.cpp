/*
 * Shows a hint panel for as long as an object tagged "Brannok" is inside the trigger. Entering and
 * leaving set a pair of opposite flags, which update passes to PanelFade::step each frame.
 */
#include "game/core/presentation/TutorialMechanics.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/PanelFade.h"

namespace game {

ENGINE_REGISTER(TutorialMechanics)

void TutorialMechanics::update() {
    // Until the first entry both flags keep their default of false, so the panel stays as the
    // scene set it up.
    PanelFade::step(objectToActivate, shouldAppear, shouldNotAppear, fadeSpeed);
}

void TutorialMechanics::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    shouldAppear = true;
    shouldNotAppear = false;
}

void TutorialMechanics::onTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    // The panel is not hidden at once: at a fadeSpeed of 2 a fully visible one takes 0.5 s to
    // fade.
    shouldAppear = false;
    shouldNotAppear = true;
}

void TutorialMechanics::reflect(engine::Reflector<TutorialMechanics>& r) {
    r.field("objectToActivate", &TutorialMechanics::objectToActivate)
        .field("fadeSpeed", &TutorialMechanics::fadeSpeed)
        .field("shouldAppear", &TutorialMechanics::shouldAppear)
        .field("shouldNotAppear", &TutorialMechanics::shouldNotAppear);
}

} // namespace game
