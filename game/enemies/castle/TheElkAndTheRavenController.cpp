/*
 * Publishes itself in start so that the cut scene can reach its two flags, then on every frame
 * passes those flags to the shared fade step together with the pictures. It keeps no timing of its
 * own: a picture's flag stays as it was last set from outside.
 */
#include "game/enemies/castle/TheElkAndTheRavenController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/PanelFade.h"

namespace game {

ENGINE_REGISTER(TheElkAndTheRavenController)

void TheElkAndTheRavenController::start() {
    instanceTheElkTheRaven = self<TheElkAndTheRavenController>();
}

void TheElkAndTheRavenController::update() {
    PanelFade::stepEach(imagesToActivate, {image0TheElkTheRavenAppear, image1TheElkTheRavenAppear},
                        fadeSpeed);
}

void TheElkAndTheRavenController::reflect(engine::Reflector<TheElkAndTheRavenController>& r) {
    using C = TheElkAndTheRavenController;
    r.field("imagesToActivate", &C::imagesToActivate)
        .field("fadeSpeed", &C::fadeSpeed)
        .field("image0TheElkTheRavenAppear", &C::image0TheElkTheRavenAppear)
        .field("image1TheElkTheRavenAppear", &C::image1TheElkTheRavenAppear);
}

} // namespace game
