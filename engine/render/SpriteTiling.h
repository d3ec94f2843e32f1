#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// Sprites that repeat instead of stretching, such as ground: content/sprites/tiles.json maps a sprite name
// to {"tile": [width, height]} in world units and optionally "fill", the sprite of the rows below the first
// (grass on the top row, earth under it).
class SpriteTiling {
  public:
    struct Tile {
        float width = 1, height = 1;
        std::string fill;
    };

    // Reads <spritesDir>/tiles.json when there is one; each fault becomes one line of `errors`.
    void load(const std::string& spritesDir, std::vector<std::string>& errors);
    // The tiling of a sprite, or nullptr when it stretches.
    const Tile* find(const std::string& sprite) const;
    const std::map<std::string, Tile, std::less<>>& all() const { return tiles_; }

  private:
    std::map<std::string, Tile, std::less<>> tiles_;
};

} // namespace engine
