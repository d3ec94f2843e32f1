#include "engine/core/Engine.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    g_engine = this;
}

Engine::~Engine() {
    world_.clear();
    // One at a time, in installation order, so a system going away can still reach the later ones
    // (the UI takes its overlay off the renderer) and never sees a half-cleared list.
    while (!systems_.empty()) {
        auto s = std::move(systems_.front());
        systems_.erase(systems_.begin());
        s.reset();
    }
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::current() {
    return g_engine;
}

void Engine::fail(std::string message) {
    if (failure_.empty()) failure_ = std::move(message);
}

void Engine::frame(double realDelta) {
    Time::beginFrame(realDelta);

    for (auto& s : systems_)
        s->input();

    world_.runPendingStarts();
    fixedAccumulator_ += static_cast<double>(Time::unscaledDeltaTime()) * Time::timeScale();
    constexpr double step = Time::fixedDeltaTime;
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        Time::setInFixedStep(true);
        world_.runFixedUpdate();
        for (auto& s : systems_)
            s->physicsStep(Time::fixedDeltaTime);
        Time::setInFixedStep(false);
    }

    world_.runPendingStarts();
    world_.runUpdate();
    world_.resumeRoutines();
    for (auto& s : systems_)
        s->animate(Time::deltaTime());
    world_.runLateUpdate();
    for (auto& s : systems_)
        s->present();
    world_.flushDestroys();
    scenes_.applyPending();
}

void Engine::beforeSceneUnload() {
    for (auto& s : systems_)
        s->sceneUnloading();
}

void Engine::afterSceneLoad() {
    for (auto& s : systems_)
        s->sceneLoaded();
}

} // namespace engine
