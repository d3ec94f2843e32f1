#pragma once
#include <memory>
#include <string>

#include "engine/core/Codec.h"
#include "engine/input/BoundMethod.h"

namespace engine {

// One line of a PlayerInput's event list: an action of its map and the method it is delivered to.
// Content: {"action": "Jump", "target": "Hero", "method": "doJumpGamepad"}. The method must take an
// ActionContext; an unknown action or method is a load error.
struct PlayerInputEvent {
    // Filled in once the file's objects exist; shared so that the loader's late binding never writes into a
    // list that a later override of the field has replaced.
    struct Binding {
        Handle<Object> target;
        BoundMethod bound;
    };
    std::string action;
    std::string method;
    std::shared_ptr<Binding> binding = std::make_shared<Binding>();
};

template <> struct Codec<PlayerInputEvent> {
    static constexpr const char* name = "action event";
    static void load(PlayerInputEvent& v, const Json& j, LoadContext& c);
    static Json dump(const PlayerInputEvent& v);
};

} // namespace engine
