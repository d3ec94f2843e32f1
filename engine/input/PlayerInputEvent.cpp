#include "engine/input/PlayerInputEvent.h"

#include "engine/input/PlayerInput.h"

namespace engine {

namespace {

// The PlayerInput whose event list holds the event of `b` (an object may carry more than one).
PlayerInput* ownerOf(Object& o, const std::shared_ptr<PlayerInputEvent::Binding>& b) {
    for (auto& p : o.getComponents<PlayerInput>())
        for (const auto& x : p->events)
            if (x.binding == b) return p.get();
    return nullptr;
}

} // namespace

void Codec<PlayerInputEvent>::load(PlayerInputEvent& v, const Json& j, LoadContext& c) {
    v = PlayerInputEvent{};
    if (!j.is_object()) return c.fail("expected {\"action\", \"target\", \"method\"}");
    for (const auto& [k, val] : j.items())
        if (k != "action" && k != "target" && k != "method")
            return c.fail("unknown key \"" + k + "\" in an action event");
    for (const char* k : {"action", "target", "method"})
        if (!j.contains(k) || !j[k].is_string() || j[k].get<std::string>().empty())
            return c.fail(std::string("an action event needs \"") + k + "\"");
    v.action = j["action"].get<std::string>();
    v.method = j["method"].get<std::string>();
    // Once the whole file is built: the action must be in the component's map...
    c.resolveObject(".", [b = v.binding, action = v.action](Object& self) -> std::string {
        PlayerInput* p = ownerOf(self, b);
        if (!p) return {}; // replaced by a later override of the list
        std::string error;
        const InputActionAsset::Map* map = p->resolveMap(error);
        if (!map) return error;
        if (!map->action(action))
            return "unknown action \"" + action + "\" in map \"" + p->defaultMap + "\" of " + p->actions;
        return {};
    });
    // ...and the method must exist on the target and take an action context.
    c.resolveObject(j["target"].get<std::string>(),
                    [b = v.binding, method = v.method](Object& target) -> std::string {
                        b->target = target.handle();
                        if (std::string error = b->bound.bind(target, method); !error.empty()) return error;
                        if (b->bound.arg() != ArgKind::Action) {
                            const std::string kind = argKindName(b->bound.arg());
                            b->bound.reset();
                            return "method \"" + method + "\" takes " + kind + ", not an action context";
                        }
                        return {};
                    });
}

Json Codec<PlayerInputEvent>::dump(const PlayerInputEvent& v) {
    return {{"action", v.action},
            {"target", Codec<Handle<Object>>::dump(v.binding->target)},
            {"method", v.method}};
}

} // namespace engine
