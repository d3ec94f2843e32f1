/*
 * Finds, reads and caches the data files below one root folder. open() fills the build list and
 * the layer names. Scenes are read again at each load and handed to a SceneBuilder, while
 * templates are parsed once and stay in templates_, from which both builders and prefabs draw.
 * Failures come back as false, null or an empty value with a message in `error`.
 */
#include "engine/content/ContentLibrary.h"

#include <cstdlib>
#include <filesystem>

#include "engine/content/SceneBuilder.h"
#include "engine/content/TemplatePrefab.h"
#include "engine/core/DataFile.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

ContentLibrary::ContentLibrary(std::string root) : root_(std::move(root)) {}

std::string ContentLibrary::defaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BRANNOK_CONTENT_DIR"); env && *env) return env;
    return BRANNOK_DEFAULT_CONTENT_DIR;
}

std::optional<Json> ContentLibrary::readJson(const std::string& path, std::string& error) {
    std::string text, why;
    std::optional<Json> j;
    // Parsing is tried only after a successful read, so `why` holds the reason of whichever step
    // failed.
    if (readDataFile(path, text, why)) j = parseDataJson(text, why);
    if (!j) error = path + ": " + why;
    return j;
}

// A name from content that becomes part of a path must stay a name under its folder.
bool ContentLibrary::isContentName(const std::string& name) {
    constexpr size_t kMaxPart = 200; // file systems refuse names past 255 bytes
    // A zero byte would end the path early once it is passed to the system as a C string.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Runs while start <= size, so a trailing slash is seen as an empty last part: "ui/" is
    // refused, while "ui/menu" passes with its two parts.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == ".." || part.size() > kMaxPart) return false;
        start = end + 1;
    }
    return true;
}

bool ContentLibrary::open(std::string& error) {
    const std::string buildPath = root_ + "/build.json";
    auto build = readJson(buildPath, error);
    if (!build) return false;
    // The object test comes first because looking up a key in another type throws. A missing
    // "scenes" yields null, which then fails as not being an array.
    if (!build->is_object() || !(*build)["scenes"].is_array()) {
        error = buildPath + ": expected {\"scenes\": [names by build index]}";
        return false;
    }
    // The old list is dropped only once the new file has the right shape. From here its size is
    // also the index of the scene being read, which the message uses.
    build_.clear();
    for (const auto& s : (*build)["scenes"]) {
        if (!s.is_string() || !isContentName(s.get<std::string>())) {
            error = buildPath + ": scene " + std::to_string(build_.size()) +
                    ": expected the name of a file under scenes/, got " + shortDump(s);
            return false;
        }
        build_.push_back(s.get<std::string>());
    }
    const std::string layersPath = root_ + "/layers.json";
    std::error_code ec;
    // The file is optional: without it the layer names stay as they are.
    if (fs::exists(layersPath, ec)) {
        auto layers = readJson(layersPath, error);
        if (!layers) return false;
        if (!layers->is_object()) {
            error = layersPath + ": expected {\"Layer Name\": index}";
            return false;
        }
        // Cleared after the shape check, so a malformed file changes no layer. A bad index further
        // down stops the loop with the entries before it already set.
        Layers::reset();
        for (const auto& [name, idx] : layers->items()) {
            if (!idx.is_number_integer() || idx.get<int>() < 0 || idx.get<int>() >= Layers::count) {
                error = layersPath + ": layer \"" + name + "\": expected an index from 0 to 31";
                return false;
            }
            Layers::set(idx.get<int>(), name);
        }
    }
    return true;
}

int ContentLibrary::buildIndexOf(const std::string& name) const {
    // A name listed twice gives its lower index.
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string ContentLibrary::sceneNameAt(int index) const {
    // An index outside the list gives an empty name, so callers may pass -1 from buildIndexOf().
    return index >= 0 && index < sceneCount() ? build_[static_cast<size_t>(index)] : std::string();
}

std::string ContentLibrary::scenePath(const std::string& name) const {
    return root_ + "/scenes/" + name + ".json";
}
std::string ContentLibrary::templatePath(const std::string& name) const {
    return root_ + "/templates/" + name + ".json";
}

bool ContentLibrary::loadScene(const std::string& name, World& world, std::string& error) {
    return loadSceneFile(scenePath(name), world, error);
}

// Root objects are built as the file is read; a read that fails drops them.
bool ContentLibrary::loadSceneFile(const std::string& path, World& world, std::string& error) {
    std::string text, why;
    if (!readDataFile(path, text, why)) {
        error = path + ": " + why;
        return false;
    }
    SceneBuilder builder(*this, world, path);
    // Each element of "objects" is built as soon as it has been parsed, before the rest of the
    // file is known to be good. The builder must therefore be able to take everything back.
    JsonReader reader("objects", [&](const Json& o) { builder.addRoot(o); });
    auto doc = reader.read(text, why);
    if (!doc || reader.listRepeated()) builder.abandon();
    if (!doc) {
        error = path + ": " + why;
        return false;
    }
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        error = path + ": expected {\"objects\": [...]}";
        return false;
    }
    // Built from the earlier of two lists: the later one is the scene.
    if (reader.listRepeated()) return SceneBuilder(*this, world, path).buildScene(*doc, error);
    // The objects exist by now; what remains is the file's other keys, the references and the
    // required fields.
    return builder.finishScene(*doc, error);
}

const Json* ContentLibrary::templateJson(const std::string& name, std::string& error) {
    // Cached names skip the check below, as only names that passed it are ever stored.
    if (auto it = templates_.find(name); it != templates_.end()) return &it->second;
    if (!isContentName(name)) {
        error = "template name " + shortDump(name) + " is not a content name";
        return nullptr;
    }
    const std::string path = templatePath(name);
    std::error_code ec;
    // Tested apart from reading, so that a misspelt name is reported as a missing template.
    if (!fs::exists(path, ec)) {
        error = "no template \"" + name + "\" (" + path + ")";
        return nullptr;
    }
    auto j = readJson(path, error);
    if (!j) return nullptr;
    if (!j->is_object()) {
        error = path + ": expected an object";
        return nullptr;
    }
    // Map entries do not move when others are added, so this pointer stays good while nested
    // templates are loaded during a build. Failures are not stored, so the next call reads the
    // file again.
    return &templates_.emplace(name, std::move(*j)).first->second;
}

Prefab ContentLibrary::prefab(const std::string& name, std::string& error) {
    // The template is parsed first, so a name that cannot be loaded leaves no entry in prefabs_.
    if (!templateJson(name, error)) return {};
    auto& p = prefabs_[name];
    // The library owns its prefabs, so a strong pointer back would keep both alive for ever. The
    // weak one needs the library itself to be held by a shared_ptr.
    if (!p) p = std::make_shared<TemplatePrefab>(weak_from_this(), name);
    return Prefab{name, p};
}

std::vector<std::string> ContentLibrary::templateNames() const {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path dir = root_ + "/templates";
    // An error ends the walk without a message, so a missing folder gives an empty list.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        auto rel = fs::relative(it->path(), dir, ec).replace_extension("");
        // Forward slashes on every platform, as templateJson() expects: ui/button.json is listed
        // as "ui/button".
        out.push_back(rel.generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine
