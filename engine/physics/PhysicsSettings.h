#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

// Gravity and the layer collision matrix, from content/physics.json:
//   {"gravity": [0, -9.81], "ignoredLayerPairs": [["Enemy", "Enemy"], ["Pickup", "Enemy"]]}
// Layers go by their names in layers.json. Every pair of layers not listed collides (triggers included).
struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};
    std::array<uint32_t, 32> layerMasks; // bit j of entry i: layer i collides with layer j

    PhysicsSettings() { layerMasks.fill(0xffffffffu); }
    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);

    // False with a message naming the file and the entry at fault.
    static bool parse(const Json& doc, const std::string& file, PhysicsSettings& out, std::string& error);
    // A missing file gives the defaults.
    static bool load(const std::string& path, PhysicsSettings& out, std::string& error);
};

} // namespace engine
