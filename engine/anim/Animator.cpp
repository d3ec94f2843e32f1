/*
 * Plays a controller's states on an object. A successful load binds the controller's events to
 * component methods; step then moves the clip clock, fires the events passed, shows the frame,
 * applies the keys and takes at most one transition. The parameter setters write values_, which
 * chooseTransition tests through holds. Event calls can come back into the animator, so load,
 * enter and releaseReferences bump epoch_, and step, fireEvents and fire compare it after a call
 * before they go on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

ENGINE_REGISTER(Animator)

namespace {

using Op = AnimController::Op;

// The argument an event hands a method of `kind`; "" when they fit, else why not.
std::string eventArgument(const std::optional<Json>& given, ArgKind kind, CallArg& out) {
    // An integer such as 2 also passes for a float, but 2.5 does not pass for an int. On a
    // mismatch `out` is left untouched and the returned text becomes part of the load error.
    switch (kind) {
    case ArgKind::None:
        if (given) return "takes no argument, but the event gives " + given->dump();
        out = std::monostate{};
        return {};
    case ArgKind::Int:
        if (!given || !given->is_number_integer()) return "takes an int: give an integer \"arg\"";
        out = given->get<int>();
        return {};
    case ArgKind::Float:
        if (!given || !given->is_number()) return "takes a float: give a number \"arg\"";
        out = given->get<float>();
        return {};
    case ArgKind::String:
        if (!given || !given->is_string()) return "takes a string: give a string \"arg\"";
        out = given->get<std::string>();
        return {};
    case ArgKind::Bool:
    case ArgKind::Action:
        break;
    }
    return std::string("takes ") + argKindName(kind) + ", which an animation event cannot pass";
}

// Whether a transition's exit time has been reached. A looping clip reaches a time below 1 once per pass,
// and stays there for the rest of that pass.
bool exitReached(float exit, bool loop, double prevN, double n) {
    // From 1 up, the exit time counts whole passes: 2.5 is reached halfway through the third pass.
    if (!loop || exit >= 1) return n >= exit;
    // The second test catches a step that jumps over the exit point into the next pass. With exit
    // 0.75, prevN 0.6 and n 1.1, the fraction 0.1 is too small, but floor(0.35) = 0 is above
    // floor(-0.15) = -1, so it counts as reached.
    return n - std::floor(n) >= exit || std::floor(n - exit) > std::floor(prevN - exit);
}

// One handler shared by all animators, not one per instance.
Animator::NameFaultHandler nameFaultHandler = nullptr;

} // namespace

Animator::NameFaultHandler Animator::setNameFaultHandler(NameFaultHandler handler) {
    NameFaultHandler previous = nameFaultHandler;
    nameFaultHandler = handler;
    return previous;
}

void Animator::reflect(Reflector<Animator>& r) {
    // The last two entries are computed when read, so they show the live state and parameter
    // values rather than stored fields.
    r.field("controller", &Animator::controller)
        .required()
        .field("speed", &Animator::speed)
        .property("state", [](const Animator& a) { return a.currentState(); })
        .property("parameters", [](const Animator& a) { return a.dumpParameters(); });
}

void Animator::awake() {
    awoken_ = true;
    // Joining comes before loading and does not depend on it: an animator whose load fails stays
    // listed, and step returns early for it.
    if (AnimSystem* sys = AnimSystem::find()) sys->add(*this);
    if (!controller.empty()) load(controller);
}

void Animator::onDestroy() {
    if (AnimSystem* sys = AnimSystem::find()) sys->removed();
}

bool Animator::setController(const std::string& name) {
    controller = name;
    // Before awake the name is only kept; awake loads it, so a true here does not yet mean that
    // the controller exists.
    if (!awoken_) return true;
    return load(name);
}

bool Animator::load(const std::string& name) {
    ++epoch_; // a step in progress (an event that swaps controllers) stops here
    // Everything tied to the old controller goes first, so a failed load leaves no controller and
    // state -1, never a mix of old and new. rest_ is kept on purpose of the pose: keys of the next
    // controller stay relative to the same place.
    ctrl_.reset();
    bindings_.clear();
    sprite_.reset();
    state_ = -1;
    std::string error;
    AnimSystem* sys = AnimSystem::find();
    std::shared_ptr<const AnimController> c = sys ? sys->controller(name, error) : nullptr;
    if (!c) {
        if (!sys) error = "no animation system to load controller \"" + name + "\"";
        error += " (animator on \"" + gameObject().path() + "\")";
    } else if (!bind(*c, error)) {
        c.reset();
    }
    // Both kinds of failure end here. bind may have stopped halfway, so the bindings it had
    // already added are dropped.
    if (!c) {
        bindings_.clear();
        sprite_.reset();
        if (Engine* e = Engine::current()) e->fail(error);
        return false;
    }
    ctrl_ = std::move(c);
    // values_ runs parallel to the controller's parameters: an index from param() is good for
    // both.
    values_.assign(ctrl_->parameters().size(), Value{});
    for (size_t i = 0; i < values_.size(); ++i) {
        const auto& p = ctrl_->parameters()[i];
        values_[i] = {p.defaultBool, p.defaultInt, p.defaultFloat};
    }
    // Names are checked against the new controller, so each may warn again.
    warned_.clear();
    state_ = ctrl_->entry();
    time_ = 0;
    // The entry state's time-0 events wait for the first step; loading shows the first frame but
    // calls no methods and applies no keys.
    entered_ = false;
    showFrame();
    return true;
}

bool Animator::bind(const AnimController& c, std::string& error) {
    // One list per event id. fire indexes it without a check, so it must be sized from the same
    // controller that is played.
    bindings_.assign(c.eventCount(), {});
    const Object& o = gameObject();
    bool frames = false;
    for (const auto& s : c.states()) {
        frames = frames || !s.frames.empty();
        for (const auto& e : s.events) {
            const std::string where = c.file() + ": state \"" + s.name + "\": event at " +
                                      AnimController::secondsText(e.time) + " s: ";
            auto& list = bindings_[static_cast<size_t>(e.id)];
            for (const auto& b : o.components()) {
                const MethodInfo* m = b->type().method(e.method);
                if (!m) continue;
                Binding bound{o.componentHandle(*b), m, {}};
                // Every component that has the method must accept the argument; one that does not
                // fails the whole load, even when others fit.
                if (auto why = eventArgument(e.arg, m->arg, bound.arg); !why.empty()) {
                    error = where + b->type().name + "." + e.method + " " + why;
                    return false;
                }
                list.push_back(std::move(bound));
            }
            // An event that nobody would receive is a load error, so each bound event has at least
            // one target.
            if (list.empty()) {
                error = where + "no behaviour on \"" + o.path() + "\" has a method \"" + e.method + "\"";
                return false;
            }
        }
    }
    // The renderer is only required when some state has frames; a controller with keys or events
    // alone works without one.
    if (frames) {
        sprite_ = o.getComponent<SpriteRenderer>();
        if (sprite_.empty()) {
            error = c.file() + ": sprite frames need a SpriteRenderer on \"" + o.path() + "\"";
            return false;
        }
    }
    return true;
}

void Animator::releaseReferences() {
    // Bumped before the bindings are cleared, so that an event call that leads here ends the step
    // instead of going on through a list that is gone.
    ++epoch_;
    bindings_.clear();
    sprite_.reset();
    Behaviour::releaseReferences();
}

// ---- parameters -----------------------------------------------------------------------------------------

int Animator::param(std::string_view name, ParamType want, bool orTrigger) const {
    const int i = ctrl_ ? ctrl_->parameterIndex(name) : -1;
    if (i >= 0) {
        const ParamType t = ctrl_->parameters()[static_cast<size_t>(i)].type;
        // getBool passes orTrigger and so can read a trigger; setBool does not, so a trigger can
        // only be set through setTrigger.
        if (t == want || (orTrigger && t == ParamType::Trigger)) return i;
    }
    const std::string n(name);
    // A missing controller is logged but is not a name fault: there is nothing to check the name
    // against.
    if (!ctrl_)
        warnOnce(n, "has no controller, so no parameter \"" + n + "\"", false);
    else if (i < 0)
        warnOnce(n, "has no parameter \"" + n + "\" in " + ctrl_->file(), true);
    else
        warnOnce(n,
                 "parameter \"" + n + "\" is a " +
                     paramTypeName(ctrl_->parameters()[static_cast<size_t>(i)].type) + ", not a " +
                     paramTypeName(want),
                 true);
    return -1;
}

bool Animator::knownState(std::string_view state) const {
    if (!ctrl_ || ctrl_->stateIndex(state) >= 0) return true;
    const std::string name(state);
    // The "state " prefix keeps these keys apart from parameter names, so a state and a parameter
    // both called "run" each get their warning.
    warnOnce("state " + name, "has no state \"" + name + "\" in " + ctrl_->file(), true);
    return false;
}

void Animator::warnOnce(const std::string& key, const std::string& why, bool fault) const {
    // insert reports whether the key is new; a repeat ends here, before the log and the handler.
    if (!warned_.insert(key).second) return;
    const std::string line = "Animator on \"" + gameObject().path() + "\" " + why;
    Log::warn(line);
    if (fault && nameFaultHandler) nameFaultHandler(line);
}

void Animator::setTrigger(std::string_view name) {
    if (int i = param(name, ParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (int i = param(name, ParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::setBool(std::string_view name, bool value) {
    if (int i = param(name, ParamType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::getBool(std::string_view name) const {
    const int i = param(name, ParamType::Bool, true);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::setFloat(std::string_view name, float value) {
    if (int i = param(name, ParamType::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::getFloat(std::string_view name) const {
    const int i = param(name, ParamType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::setInt(std::string_view name, int value) {
    if (int i = param(name, ParamType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::getInt(std::string_view name) const {
    const int i = param(name, ParamType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

bool Animator::isInState(std::string_view state) const {
    if (!ctrl_ || state_ < 0) return false;
    // The current state's name is known; any other must still be one the controller has.
    if (this->state().name == state) return true;
    knownState(state);
    return false;
}

const std::string& Animator::currentState() const {
    // The return type is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return ctrl_ && state_ >= 0 ? state().name : none;
}

float Animator::normalizedTime() const {
    return ctrl_ && state_ >= 0 ? static_cast<float>(time_ / state().length) : 0.0f;
}

AnimParameterValues Animator::dumpParameters() const {
    Json j = Json::object();
    if (!ctrl_) return {j};
    for (size_t i = 0; i < values_.size(); ++i) {
        const auto& p = ctrl_->parameters()[i];
        switch (p.type) {
        case ParamType::Trigger:
        case ParamType::Bool:
            j[p.name] = values_[i].b;
            break;
        case ParamType::Int:
            j[p.name] = values_[i].i;
            break;
        case ParamType::Float:
            j[p.name] = jsonFloat(values_[i].f);
            break;
        }
    }
    return {j};
}

// ---- playing --------------------------------------------------------------------------------------------

void Animator::step(float dt) {
    if (!ctrl_ || state_ < 0 || !isActiveAndEnabled()) return;
    auto keep = ctrl_; // an event may swap the controller; the one we walk stays valid
    const uint64_t epoch = epoch_;
    if (!entered_) {
        entered_ = true;
        // From -1 rather than 0, because the lower bound is excluded and events at time 0 must be
        // included.
        fireEvents(-1, 0);
        if (epoch != epoch_ || !isActiveAndEnabled()) return;
    }
    const double prev = time_;
    time_ += static_cast<double>(dt) * std::max(speed, 0.0f);
    // With dt or speed at 0 no event fires, yet the transitions below are still tested, so a
    // paused clip can leave its state.
    if (time_ > prev) fireEvents(prev, time_);
    if (epoch != epoch_ || !isActiveAndEnabled()) return;
    showFrame();
    pose();
    // Chosen after the events, so a parameter set by an event method can cause a transition in the
    // same step.
    const int t = chooseTransition(prev);
    if (t < 0) return;
    const auto& tr = ctrl_->transitions()[static_cast<size_t>(t)];
    // Only triggers tested with If are used up; bools and triggers tested with IfNot keep their
    // value. This comes before the self-transition check, so a trigger is spent even when the clip
    // plays on.
    for (const auto& c : tr.conditions)
        if (c.op == Op::If && ctrl_->parameters()[static_cast<size_t>(c.param)].type == ParamType::Trigger)
            values_[static_cast<size_t>(c.param)].b = false;
    if (tr.to == state_ && !tr.canTransitionToSelf) return; // a looping walk must not restart every frame
    enter(tr.to);
}

void Animator::enter(int s) {
    state_ = s;
    // Time beyond the transition point is not carried over; the new clip starts at exactly 0.
    time_ = 0;
    entered_ = true;
    // Bumped before the events fire, so that fireEvents takes the new number as its reference and
    // stops only for later changes.
    ++epoch_;
    showFrame();
    pose();
    fireEvents(-1, 0);
}

// Fires the events of the current state whose clip times lie in (from, to], in time order; a looping clip's
// events fire again on every pass. Stops when an event changes the state or switches the animator off.
void Animator::fireEvents(double from, double to) {
    const auto& s = state();
    if (s.events.empty()) return;
    const uint64_t epoch = epoch_;
    const double len = s.length;
    // Only the passes the interval touches are walked. For a 1 s loop going from 0.9 to 1.3,
    // passes 0 and 1 are checked: an event at 0.2 is skipped at 0.2 and fires at 1.2.
    const double firstPass = s.loop ? std::floor(std::max(from, 0.0) / len) : 0;
    const double lastPass = s.loop ? std::floor(to / len) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& e : s.events) {
            const double at = pass * len + e.time;
            if (at <= from || at > to) continue;
            if (!fire(e) || epoch != epoch_ || !isActiveAndEnabled()) return;
        }
    }
}

bool Animator::fire(const AnimController::Event& e) {
    const auto& list = bindings_[static_cast<size_t>(e.id)];
    for (size_t i = 0; i < list.size(); ++i) {
        const Binding& b = list[i];
        // False means only that the epoch moved. A call that merely disables the animator lets the
        // event's remaining targets run, and fireEvents stops afterwards.
        const uint64_t epoch = epoch_;
        if (b.target.alive()) b.method->invoke(*b.target, b.arg);
        if (epoch != epoch_)
            return false; // the call changed the controller or removed the object: `list` is gone
    }
    return true;
}

int Animator::chooseTransition(double prevTime) const {
    const auto& s = state();
    const double n = time_ / s.length, prevN = prevTime / s.length;
    for (int t : s.transitions) {
        const auto& tr = ctrl_->transitions()[static_cast<size_t>(t)];
        // Skipped before its conditions count, so it neither uses up its trigger nor blocks later
        // transitions in the list.
        if (tr.from < 0 && tr.to == state_ && !tr.canTransitionToSelf) continue;
        if (tr.exitTime && !exitReached(*tr.exitTime, s.loop, prevN, n)) continue;
        // Without conditions this holds at once, so such a transition depends on its exit time
        // alone, or is taken in the first step that tests it.
        if (std::all_of(tr.conditions.begin(), tr.conditions.end(), [&](const auto& c) { return holds(c); }))
            return t;
    }
    return -1;
}

bool Animator::holds(const AnimController::Condition& c) const {
    const Value& v = values_[static_cast<size_t>(c.param)];
    // Ints are compared as ints, with the condition's own integer value, so large ones lose no
    // precision in a float. Float equality is exact.
    const bool isInt = ctrl_->parameters()[static_cast<size_t>(c.param)].type == ParamType::Int;
    switch (c.op) {
    case Op::If:
        return v.b;
    case Op::IfNot:
        return !v.b;
    case Op::Greater:
        return isInt ? v.i > c.intValue : v.f > c.value;
    case Op::Less:
        return isInt ? v.i < c.intValue : v.f < c.value;
    case Op::Equals:
        return isInt ? v.i == c.intValue : v.f == c.value;
    case Op::NotEqual:
        return isInt ? v.i != c.intValue : v.f != c.value;
    }
    return false;
}

// States with frames own the sprite while they play; others leave it to code.
void Animator::showFrame() {
    if (state_ < 0) return;
    const auto& s = state();
    if (s.frames.empty() || !sprite_.alive()) return;
    // Frames start over with each pass of a looping clip; past the last one the last stays.
    const double t = s.loop ? time_ - std::floor(time_ / s.length) * s.length : time_;
    const auto count = static_cast<long long>(s.frames.size());
    // The small addend makes a product such as 2.9999999999 count as frame 3. With 4 frames at 10
    // fps, t = 0.7 gives 7, which is capped to the last index, 3.
    const long long i = std::min(static_cast<long long>(std::floor(t * s.fps + 1e-9)), count - 1);
    const std::string& name = s.frames[static_cast<size_t>(i)];
    if (sprite_->sprite != name) sprite_->setSprite(name);
}

// Clip time as keys and frames see it: a looping clip starts over with each pass, an ended one holds.
void Animator::pose() {
    const auto& s = state();
    if (s.rotation.empty() && s.position.empty()) return;
    Object& o = gameObject();
    // Taken once and never refreshed, so offsets do not pile up from frame to frame: a rest
    // rotation of 90 with a key of 15 gives 105 each time.
    if (!rest_) rest_ = Rest{o.localPosition(), o.localRotation()};
    const double len = s.length;
    // At 1.25 s in a 1 s clip, a looping state samples 0.25 and one that has ended samples 1.
    const auto t = static_cast<float>(s.loop ? time_ - std::floor(time_ / len) * len : std::min(time_, len));
    if (!s.rotation.empty()) o.setLocalRotation(rest_->rotation + s.rotation.sample(t).x);
    if (!s.position.empty()) o.setLocalPosition(rest_->position + s.position.sample(t));
}

} // namespace engine
