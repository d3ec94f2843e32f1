/*
 * Collects sprite names from the JSON files under a content root into one map from name to file.
 * Scenes and templates are walked recursively, with component fields looked up in the type
 * registry; controllers contribute just the frames of their states. Types must be registered
 * before the call, since fields of an unknown type are passed over silently.
 */
#include "engine/content/SpriteNames.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace {

using Names = std::map<std::string, std::string>;

void addValue(const Json& v, const std::string& file, Names& out) {
    // emplace leaves an existing entry alone, so a repeated name keeps the file that came first;
    // empty strings are not recorded.
    if (v.is_string() && !v.get<std::string>().empty()) out.emplace(v.get<std::string>(), file);
    if (v.is_array())
        for (const auto& e : v)
            addValue(e, file, out);
}

void addFields(const TypeInfo& type, const Json& fields, const std::string& file, Names& out) {
    if (!fields.is_object()) return;
    for (const auto& [key, value] : fields.items())
        if (const FieldInfo* f = type.field(key); f && f->namesSprite) addValue(value, file, out);
}

// Any object with a registered "type" is a component; any "set" maps "Path:Type" to fields of one.
void walk(const Json& j, const std::string& file, Names& out) {
    if (j.is_array()) {
        for (const auto& e : j)
            walk(e, file, out);
        return;
    }
    if (!j.is_object()) return;
    if (auto t = j.find("type"); t != j.end() && t->is_string())
        if (const TypeInfo* type = TypeRegistry::global().find(t->get<std::string>()))
            addFields(*type, j, file, out);
    if (auto sets = j.find("set"); sets != j.end() && sets->is_object())
        for (const auto& [key, fields] : sets->items()) {
            // The class follows the last colon: "Child/Path:Class" and ":Class" both give "Class".
            // A key without a colon holds object properties, not component fields.
            const auto colon = key.rfind(':');
            if (colon == std::string::npos) continue;
            if (const TypeInfo* type = TypeRegistry::global().find(key.substr(colon + 1)))
                addFields(*type, fields, file, out);
        }
    // Descends into the values already looked at too, which is how children and components at any
    // depth are reached.
    for (const auto& [key, value] : j.items())
        walk(value, file, out);
}

void walkFolder(const std::filesystem::path& dir, bool controllers, Names& out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const Json j = Json::parse(in, nullptr, false);
        if (j.is_discarded()) continue; // the loaders report malformed files
        // The path is relative to the parent of dir: content/scenes/a/b.json is recorded as
        // scenes/a/b.json.
        const std::string file = entry.path().lexically_relative(dir.parent_path()).generic_string();
        if (!controllers) {
            walk(j, file, out);
            continue;
        }
        if (auto states = j.find("states"); states != j.end() && states->is_object())
            for (const auto& [name, state] : states->items())
                if (state.is_object() && state.contains("frames")) addValue(state["frames"], file, out);
    }
}

} // namespace

std::map<std::string, std::string> SpriteNames::collect(const std::string& contentRoot) {
    Names out;
    const std::filesystem::path root(contentRoot);
    walkFolder(root / "scenes", false, out);
    walkFolder(root / "templates", false, out);
    walkFolder(root / "controllers", true, out);
    return out;
}

} // namespace engine
