/*
 * Moves image opacity by one frame's share of a fade. Callers hold the appear and disappear flags
 * and call in every frame; step never clears them.
 */
#include "game/core/presentation/PanelFade.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/ScreenFader.h"

namespace game::PanelFade {

float toward(engine::Image& image, float target, float speed) {
    image.color.a = engine::moveTowards(image.color.a, target, speed * engine::Time::deltaTime());
    return image.color.a;
}

void step(const Handle<engine::Image>& panel, bool appear, bool disappear, float speed) {
    if (!panel.alive()) return;
    if (appear) {
        panel->gameObject().setActive(true);
        toward(*panel, 1, speed);
    }
    // The alpha moves only if disappear is set, and the object is hidden once it reaches 0. With
    // neither flag set the panel is left untouched.
    if (disappear && toward(*panel, 0, speed) == 0) panel->gameObject().setActive(false);
}

void stepEach(const std::vector<Handle<engine::Image>>& images, std::initializer_list<bool> shown,
              float speed) {
    size_t i = 0;
    // Images beyond the end of the shown list are not stepped at all.
    for (bool on : shown) {
        if (i < images.size()) step(images[i], on, !on, speed);
        ++i;
    }
}

void screenStep(const Handle<engine::Image>& screen, bool& toBlack, bool& fromBlack, float speed) {
    ScreenFader::step(screen, speed, toBlack, fromBlack);
}

} // namespace game::PanelFade
