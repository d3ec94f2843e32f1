/*
 * Keeps the lists of animators and sprites, steps the animators, hands out sprites in draw order,
 * and loads the sorting layers and controllers from content. Components enter through add();
 * animators are kept in creation order, and those added during a step wait in arriving_ until the
 * loop is over. Dead handles are skipped where the lists are walked and erased at the start of
 * animate() when prune_ is set.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"

namespace engine {

AnimSystem* AnimSystem::find() {
    Engine* e = Engine::current();
    return e ? e->system<AnimSystem>() : nullptr;
}

void AnimSystem::animate(float dt) {
    // Erasing happens before the loop, never inside it, so an animator that dies during a step
    // stays in the list as a dead handle.
    if (prune_) {
        prune_ = false;
        std::erase_if(animators_, [](const Handle<Animator>& a) { return !a.alive(); });
        std::erase_if(sprites_, [](const Handle<SpriteRenderer>& s) { return !s.alive(); });
    }
    stepping_ = true;
    // Events may create animators: they wait in arriving_, so this list does not move under the loop.
    for (const auto& a : animators_)
        if (a.alive()) a->step(dt);
    stepping_ = false;
    // Newcomers are merged after the loop and so get their first step on the next call. The
    // clear() is there because a moved-from vector has no guaranteed contents.
    auto arrived = std::move(arriving_);
    arriving_.clear();
    for (auto& a : arrived)
        insert(std::move(a));
}

void AnimSystem::add(Animator& a) {
    auto h = a.self<Animator>();
    if (stepping_)
        arriving_.push_back(std::move(h));
    else
        insert(std::move(h));
}

void AnimSystem::insert(Handle<Animator> a) {
    // Finds the place by creation order, so the stepping order does not depend on when add() was
    // called.
    auto pos = std::upper_bound(animators_.begin(), animators_.end(), a, [](const auto& x, const auto& y) {
        return x->creationOrder() < y->creationOrder();
    });
    animators_.insert(pos, std::move(a));
}

void AnimSystem::add(SpriteRenderer& s) {
    sprites_.push_back(s.self<SpriteRenderer>());
}

std::vector<Handle<SpriteRenderer>> AnimSystem::sprites() const {
    std::vector<Handle<SpriteRenderer>> out;
    out.reserve(sprites_.size());
    for (const auto& s : sprites_)
        if (s.alive() && s->isActiveAndEnabled()) out.push_back(s);
    // The layer decides first, then the order within it. std::sort is not stable, so creation
    // order as the last key keeps sprites that tie on both from swapping places between calls.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->sortingLayerIndex() != b->sortingLayerIndex())
            return a->sortingLayerIndex() < b->sortingLayerIndex();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

// ---- sorting layers -------------------------------------------------------------------------------------

bool AnimSystem::loadSortingLayers(const std::string& path, std::string& error) {
    std::error_code ec;
    // Content without this file is valid and gets the single layer "Default".
    if (!std::filesystem::exists(path, ec)) {
        layers_ = {"Default"};
        return true;
    }
    auto doc = ContentLibrary::readJson(path, error);
    if (!doc) return false;
    const Json* list = doc->is_object() && doc->contains("layers") ? &(*doc)["layers"] : nullptr;
    // The size test refuses any key beside "layers".
    if (!list || !list->is_array() || doc->size() != 1) {
        error = path + ": expected {\"layers\": [sorting layer names, back to front]}";
        return false;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& n = (*list)[i];
        const std::string where = path + ": layer " + std::to_string(i + 1) + ": ";
        if (!n.is_string() || n.get<std::string>().empty()) {
            error = where + "expected a name";
            return false;
        }
        if (std::find(names.begin(), names.end(), n.get<std::string>()) != names.end()) {
            error = where + "\"" + n.get<std::string>() + "\" is listed twice";
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        error = path + ": the layers must include \"Default\"";
        return false;
    }
    // Replaced only after every check has passed, so a faulty file leaves the previous layers in
    // place.
    layers_ = std::move(names);
    return true;
}

// The index is the layer's place in the file, back to front, which is what sprites() sorts by; -1
// for an unknown name.
int AnimSystem::sortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string AnimSystem::sortingLayerList() const {
    std::string all;
    for (const auto& n : layers_)
        all += (all.empty() ? "" : ", ") + n;
    return all;
}

// ---- controllers ----------------------------------------------------------------------------------------

std::shared_ptr<const AnimController> AnimSystem::controller(const std::string& name, std::string& error) {
    // Failures are kept as well as successes, so each name is looked up on disk at most once and a
    // repeated request gets the same message again.
    if (auto it = controllers_.find(name); it != controllers_.end()) {
        error = it->second.error;
        return it->second.controller;
    }
    Loaded l;
    const ContentLibrary* lib = Engine::current() ? Engine::current()->service<ContentLibrary>() : nullptr;
    const bool safeName = ContentLibrary::isContentName(name);
    std::error_code ec;
    // Only builds text; the disk is not touched until the name has passed the check below.
    const std::string path = lib ? lib->root() + "/controllers/" + name + ".json" : std::string();
    if (!safeName) {
        l.error = "animation controller name " + shortDump(name) + " is not a content name";
    } else if (!lib) {
        l.error = "no content library to read animation controller \"" + name + "\" from";
    } else if (!std::filesystem::exists(path, ec)) {
        l.error = "no animation controller \"" + name + "\" (" + path + ")";
    } else if (auto doc = ContentLibrary::readJson(path, l.error)) {
        l.controller = AnimController::parse(*doc, path, l.error);
    }
    error = l.error;
    // The pointer is copied out first because the next line moves l into the cache.
    auto c = l.controller;
    controllers_.emplace(name, std::move(l));
    return c;
}

} // namespace engine
