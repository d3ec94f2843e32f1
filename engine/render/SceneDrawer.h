#pragma once
#include "engine/render/Painter.h"
#include "engine/render/WorldView.h"

namespace engine {

// Draws the world as the main camera sees it: its background, the sprites, then the particle effects.
class SceneDrawer {
  public:
    // The main camera's view (its shake included) on a screen of the given size.
    static WorldView view(int width, int height);
    static void draw(Painter& painter);
};

} // namespace engine
