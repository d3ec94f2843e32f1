/*
 * Turns the tiles.json of a sprites folder into a table from sprite name to tile size and fill,
 * which find() then looks up. load() empties the table first, so a reload never mixes old and new
 * entries. A faulty entry becomes a line in the error list and the next one is still read.
 */
#include "engine/render/SpriteTiling.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"

namespace engine {

void SpriteTiling::load(const std::string& spritesDir, std::vector<std::string>& errors) {
    tiles_.clear();
    if (spritesDir.empty()) return;
    const std::string path = spritesDir + "/tiles.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::ifstream in(path);
    const Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(path + ": not a JSON object of sprite names");
        return;
    }
    for (const auto& [name, entry] : j.items()) {
        if (name == "comment") continue;
        // value() throws on anything but an object, so other entries become null here and fail the
        // array check below.
        const auto size = entry.is_object() ? entry.value("tile", Json()) : Json();
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
            size[0].get<float>() <= 0 || size[1].get<float>() <= 0) {
            errors.push_back(path + ": \"" + name + "\" needs \"tile\": [width, height], both above 0");
            continue;
        }
        Tile t{size[0].get<float>(), size[1].get<float>(), {}};
        if (entry.contains("fill")) {
            if (!entry["fill"].is_string()) {
                errors.push_back(path + ": \"" + name + "\": \"fill\" must be a sprite name");
                // A bad fill drops the whole entry, and the sprite stretches.
                continue;
            }
            t.fill = entry["fill"].get<std::string>();
        }
        tiles_.emplace(name, std::move(t));
    }
}

// The pointer stays good until the next load(), which empties the table.
const SpriteTiling::Tile* SpriteTiling::find(const std::string& sprite) const {
    auto it = tiles_.find(sprite);
    return it == tiles_.end() ? nullptr : &it->second;
}

} // namespace engine
