#pragma once
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlPainter;

// A frame drawn in memory by SDL's software renderer, no display needed: screenshots, and the drawing
// benchmarks, which keep one to draw many frames (its painter keeps its sprite textures between them).
class OffscreenFrame {
  public:
    // nullptr with a one-line reason when SDL cannot make the surface or its renderer.
    static std::unique_ptr<OffscreenFrame> create(int width, int height, std::string spritesDir,
                                                  std::string& error);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    SdlPainter& painter() { return *painter_; }
    // Ends a frame drawn through painter(): its pixels are then in surface().
    void finish();
    SDL_Surface* surface() const { return surface_; }

  private:
    OffscreenFrame() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

} // namespace engine
