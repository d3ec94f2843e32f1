/*
 * Reads gravity and the layer matrix from JSON and answers which layers collide. load deals with
 * the file, parse checks the document and fills a local copy, and setLayersCollide keeps the
 * matrix symmetric. The first fault ends parsing with a message, so the caller's settings are
 * replaced as a whole or left as they were.
 */
#include "engine/physics/PhysicsSettings.h"

#include <cmath>
#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Layers.h"

namespace engine {

namespace {
bool validLayer(int l) {
    return l >= 0 && l < Layers::count;
}
} // namespace

bool PhysicsSettings::layersCollide(int a, int b) const {
    // A layer out of range counts as colliding with everything.
    if (!validLayer(a) || !validLayer(b)) return true;
    return (layerMasks[a] >> b) & 1u;
}

void PhysicsSettings::setLayersCollide(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) return;
    if (collide) {
        // Both halves are written so that the order of the layers does not matter to
        // layersCollide: ignoring 3 and 5 clears bit 5 of entry 3 and bit 3 of entry 5.
        layerMasks[a] |= 1u << b;
        layerMasks[b] |= 1u << a;
    } else {
        layerMasks[a] &= ~(1u << b);
        layerMasks[b] &= ~(1u << a);
    }
}

bool PhysicsSettings::parse(const Json& doc, const std::string& file, PhysicsSettings& out,
                            std::string& error) {
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return false;
    };
    if (!doc.is_object())
        return fail("expected {\"gravity\": [x, y], \"ignoredLayerPairs\": [[layer, layer], ...]}");
    PhysicsSettings s;
    for (const auto& [key, value] : doc.items()) {
        if (key == "gravity") {
            const auto ok = [](const Json& n) {
                // The range is checked on the double, before the value is narrowed to float.
                return n.is_number() && std::fabs(n.get<double>()) <= DataLimits::kMaxCoordinate;
            };
            if (!value.is_array() || value.size() != 2 || !ok(value[0]) || !ok(value[1]))
                return fail("\"gravity\": expected [x, y] of at most 1e5 either way");
            s.gravity = {value[0].get<float>(), value[1].get<float>()};
        } else if (key == "ignoredLayerPairs") {
            if (!value.is_array())
                return fail("\"ignoredLayerPairs\": expected a list of [layer, layer] pairs");
            for (size_t i = 0; i < value.size(); ++i) {
                const Json& pair = value[i];
                const std::string where = "\"ignoredLayerPairs\" entry " + std::to_string(i);
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                    return fail(where + ": expected [layer name, layer name]");
                const int a = Layers::index(pair[0].get<std::string>());
                const int b = Layers::index(pair[1].get<std::string>());
                if (a < 0) return fail(where + ": unknown layer " + pair[0].dump());
                if (b < 0) return fail(where + ": unknown layer " + pair[1].dump());
                // Clearing a bit twice changes nothing, so a pair may be listed twice or in both
                // orders.
                s.setLayersCollide(a, b, false);
            }
        } else {
            return fail("unknown key \"" + key + "\" (expected \"gravity\" or \"ignoredLayerPairs\")");
        }
    }
    out = s;
    return true;
}

bool PhysicsSettings::load(const std::string& path, PhysicsSettings& out, std::string& error) {
    std::error_code ec;
    // With the error_code overload a failed lookup returns false instead of throwing, and goes the
    // same way as a missing file.
    if (!std::filesystem::exists(path, ec)) {
        out = PhysicsSettings{};
        return true;
    }
    auto doc = ContentLibrary::readJson(path, error);
    if (!doc) return false;
    return parse(*doc, path, out, error);
}

} // namespace engine
