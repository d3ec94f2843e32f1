#pragma once
#include <initializer_list>
#include <vector>

#include "game/GameTypes.h"

namespace game {

// Opacity steps shared by the screen fader and the notice, hint and story panels. Only the alpha changes,
// never the colour, and a step covers at most `speed` x the scaled frame time, so nothing moves at time scale
// 0.
namespace PanelFade {

// Moves the image's alpha toward `target`; returns the new alpha.
float toward(engine::Image& image, float target, float speed);

// The panels' step: appearing shows the panel's object and raises the alpha to 1; disappearing lowers it to 0
// and then hides the object.
void step(const Handle<engine::Image>& panel, bool appear, bool disappear, float speed);

// Image i of the list shows while shown[i] is set and fades out otherwise; a missing image is skipped.
void stepEach(const std::vector<Handle<engine::Image>>& images, std::initializer_list<bool> shown,
              float speed);

// The full-screen faders' step: the same as ScreenFader::step.
void screenStep(const Handle<engine::Image>& screen, bool& toBlack, bool& fromBlack, float speed);

} // namespace PanelFade

} // namespace game
