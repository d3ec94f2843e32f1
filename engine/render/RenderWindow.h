#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SdlPainter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

// The game's window: resizable, drawn with an accelerated renderer in step with the display.
// F11 or Alt+Enter toggles full screen. The keys are watched, not taken from the event queue, so the input
// system still sees every event it pumps.
class RenderWindow {
  public:
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // nullptr with a one-line reason when there is no display to open it on.
    static std::unique_ptr<RenderWindow> open(const std::string& title, int width, int height,
                                              std::string spritesDir, std::string& error);

    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // Applies a pending full-screen toggle, draws one frame with `draw` and shows it.
    void present(const std::function<void(SdlPainter&)>& draw);
    SDL_Window* window() const { return window_; }

  private:
    RenderWindow() = default;
    static int watch(void* self, SDL_Event* e);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::atomic<bool> toggleRequested_{false};
    bool fullscreen_ = false;
    bool videoReady_ = false;
    bool watching_ = false;
};

} // namespace engine
