#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class RenderWindow;

// Draws each frame: the main camera's background, the world's sprites by sorting layer, order and creation,
// the particle effects, then the overlays in ascending overlayOrder(). Before drawing it advances the camera
// rigs and the particle effects, with or without a window, so the runner's results do not depend on drawing.
class RenderSystem : public System {
  public:
    RenderSystem(RenderSettings settings, std::string contentDir);
    ~RenderSystem() override;

    const char* name() const override { return "render"; }
    void present() override;

    // Opens the game's window; false with a one-line reason when there is no display.
    bool openWindow(std::string& error);
    bool hasWindow() const { return window_ != nullptr; }
    void setFullscreen(bool on);

    // Overlays are drawn in ascending overlayOrder(), ties in the order they were added. An overlay must be
    // removed before it is destroyed.
    void addOverlay(Overlay* overlay);
    void removeOverlay(Overlay* overlay);

    // The whole frame onto any painter: the window's, or the offscreen one of a screenshot.
    void drawFrame(Painter& painter) const;
    // Draws the current frame offscreen with the software renderer and writes it as a PNG; no display needed.
    bool screenshot(const std::string& path, std::string& error) const;

    const RenderSettings& settings() const { return settings_; }
    std::string spritesDir() const;

  private:
    RenderSettings settings_;
    std::string contentDir_;
    std::unique_ptr<RenderWindow> window_;
    std::vector<Overlay*> overlays_;
};

} // namespace engine
