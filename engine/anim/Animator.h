#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimController.h"
#include "engine/core/Reflect.h"

namespace engine {

class SpriteRenderer;

// The dump's view of an animator's parameters: {name: value}, triggers as true while set.
struct AnimParameterValues {
    Json values;
};
template <> struct Codec<AnimParameterValues> {
    static constexpr const char* name = "parameters";
    static Json dump(const AnimParameterValues& v) { return v.values; }
};

// Plays an animation controller (content/controllers/<controller>.json) on its object.
//
// - The controller is loaded and its events bound when the animator is created (awake), with the
//   behaviours its object has then; a load fault stops the programs through Engine::fail. An animator added
//   from code starts without one: call setController().
// - Each frame's animate phase (after update and the timed sequences) advances every live animator by
//   Time::deltaTime() x speed: the clip time moves on, the events it passed fire, the sprite frame and the
//   state's rotation and position keys are applied, then at most one transition is taken. A trigger or bool
//   set in update therefore changes the state in the same frame. Entering a state restarts its clip at 0 and
//   fires its events at time 0 at once (for the entry state: in the animator's first step). Events call the
//   named method on every behaviour of the object that has it, enabled or not; a looping clip fires its
//   events again on every pass.
// - Transitions are tested in the order of the controller (priority, then file order); the first whose
//   conditions and exit time hold is taken, one per step at most. An Any State transition into the current
//   state is skipped (its trigger stays set) unless it allows canTransitionToSelf. A transition from a state
//   into itself is taken (its triggers are used up) but goes on playing the clip unless it allows
//   canTransitionToSelf, which restarts it.
// - A trigger stays set until a transition that tests it with "if" is taken.
// - Disabled (or on an inactive object) it holds its state and time, fires nothing, keeps its parameters
//   (which code may still set), and goes on from there when enabled again.
// - Keys move the object (and so its colliders, at the next physics step) relative to the pose it had when
//   keys first moved it: its place in the scene. A looping clip's keys loop with it; a clip that has ended
//   holds its last key. A state without keys leaves the pose where it is.
// - Setting or reading a parameter the controller does not have (or with the wrong type), or asking
//   isInState of a state it does not have, does nothing (isInState is false) and logs one warning per name.
//   Such a name is a fault in the code that names it: the name-fault handler hears of it too, once per name,
//   and the tests set one that fails the test.
class Animator : public Behaviour {
    ENGINE_BEHAVIOUR(Animator, Behaviour)
  public:
    std::string controller; // file name under content/controllers/, without ".json"
    float speed = 1;        // clip speed; below 0 counts as 0

    // Loads `name`, binds its events and starts over in its entry state with default parameters.
    // Before the animator is created it only sets the name. False when the controller does not load (the
    // fault is also reported through Engine::fail).
    bool setController(const std::string& name);
    const AnimController* controllerData() const { return ctrl_.get(); }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const; // bools, and triggers while set
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;

    bool isInState(std::string_view state) const;
    // "" without a controller.
    const std::string& currentState() const;
    // Seconds in the state over the clip's length; goes past 1 (a looping clip counts its passes).
    float normalizedTime() const;

    // Reports names a behaviour will send or ask later, as if it used them now: a misspelt one is then
    // found when the scene starts rather than when play first reaches it.
    void expectTrigger(std::string_view name) const { param(name, ParamType::Trigger); }
    void expectState(std::string_view state) const { knownState(state); }

    // Who hears of a name the controller does not have (the message names animator, name and file) besides
    // the log. Returns the handler it replaces; none by default.
    using NameFaultHandler = void (*)(const std::string& message);
    static NameFaultHandler setNameFaultHandler(NameFaultHandler handler);

    // One animate step; called by the AnimSystem.
    void step(float dt);

    void awake() override;
    void onDestroy() override;
    void releaseReferences() override;

    static void reflect(Reflector<Animator>& r);

  private:
    using ParamType = AnimController::ParamType;
    struct Value {
        bool b = false; // bools and triggers
        int i = 0;
        float f = 0;
    };
    struct Binding {
        Handle<Behaviour> target;
        const MethodInfo* method = nullptr;
        CallArg arg;
    };

    bool load(const std::string& name);
    bool bind(const AnimController& c, std::string& error);
    // Index of a parameter of an accepted type, or -1 after a warning (once per name).
    int param(std::string_view name, ParamType want, bool orTrigger = false) const;
    // Whether the controller has `state`; warns (once per name) and reports the fault when not.
    bool knownState(std::string_view state) const;
    // The warning, once per key; `fault`: a name the controller lacks, which the handler hears of too.
    void warnOnce(const std::string& key, const std::string& why, bool fault) const;
    void enter(int state);
    void fireEvents(double from, double to);
    bool fire(const AnimController::Event& e);
    int chooseTransition(double prevTime) const;
    bool holds(const AnimController::Condition& c) const;
    void showFrame();
    void pose();
    AnimParameterValues dumpParameters() const;
    const AnimController::State& state() const { return ctrl_->states()[static_cast<size_t>(state_)]; }

    std::shared_ptr<const AnimController> ctrl_;
    std::vector<Value> values_;
    std::vector<std::vector<Binding>> bindings_; // by event id
    Handle<SpriteRenderer> sprite_;
    struct Rest {
        Vec2 position;
        float rotation = 0;
    };
    std::optional<Rest> rest_; // the object's pose before keys first moved it
    int state_ = -1;
    double time_ = 0;      // seconds since the state was entered
    bool entered_ = false; // the current state's time-0 events have fired
    bool awoken_ = false;
    uint64_t epoch_ = 0; // bumped on every state change, so a step notices one made by an event
    mutable std::set<std::string, std::less<>> warned_;
};

} // namespace engine
