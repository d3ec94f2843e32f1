/*
 * Counts recorded calls by exact text, so "hit(5)" and "hit(6)" are counted apart, and binds the
 * event methods under their own names for reflection.
 */
#include "EventCounter.h"

#include <algorithm>

ENGINE_REGISTER(EventCounter)

int EventCounter::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void EventCounter::reflect(engine::Reflector<EventCounter>& r) {
    r.method("swing", &EventCounter::swing)
        .method("hit", &EventCounter::hit)
        .method("note", &EventCounter::note)
        .method("begin", &EventCounter::begin)
        .method("tick", &EventCounter::tick);
}
