#pragma once
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Copies of textures scaled once to the whole-pixel size they are drawn at. A software renderer scales a
// blended texture through scratch surfaces on every draw; a copy of the drawn size is a plain blit. Copies
// not drawn in a frame are dropped at its end, so a sprite that keeps changing size costs one scaling a
// frame, as before, and nothing piles up.
class ScaledTextures {
  public:
    explicit ScaledTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledTextures();
    ScaledTextures(const ScaledTextures&) = delete;
    ScaledTextures& operator=(const ScaledTextures&) = delete;

    // `source` at w x h pixels, blended as it is; `source` itself when it has that size or cannot be copied.
    // The source must outlive the copy (the sprite textures live as long as their painter).
    SDL_Texture* at(SDL_Texture* source, int w, int h);
    void endFrame();

    // Copies larger than this cost more memory than the blits save.
    static constexpr long kMaxPixels = 4096L * 2048L;

  private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool used = true;
    };
    SDL_Texture* make(SDL_Texture* source, int w, int h) const;

    SDL_Renderer* renderer_;
    std::map<std::tuple<SDL_Texture*, int, int>, Copy> copies_;
};

} // namespace engine
