#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

// Receives animation events and writes each call as "method" or "method(arg)" to `calls`.
class EventCounter : public engine::Behaviour {
    ENGINE_BEHAVIOUR(EventCounter, engine::Behaviour)
  public:
    std::vector<std::string> calls;
    int count(const std::string& call) const;

    void swing() { calls.push_back("swing"); }
    void hit(int damage) { calls.push_back("hit(" + std::to_string(damage) + ")"); }
    void note(std::string text) { calls.push_back("note(" + text + ")"); }
    void begin() { calls.push_back("begin"); }
    void tick() { calls.push_back("tick"); }

    static void reflect(engine::Reflector<EventCounter>& r);
};
