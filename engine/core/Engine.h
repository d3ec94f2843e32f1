#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

// The frame loop. One frame, in this order:
//  1. input: devices update axes, buttons and actions; UI clicks are dispatched;
//  2. fixed steps: scaled time accumulates; per 0.02 s of it: physics-step behaviours, the world step and the
//     contact callbacks (pending first-frame calls run before the first step);
//  3. first-frame calls of behaviours created or enabled since;
//  4. frame behaviours (execution order, then creation order);
//  5. timed sequences resume;
//  6. animators advance and fire their events;
//  7. late behaviours, then camera, UI, render and audio;
//  8. destructions that are due take effect; then a requested scene load.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }

    template <class T> T* addSystem(std::unique_ptr<T> s) {
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T> T* system() const {
        for (const auto& s : systems_)
            if (auto* p = dynamic_cast<T*>(s.get())) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

    // Shared services by type (the store, the content library), owned by the engine.
    template <class T> void provide(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T> T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void frame(double realDelta);

    // A fault in content met during play (a scene or template that does not load). The programs stop on it.
    void fail(std::string message);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Called by the scene manager around a load.
    void beforeSceneUnload();
    void afterSceneLoad();

  private:
    World world_;
    SceneManager scenes_{*this};
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    double fixedAccumulator_ = 0;
    std::string failure_;
    bool quit_ = false;
};

} // namespace engine
