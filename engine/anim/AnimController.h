#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimCurve.h"
#include "engine/core/Json.h"

namespace engine {

// A parsed animation controller file (content/controllers/<name>.json), shared by every animator that
// names it. Immutable once parsed; the per-animator state lives in Animator.
//
// File format (every key not listed is an error):
//   {
//     "entry": "Idle",
//     "parameters": {"attack1": "trigger", "isGrounded": "bool", "moveSpeed": {"type": "float", "default":
//     0}}, "states": {
//       "Idle":   {"length": 1, "loop": true, "frames": ["hero_idle_0", "hero_idle_1"], "fps": 4},
//       "Attack": {"length": 0.5, "events": [{"time": 0.2, "method": "attackHit"},
//                                            {"time": 0, "method": "PlaySFX", "arg": 3}]}
//     },
//     "transitions": [
//       {"from": "Any State", "to": "Attack", "conditions": [{"param": "attack1", "op": "if"}]},
//       {"from": "Attack", "to": "Idle", "exitTime": 1},
//       {"from": "Idle", "to": "Run", "conditions": [{"param": "moveSpeed", "op": "greater", "value": 0.1}],
//        "priority": 1}
//     ]
//   }
// Parameters: "trigger" | "bool" | "float" | "int", or {"type", "default"} (triggers take no default).
// States: "length" (seconds, > 0, required), "loop" (default false), "events" (time in 0..length seconds,
// "method" by name, optional "arg": an integer, a number or a string), "frames" (sprite names, shown at "fps"
// frames per second; required with frames) for the object's SpriteRenderer; "rotation" ([[time, degrees],
// ...]) and "position" ([[time, x, y], ...]) keyframes that move the object while the state plays, as
// offsets from its place in the scene (so one controller serves props placed anywhere), times increasing
// within 0..length.
// Transitions: "from" a state or "Any State"; "to" a state; "conditions" all of which must hold:
// "if" / "ifNot" on bools and triggers, "greater" / "less" / "equals" / "notEqual" with a "value" on ints
// and floats; "exitTime" (normalised clip time, 1 = the clip's end) that must have been reached as well;
// "priority" (higher is tested first; ties in file order); "canTransitionToSelf" (default false; on Any State
// transitions and those from a state into itself: entering the current state restarts it). A transition needs
// conditions, an exit time or both.
class AnimController {
  public:
    enum class ParamType { Trigger, Bool, Float, Int };
    enum class Op { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParamType type = ParamType::Bool;
        bool defaultBool = false;
        int defaultInt = 0;
        float defaultFloat = 0;
    };
    struct Event {
        float time = 0;
        std::string method;
        std::optional<Json> arg; // an integer, a number or a string, checked against the method when bound
        int id = 0;              // index into the controller's flat event list
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<Event> events; // by time, then file order
        std::vector<std::string> frames;
        float fps = 0;
        AnimCurve rotation;           // degrees, in x
        AnimCurve position;           // metres
        std::vector<int> transitions; // candidates from this state and Any State, in test order
    };
    struct Condition {
        int param = 0;
        Op op = Op::If;
        float value = 0;
        int intValue = 0;
    };
    struct Transition {
        int from = -1; // -1 = Any State
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        int priority = 0;
        bool canTransitionToSelf = false;
    };

    static constexpr std::string_view anyState = "Any State";

    // Parses and checks a controller; nullptr and a message naming `file` and the entry on a fault.
    static std::shared_ptr<const AnimController> parse(const Json& doc, const std::string& file,
                                                       std::string& error);

    const std::string& file() const { return file_; }
    int entry() const { return entry_; }
    const std::vector<Parameter>& parameters() const { return params_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    size_t eventCount() const { return eventCount_; }

    int parameterIndex(std::string_view name) const;
    // A time as content writes it ("0.3", "1"), for messages.
    static std::string secondsText(float seconds);
    int stateIndex(std::string_view name) const;

  private:
    class Parser;
    std::string file_;
    int entry_ = 0;
    std::vector<Parameter> params_;
    std::vector<State> states_;
    // The names again, side by side: code asks for parameters and states by name every frame.
    std::vector<std::string> paramNames_, stateNames_;
    std::vector<Transition> transitions_;
    size_t eventCount_ = 0;
};

const char* paramTypeName(AnimController::ParamType t);

} // namespace engine
