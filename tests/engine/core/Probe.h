#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

// Records its hooks as "name:hook" lines, so tests can assert on the order of the lifecycle.
class Probe : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Probe, engine::Behaviour)
  public:
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string label = "probe";
    int updates = 0;
    void note(const char* hook) { journal().push_back(label + ":" + hook); }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        note("update");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    static void reflect(engine::Reflector<Probe>& r) {
        r.field("label", &Probe::label).field("updates", &Probe::updates);
    }
};

// Runs before the default order within a phase.
class EarlyProbe : public Probe {
    ENGINE_BEHAVIOUR(EarlyProbe, Probe)
  public:
    static void reflect(engine::Reflector<EarlyProbe>& r) { r.order(-10); }
};
