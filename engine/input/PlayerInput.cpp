/*
 * Turns gamepad buttons into calls on the handlers listed in the scene. resolveMap finds the
 * action map through the input system and keeps it, enabling and disabling join and leave the list
 * that system walks, and process compares the pad with a pressed flag for each action and delivers
 * the changes. Until a map is resolved, process does nothing.
 */
#include "engine/input/PlayerInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

ENGINE_REGISTER(PlayerInput)

void PlayerInput::reflect(Reflector<PlayerInput>& r) {
    r.field("actions", &PlayerInput::actions)
        .required()
        .field("defaultMap", &PlayerInput::defaultMap)
        .field("events", &PlayerInput::events);
}

const InputActionAsset::Map* PlayerInput::resolveMap(std::string& error) {
    // Only success is kept: after an error the next call looks everything up again.
    if (map_) return map_;
    Engine* eng = Engine::current();
    InputSystem* in = eng ? eng->system<InputSystem>() : nullptr;
    if (!in) {
        error = "there is no input system to read the actions \"" + actions + "\"";
        return nullptr;
    }
    auto asset = in->actionAsset(actions, error);
    if (!asset) return nullptr;
    const InputActionAsset::Map* m = asset->map(defaultMap);
    if (!m) {
        error = asset->file() + " has no map \"" + defaultMap + "\"";
        return nullptr;
    }
    // Holding the asset keeps the map it handed out alive for map_. The flags in active_ share
    // their indices with the map's actions.
    asset_ = std::move(asset);
    map_ = m;
    active_.assign(map_->actions.size(), false);
    return map_;
}

void PlayerInput::awake() {
    // The loader has checked every event; this catches a component with no events, or one built in code.
    std::string error;
    if (!resolveMap(error))
        if (Engine* eng = Engine::current()) {
            const std::string& scene = eng->scenes().activeSceneName();
            eng->fail((scene.empty() ? "" : "scene \"" + scene + "\": ") + "object \"" + gameObject().path() +
                      "\": PlayerInput: " + error);
        }
}

void PlayerInput::onEnable() {
    if (Engine* eng = Engine::current())
        if (auto* in = eng->system<InputSystem>()) in->addPlayerInput(self<PlayerInput>());
}

void PlayerInput::onDisable() {
    if (Engine* eng = Engine::current())
        if (auto* in = eng->system<InputSystem>()) in->removePlayerInput(this);
    // A press still held when enabled again has to be released and pressed anew.
    active_.assign(active_.size(), false);
}

void PlayerInput::releaseReferences() {
    events.clear();
    Behaviour::releaseReferences();
}

void PlayerInput::deliver(const std::string& action, ActionContext::Phase phase, float value) {
    ActionContext ctx;
    ctx.phase = phase;
    ctx.action = action;
    ctx.value = value;
    const std::vector<PlayerInputEvent> list = events; // a handler may change it
    for (const auto& e : list)
        if (e.action == action) e.binding->bound.invoke(ctx);
}

void PlayerInput::process(const Gamepad& pad) {
    if (!map_) return;
    using P = ActionContext::Phase;
    // Enabled state is tested before each action because a handler may disable this component,
    // which ends the walk.
    for (size_t i = 0; i < map_->actions.size() && isActiveAndEnabled(); ++i) {
        const auto& a = map_->actions[i];
        bool held = false, tapped = false;
        for (PadButton b : a.bindings) {
            held = held || pad.button(b);
            // Catches a button pressed and released between two frames, which no longer reads as
            // held.
            tapped = tapped || pad.buttonDown(b);
        }
        // The action is pressed while any of its bindings is held.
        if (active_[i] && !held) {
            // With two bindings held, letting go of one changes nothing; only the last release
            // gets here.
            active_[i] = false;
            deliver(a.name, P::Canceled, 0);
        } else if (!active_[i] && (held || tapped)) {
            // Stored before the handlers run, so if one disables the component, the clearing in
            // onDisable is not overwritten. For a tap the flag stays false and all three phases go
            // out now.
            active_[i] = held;
            deliver(a.name, P::Started, 1);
            deliver(a.name, P::Performed, 1);
            if (!held) deliver(a.name, P::Canceled, 0); // pressed and released within the frame
        }
    }
}

} // namespace engine
