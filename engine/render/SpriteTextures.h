#pragma once
#include <map>
#include <string>

#include "engine/render/PlaceholderArt.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures for sprites on one renderer: a sprite's PNG from the sprites folder when there is one, and the
// white placeholder shapes that are tinted with the name's colour otherwise. Both are loaded once.
class SpriteTextures {
  public:
    static constexpr int kShapeSize = 128;
    // Texture pixels from each edge of a block shape that hold its rounded corner and rim; the rest
    // stretches.
    static constexpr float kShapeBorder = 36;

    SpriteTextures(SDL_Renderer* renderer, std::string spritesDir);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The PNG <spritesDir>/<name>.png, or nullptr. Names that could leave the folder are never looked up.
    SDL_Texture* png(const std::string& name);
    SDL_Texture* shape(PlaceholderShape s);

    static bool safeName(const std::string& name);

  private:
    SDL_Renderer* renderer_;
    std::string dir_;
    bool imageReady_ = false;
    std::map<std::string, SDL_Texture*, std::less<>> pngs_;
    std::map<PlaceholderShape, SDL_Texture*> shapes_;
};

} // namespace engine
