#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/input/Touch.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Behaviour;
class Engine;
class RenderSystem;

// Presses on the UI and its drawing.
//
// input(), after the input system: each pointer press goes to what lies topmost under it (see UiLayout for
// the order). What can be hit: an active raycastTarget Image, and any Button, OnScreenButton,
// OnScreenAxisButton or Slider by its own rectangle. The press belongs to the nearest of those controls on
// the hit object or above it; an image with none above it swallows the press (a full-screen fader blocks). A
// Button clicks when the pointer is released over it again, while it is interactable and active; on-screen
// controls hold their virtual control until the pointer lifts. Scripted clicks press and release at the
// centre of the named object's rectangle, so whatever lies in front of it takes them. Then each clickable
// Button whose shortcut key went down this frame clicks.
// Only the topmost panel takes input: while a full-screen image holding controls is shown (the dead panel,
// the pause panel), presses and keys reach only controls inside it, not even one drawn above it.
// present(): registers the canvases with the renderer as one overlay.
class UiSystem : public System {
  public:
    static constexpr int kOverlayOrder = 100;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    const char* name() const override { return "ui"; }
    void input() override;
    void present() override;
    void sceneUnloading() override;

    // The control that a press at `p` (screen pixels, y up) would reach; empty when nothing takes it or the
    // press is swallowed.
    Handle<Behaviour> controlAt(Vec2 p, Vec2 screen) const;
    // Draws every canvas with `painter`, laid out for its size.
    void draw(Painter& painter) const;

  private:
    class CanvasOverlay : public Overlay {
      public:
        explicit CanvasOverlay(const UiSystem& ui) : ui_(ui) {}
        int overlayOrder() const override { return kOverlayOrder; }
        void drawOverlay(Painter& painter) override { ui_.draw(painter); }

      private:
        const UiSystem& ui_;
    };

    Handle<Behaviour> controlAt(const std::vector<UiLayout::Element>& elements, Vec2 p, Vec2 screen) const;
    void pointer(const PointerEvent& e, Vec2 screen);
    void release(Handle<Behaviour>& control, bool click, Vec2 p, Vec2 screen);
    void scriptedClick(const std::string& path, Vec2 screen);

    Engine& engine_;
    CanvasOverlay overlay_{*this};
    RenderSystem* render_ = nullptr;
    std::map<int64_t, Handle<Behaviour>> pressed_; // pointer -> the control it went down on
};

} // namespace engine
