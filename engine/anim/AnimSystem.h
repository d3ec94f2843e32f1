#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class SpriteRenderer;

// Advances the animators (frame phase 6) and keeps the lists the renderer draws from.
// Animators and sprite renderers join when they are created (awake); removed ones drop out by themselves.
class AnimSystem : public System {
  public:
    // The anim system of the running engine, or nullptr.
    static AnimSystem* find();

    const char* name() const override { return "anim"; }
    // Steps every animator that is active and enabled, in creation order, by dt (Time::deltaTime()).
    // Animators created during the step start on the next one.
    void animate(float dt) override;

    // ---- for the renderer ----
    // The sprite renderers to draw this frame: enabled, on active objects, with their object alive, in draw
    // order (back to front): sorting layer index, then sortingOrder, then creation order. Stable from frame
    // to frame. Read it in present(); the handles stay readable after the frame.
    std::vector<Handle<SpriteRenderer>> sprites() const;

    // ---- sorting layers, back to front ----
    // content/sorting.json: {"layers": ["Background", "Default", ...]}, which must list "Default". Without
    // the file there is one layer, "Default". False with a message naming the file on a fault.
    bool loadSortingLayers(const std::string& path, std::string& error);
    void setSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    const std::vector<std::string>& sortingLayers() const { return layers_; }
    int sortingLayerIndex(std::string_view name) const; // -1 when unknown
    std::string sortingLayerList() const;               // "Background, Default, ..." for messages

    // ---- controllers ----
    // content/controllers/<name>.json under the ContentLibrary service's root, parsed once and shared.
    // nullptr and a message naming the file and the entry on a fault (remembered too).
    std::shared_ptr<const AnimController> controller(const std::string& name, std::string& error);

    // Live animators in creation order (tools and tests).
    const std::vector<Handle<Animator>>& animators() const { return animators_; }

    // Used by Animator and SpriteRenderer when they are created, and when they are destroyed: the lists drop
    // removed ones at the next step, and are not searched for them in between.
    void add(Animator& a);
    void add(SpriteRenderer& s);
    void removed() { prune_ = true; }

  private:
    struct Loaded {
        std::shared_ptr<const AnimController> controller;
        std::string error;
    };
    void insert(Handle<Animator> a);

    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<Animator>> arriving_; // created while stepping
    std::vector<Handle<SpriteRenderer>> sprites_;
    std::map<std::string, Loaded, std::less<>> controllers_;
    std::vector<std::string> layers_{"Default"};
    bool stepping_ = false;
    bool prune_ = false;
};

} // namespace engine
