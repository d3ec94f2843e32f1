/*
 * Turns an action map JSON document into an InputActionAsset and refuses the whole document at the
 * first thing it does not know. load() checks the name and reads the file, parse() walks the maps,
 * and parseMap() and parseAction() fill one map or action each. An error message grows on its way
 * out: the action, the map and then the file are put in front of it. The asset is returned only
 * when complete, so a caller gets all the maps or null.
 */
#include "engine/input/InputActionAsset.h"

#include <initializer_list>

#include "engine/content/ContentLibrary.h"

namespace engine {

namespace {

constexpr const char* kGamepadPrefix = "<Gamepad>/";

// Stops at the first key outside the list and hands it back in `bad` for the message. The key
// "comment" is accepted at every level that is checked here, so content can carry notes.
bool onlyKeys(const Json& j, std::initializer_list<const char*> keys, std::string& bad) {
    for (const auto& [k, v] : j.items()) {
        bool known = k == "comment";
        for (const char* n : keys)
            known = known || k == n;
        if (!known) {
            bad = k;
            return false;
        }
    }
    return true;
}

// Returns false so that a parser can set the message and leave in one statement. `text` is taken
// by value, which lets a caller pass a string built from `why` itself.
bool failWith(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

bool nonEmptyString(const Json& j, const char* key) {
    return j.contains(key) && j[key].is_string() && !j[key].get<std::string>().empty();
}

bool parseAction(const Json& a, InputActionAsset::Action& out, std::string& why) {
    std::string bad;
    if (!a.is_object()) return failWith(why, "an action must be an object");
    if (!nonEmptyString(a, "name")) return failWith(why, "an action needs a \"name\"");
    out.name = a["name"].get<std::string>();
    const std::string where = "action \"" + out.name + "\": ";
    if (!onlyKeys(a, {"name", "type", "bindings"}, bad))
        return failWith(why, where + "unknown key \"" + bad + "\"");
    if (!a.contains("type") || a["type"] != "Button")
        return failWith(why, where + "\"type\" must be \"Button\"");
    if (!a.contains("bindings") || !a["bindings"].is_array())
        return failWith(why, where + "\"bindings\" must be a list");
    for (const auto& b : a["bindings"]) {
        // A binding that is not a string is dumped as JSON, so the error can still show what was
        // written; the number 5 appears as 5, without quotes.
        const std::string path = b.is_string() ? b.get<std::string>() : b.dump();
        std::optional<PadButton> button;
        // rfind with position 0 matches only at the start of the path. For "<Gamepad>/buttonEast"
        // the ten characters of the prefix are cut off and "buttonEast" is looked up.
        if (b.is_string() && path.rfind(kGamepadPrefix, 0) == 0)
            button = Gamepad::buttonFromName(
                std::string_view(path).substr(std::char_traits<char>::length(kGamepadPrefix)));
        if (!button)
            return failWith(
                why,
                where + "unknown binding " + (b.is_string() ? "\"" + path + "\"" : path) +
                    " (known: <Gamepad>/buttonSouth, buttonEast, buttonWest, buttonNorth, rightShoulder)");
        out.bindings.push_back(*button);
    }
    return true;
}

bool parseMap(const Json& m, InputActionAsset::Map& out, std::string& why) {
    std::string bad;
    if (!m.is_object() || !nonEmptyString(m, "name")) return failWith(why, "a map needs a \"name\"");
    out.name = m["name"].get<std::string>();
    const std::string where = "map \"" + out.name + "\": ";
    if (!onlyKeys(m, {"name", "actions"}, bad)) return failWith(why, where + "unknown key \"" + bad + "\"");
    if (!m.contains("actions") || !m["actions"].is_array())
        return failWith(why, where + "\"actions\" must be a list");
    for (const auto& a : m["actions"]) {
        InputActionAsset::Action action;
        if (!parseAction(a, action, why)) return failWith(why, where + why);
        // Checked before the action is added, so names stay unique within a map and the first
        // match in Map::action() is the only one.
        if (out.action(action.name))
            return failWith(why, where + "action \"" + action.name + "\" is declared twice");
        out.actions.push_back(std::move(action));
    }
    return true;
}

} // namespace

// The result points into `actions`, so it must not be kept after that vector changes or the map is
// gone. Null means there is no such action.
const InputActionAsset::Action* InputActionAsset::Map::action(const std::string& n) const {
    for (const auto& a : actions)
        if (a.name == n) return &a;
    return nullptr;
}

const InputActionAsset::Map* InputActionAsset::map(const std::string& n) const {
    for (const auto& m : maps_)
        if (m.name == n) return &m;
    return nullptr;
}

std::shared_ptr<InputActionAsset> InputActionAsset::parse(const Json& doc, const std::string& file,
                                                          std::string& error) {
    auto asset = std::make_shared<InputActionAsset>();
    asset->file_ = file;
    std::string why, bad;
    // The nullptr returned here converts to an empty shared_ptr, which drops the partly filled
    // asset.
    auto fail = [&](const std::string& w) {
        error = file + ": " + w;
        return nullptr;
    };
    if (!doc.is_object()) return fail("expected an object with \"maps\"");
    if (!onlyKeys(doc, {"name", "maps"}, bad)) return fail("unknown key \"" + bad + "\"");
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) return fail("\"name\" must be a string");
        asset->name_ = doc["name"].get<std::string>();
    }
    if (!doc.contains("maps") || !doc["maps"].is_array()) return fail("\"maps\" must be a list");
    for (const auto& m : doc["maps"]) {
        Map map;
        if (!parseMap(m, map, why)) return fail(why);
        if (asset->map(map.name)) return fail("map \"" + map.name + "\" is declared twice");
        asset->maps_.push_back(std::move(map));
    }
    return asset;
}

std::shared_ptr<InputActionAsset> InputActionAsset::load(const std::string& contentDir,
                                                         const std::string& name, std::string& error) {
    // A content name, never a path out of the content folder.
    const bool safe = ContentLibrary::isContentName(name) && name.find('/') == std::string::npos;
    if (!safe) {
        error = "action map name " + shortDump(name) + " is not a content name";
        return nullptr;
    }
    const std::string path = contentDir + "/input/" + name + ".json";
    auto doc = ContentLibrary::readJson(path, error);
    if (!doc) return nullptr;
    auto asset = parse(*doc, path, error);
    // "name" is optional in the file. When it is missing or empty, the asset takes the name it was
    // loaded by; parse() called directly leaves it empty.
    if (asset && asset->name_.empty()) asset->name_ = name;
    return asset;
}

} // namespace engine
