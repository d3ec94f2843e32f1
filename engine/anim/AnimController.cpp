/*
 * Turns a controller's JSON document into an AnimController whose states, parameters and
 * transitions refer to each other by index. parse() makes the object and a Parser holding a
 * reference to it fills it in: parameters, states, the entry, transitions, then each state's
 * candidate list. The order is needed because names are resolved to indices as they are read, so
 * whatever a name refers to must already be stored. A step that finds a fault writes the message
 * through fail() and returns false up the chain; parse() then drops the half-filled object, so a
 * caller gets a complete controller or null.
 */
#include "engine/anim/AnimController.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <utility>

namespace engine {

namespace {

using ParamType = AnimController::ParamType;
using Op = AnimController::Op;

// Read in both directions: parameters() finds a type by its word, paramTypeName() the word by its
// type. A ParamType without a row here could not be written in a file and would show as "?" in
// messages.
constexpr std::pair<const char*, ParamType> kParamTypes[] = {{"trigger", ParamType::Trigger},
                                                             {"bool", ParamType::Bool},
                                                             {"float", ParamType::Float},
                                                             {"int", ParamType::Int}};

// condition() looks operators up here, but its error message spells the same words out by hand, so
// a new operator has to be added in both places.
constexpr std::pair<const char*, Op> kOps[] = {{"if", Op::If},           {"ifNot", Op::IfNot},
                                               {"greater", Op::Greater}, {"less", Op::Less},
                                               {"equals", Op::Equals},   {"notEqual", Op::NotEqual}};

// Divides the parameter types in two: float and int take comparisons, bool and trigger take the
// flag operators. condition() sets this against isFlag() to refuse mismatches.
bool isNumeric(ParamType t) {
    return t == ParamType::Float || t == ParamType::Int;
}
bool isFlag(Op op) {
    return op == Op::If || op == Op::IfNot;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

} // namespace

const char* paramTypeName(ParamType t) {
    for (const auto& [n, v] : kParamTypes)
        if (v == t) return n;
    return "?";
}

// Default stream formatting drops trailing zeros: 0.5 gives "0.5" and 1 gives "1", where
// std::to_string would give "0.500000" and "1.000000".
std::string AnimController::secondsText(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

namespace {
// Exact, case-sensitive match; -1 when the name is absent. The index is also valid in params_ or
// states_, because the parser appends to the name list and the struct list together.
int indexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int AnimController::parameterIndex(std::string_view name) const {
    return indexOf(paramNames_, name);
}

int AnimController::stateIndex(std::string_view name) const {
    return indexOf(stateNames_, name);
}

// Reads one file; the first fault wins and names the entry it was found in.
class AnimController::Parser {
  public:
    // Both are kept as references, so the controller and the error string must outlive the parser;
    // parse() holds them for the whole run.
    Parser(AnimController& c, std::string& error) : c_(c), error_(error) {}

    bool run(const Json& doc) {
        if (!doc.is_object())
            return fail("", "expected an object with \"entry\", \"parameters\", \"states\", \"transitions\"");
        // Unknown keys are refused here and in the nested objects, so a misspelt optional key is
        // reported instead of silently leaving its default in force.
        if (!onlyKeys(doc, {"entry", "parameters", "states", "transitions"}, "")) return false;
        // Parameters may be left out, but then every condition fails, since there is no parameter
        // for it to name.
        if (doc.contains("parameters") && !parameters(doc["parameters"])) return false;
        if (!doc.contains("states") || !doc["states"].is_object() || doc["states"].empty())
            return fail("", "\"states\" must be an object of at least one state by name");
        for (const auto& [name, s] : doc["states"].items())
            if (!state(name, s)) return false;
        if (!doc.contains("entry") || !doc["entry"].is_string())
            return fail("", "\"entry\" must name a state");
        // Looked up only after the loop over the states, as the entry may be any one of them.
        c_.entry_ = c_.stateIndex(doc["entry"].get<std::string>());
        if (c_.entry_ < 0) return fail("", "\"entry\": no state " + quoted(doc["entry"].get<std::string>()));
        if (doc.contains("transitions")) {
            const Json& list = doc["transitions"];
            if (!list.is_array()) return fail("", "\"transitions\" must be a list");
            for (size_t i = 0; i < list.size(); ++i)
                if (!transition(i, list[i])) return false;
        }
        // Needs the full transition list, since the candidate lists store indices into it.
        orderCandidates();
        return true;
    }

  private:
    // Returns false so that a caller can report and stop in one statement. With file "a.json" and
    // where `state "Run"` the text is `a.json: state "Run": message`; an empty where leaves out
    // the middle part.
    bool fail(const std::string& where, const std::string& message) {
        error_ = c_.file_ + ": " + (where.empty() ? "" : where + ": ") + message;
        return false;
    }

    // Callers check that j is an object first. Only the first unknown key is reported.
    bool onlyKeys(const Json& j, std::initializer_list<const char*> allowed, const std::string& where) {
        for (const auto& item : j.items()) {
            const std::string& k = item.key(); // clang's lambdas cannot capture a structured binding
            const bool known =
                std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; });
            if (!known) return fail(where, "unknown key " + quoted(k));
        }
        return true;
    }

    bool parameters(const Json& list) {
        if (!list.is_object()) return fail("", "\"parameters\" must be an object of parameter types by name");
        for (const auto& [name, spec] : list.items()) {
            const std::string where = "parameter " + quoted(name);
            if (name.empty()) return fail(where, "a parameter needs a name");
            Parameter p;
            p.name = name;
            // The short form ("bool") is itself the type, the long form holds it under "type".
            // Pointing at whichever applies lets one lookup serve both.
            const Json* type = &spec;
            if (spec.is_object()) {
                if (!onlyKeys(spec, {"type", "default"}, where)) return false;
                if (!spec.contains("type")) return fail(where, "\"type\" is missing");
                type = &spec["type"];
            }
            // A type that is not a string matches no row either, so it ends in the same message as
            // an unknown word.
            bool found = false;
            for (const auto& [n, t] : kParamTypes)
                if (type->is_string() && type->get<std::string>() == n) p.type = t, found = true;
            if (!found) return fail(where, "the type must be \"trigger\", \"bool\", \"float\" or \"int\"");
            if (spec.is_object() && spec.contains("default") && !defaultValue(p, spec["default"], where))
                return false;
            // The name is copied before p is moved away. The two lists must grow together, or
            // parameterIndex() would return positions that do not fit params_.
            c_.paramNames_.push_back(p.name);
            c_.params_.push_back(std::move(p));
        }
        return true;
    }

    // p.type must be set before this is called, as it picks both the check and the field that is
    // written; the other default fields keep their initial values. An int parameter refuses 1.0,
    // because JSON reads that as a floating-point number, while a float parameter accepts 1.
    bool defaultValue(Parameter& p, const Json& v, const std::string& where) {
        switch (p.type) {
        case ParamType::Trigger:
            return fail(where, "a trigger has no default");
        case ParamType::Bool:
            if (!v.is_boolean()) return fail(where, "\"default\" must be true or false");
            p.defaultBool = v.get<bool>();
            return true;
        case ParamType::Int:
            if (!v.is_number_integer()) return fail(where, "\"default\" must be an integer");
            p.defaultInt = v.get<int>();
            return true;
        case ParamType::Float:
            if (!v.is_number()) return fail(where, "\"default\" must be a number");
            p.defaultFloat = v.get<float>();
            return true;
        }
        return true;
    }

    bool state(const std::string& name, const Json& j) {
        const std::string where = "state " + quoted(name);
        // "Any State" is reserved: transition() reads it as the wildcard, so a state of that name
        // could never be named in "from".
        if (name.empty() || name == anyState) return fail(where, "is not a usable state name");
        if (!j.is_object()) return fail(where, "expected an object with \"length\"");
        if (!onlyKeys(j, {"length", "loop", "events", "frames", "fps", "rotation", "position"}, where))
            return false;
        State s;
        s.name = name;
        // The length comes before events and curves because both check their times against
        // s.length.
        if (!j.contains("length") || !j["length"].is_number() || j["length"].get<float>() <= 0)
            return fail(where, "\"length\" must be a number of seconds above 0");
        s.length = j["length"].get<float>();
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) return fail(where, "\"loop\" must be true or false");
            s.loop = j["loop"].get<bool>();
        }
        if (j.contains("events")) {
            if (!j["events"].is_array()) return fail(where, "\"events\" must be a list");
            for (size_t i = 0; i < j["events"].size(); ++i)
                if (!event(s, where + ": event " + std::to_string(i + 1), j["events"][i])) return false;
            // Ordered by time, with a stable sort so that events at the same time keep their file
            // order: times 0.2, 0, 0.2 become 0, 0.2, 0.2 with the earlier-listed 0.2 still first.
            // The ids were given out before this and do not change.
            std::stable_sort(s.events.begin(), s.events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
        }
        if (j.contains("frames")) {
            const Json& f = j["frames"];
            if (!f.is_array() || f.empty()) return fail(where, "\"frames\" must be a list of sprite names");
            for (const auto& n : f) {
                if (!n.is_string()) return fail(where, "\"frames\" must be a list of sprite names");
                s.frames.push_back(n.get<std::string>());
            }
            // "frames" and "fps" come as a pair: frames without a rate are refused here, a rate
            // without frames just below.
            if (!j.contains("fps") || !j["fps"].is_number() || j["fps"].get<float>() <= 0)
                return fail(where, "\"fps\" must be a number of frames per second above 0");
            s.fps = j["fps"].get<float>();
        } else if (j.contains("fps")) {
            return fail(where, "\"fps\" without \"frames\"");
        }
        if (j.contains("rotation") && !curve(s, where, "rotation", j["rotation"], 1, s.rotation))
            return false;
        if (j.contains("position") && !curve(s, where, "position", j["position"], 2, s.position))
            return false;
        // Stored only once the whole entry has passed, and the name is copied before s is moved.
        // Both lists grow together so that a state's index is the same in each.
        c_.stateNames_.push_back(s.name);
        c_.states_.push_back(std::move(s));
        return true;
    }

    // [[time, value...], ...] with `width` values per key, times increasing within the clip.
    bool curve(const State& s, const std::string& where, const char* name, const Json& list, int width,
               AnimCurve& out) {
        const std::string shape = width == 1 ? "[time, degrees]" : "[time, x, y]";
        const std::string what = std::string("\"") + name + "\"";
        if (!list.is_array() || list.empty())
            return fail(where, what + " must be a list of " + shape + " keys");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& k = list[i];
            const std::string at = what + " key " + std::to_string(i + 1);
            // A key is its time plus `width` values: [0.5, 90] for a rotation, [0.5, 1, 2] for a
            // position. The size is tested before any element is read.
            if (!k.is_array() || k.size() != static_cast<size_t>(width) + 1 ||
                !std::all_of(k.begin(), k.end(), [](const Json& v) { return v.is_number(); }))
                return fail(where, at + " must be " + shape);
            // A rotation has no second value, so y is set to 0; k[2] is read only for width 2,
            // where the size check has shown that it exists.
            AnimCurve::Key key{k[0].get<float>(), {k[1].get<float>(), width > 1 ? k[2].get<float>() : 0.0f}};
            if (key.time < 0 || key.time > s.length)
                return fail(where, at + ": the time must lie within the clip (0 to " + secondsText(s.length) +
                                       " s)");
            // Equal times are refused too, since AnimCurve::sample() divides by the gap between
            // neighbouring keys. The first key has nothing before it and may lie later than 0.
            if (!out.empty() && key.time <= out.keys().back().time)
                return fail(where, at + ": times must increase from key to key");
            out.add(key);
        }
        return true;
    }

    bool event(State& s, const std::string& where, const Json& j) {
        if (!j.is_object()) return fail(where, "expected {\"time\", \"method\"}");
        if (!onlyKeys(j, {"time", "method", "arg"}, where)) return false;
        Event e;
        if (!j.contains("time") || !j["time"].is_number())
            return fail(where, "\"time\" must be a number of seconds");
        e.time = j["time"].get<float>();
        // Both ends are allowed, so an event may sit exactly on the clip's end.
        if (e.time < 0 || e.time > s.length)
            return fail(where, "\"time\" must lie within the clip (0 to " + secondsText(s.length) + " s)");
        if (!j.contains("method") || !j["method"].is_string() || j["method"].get<std::string>().empty())
            return fail(where, "\"method\" must name a method");
        e.method = j["method"].get<std::string>();
        if (j.contains("arg")) {
            const Json& a = j["arg"];
            if (!a.is_number() && !a.is_string())
                return fail(where, "\"arg\" must be an integer, a number or a string");
            // Kept as JSON, because the type the method expects is not known here.
            e.arg = a;
        }
        // Numbered across the whole controller and not per state: if the first state read has two
        // events they get 0 and 1, and the next state's first event gets 2. The ids therefore run
        // from 0 to eventCount() - 1 without gaps.
        e.id = static_cast<int>(c_.eventCount_++);
        s.events.push_back(std::move(e));
        return true;
    }

    bool transition(size_t index, const Json& j) {
        std::string where = "transition " + std::to_string(index + 1);
        if (!j.is_object()) return fail(where, "expected {\"from\", \"to\", ...}");
        // Adds both ends to the location as soon as they are known to be strings, as in
        // `transition 3 ("Idle" -> "Run")`. This comes before the key check so that its message
        // carries them too.
        if (j.contains("from") && j["from"].is_string() && j.contains("to") && j["to"].is_string())
            where += " (" + quoted(j["from"].get<std::string>()) + " -> " +
                     quoted(j["to"].get<std::string>()) + ")";
        if (!onlyKeys(j, {"from", "to", "conditions", "exitTime", "priority", "canTransitionToSelf"}, where))
            return false;
        Transition t;
        if (!j.contains("from") || !j["from"].is_string())
            return fail(where, "\"from\" must name a state or \"Any State\"");
        const std::string from = j["from"].get<std::string>();
        // For "Any State" t.from keeps its initial -1, which orderCandidates() takes as belonging
        // to every state.
        if (from != anyState) {
            t.from = c_.stateIndex(from);
            if (t.from < 0) return fail(where, "\"from\": no state " + quoted(from));
        }
        if (!j.contains("to") || !j["to"].is_string()) return fail(where, "\"to\" must name a state");
        t.to = c_.stateIndex(j["to"].get<std::string>());
        if (t.to < 0) return fail(where, "\"to\": no state " + quoted(j["to"].get<std::string>()));
        if (j.contains("conditions")) {
            const Json& list = j["conditions"];
            if (!list.is_array()) return fail(where, "\"conditions\" must be a list");
            for (size_t i = 0; i < list.size(); ++i)
                if (!condition(t, where + ": condition " + std::to_string(i + 1), list[i])) return false;
        }
        // There is no upper limit: values above 1 are accepted.
        if (j.contains("exitTime")) {
            if (!j["exitTime"].is_number() || j["exitTime"].get<float>() < 0)
                return fail(where, "\"exitTime\" must be a normalised time of 0 or more");
            t.exitTime = j["exitTime"].get<float>();
        }
        if (j.contains("priority")) {
            if (!j["priority"].is_number_integer()) return fail(where, "\"priority\" must be an integer");
            t.priority = j["priority"].get<int>();
        }
        if (j.contains("canTransitionToSelf")) {
            if (!j["canTransitionToSelf"].is_boolean())
                return fail(where, "\"canTransitionToSelf\" must be true or false");
            // Tests that the key is present, not its value, so even false is refused on a
            // transition between two different states. An Any State transition has from = -1 and
            // passes.
            if (t.from >= 0 && t.from != t.to)
                return fail(where,
                            "\"canTransitionToSelf\" applies to \"Any State\" transitions and those from a "
                            "state into itself only");
            t.canTransitionToSelf = j["canTransitionToSelf"].get<bool>();
        }
        // An empty "conditions" list counts as none. t.exitTime is an optional, so this asks
        // whether it was given: an exit time of 0 is enough on its own.
        if (t.conditions.empty() && !t.exitTime) return fail(where, "needs conditions, an exit time or both");
        c_.transitions_.push_back(std::move(t));
        return true;
    }

    bool condition(Transition& t, const std::string& where, const Json& j) {
        if (!j.is_object()) return fail(where, "expected {\"param\", \"op\"(, \"value\")}");
        if (!onlyKeys(j, {"param", "op", "value"}, where)) return false;
        if (!j.contains("param") || !j["param"].is_string())
            return fail(where, "\"param\" must name a parameter");
        Condition c;
        c.param = c_.parameterIndex(j["param"].get<std::string>());
        if (c.param < 0) return fail(where, "no parameter " + quoted(j["param"].get<std::string>()));
        // The reference stays valid because params_ no longer grows once transitions are being
        // read.
        const Parameter& p = c_.params_[static_cast<size_t>(c.param)];
        bool found = false;
        // A missing or non-string "op" leaves found false and gets the same message as an unknown
        // word, so j["op"] can be read as a string further down.
        for (const auto& [n, op] : kOps)
            if (j.contains("op") && j["op"].is_string() && j["op"].get<std::string>() == n)
                c.op = op, found = true;
        if (!found) return fail(where, "\"op\" must be one of if, ifNot, greater, less, equals, notEqual");
        // The operator and the type fit when exactly one of the two tests is true. "if" on a bool
        // gives true and false and passes; "greater" on a bool gives false and false, "if" on a
        // float true and true, and both are refused.
        if (isFlag(c.op) == isNumeric(p.type))
            return fail(where, std::string("\"") + j["op"].get<std::string>() + "\" does not apply to " +
                                   paramTypeName(p.type) + " parameter " + quoted(p.name));
        // The parameter's type decides which field is filled: intValue for an int, value for a
        // float. Flag operators use neither and refuse a "value" key.
        if (isFlag(c.op)) {
            if (j.contains("value")) return fail(where, "\"value\" is not used with \"if\" or \"ifNot\"");
        } else if (p.type == ParamType::Int) {
            if (!j.contains("value") || !j["value"].is_number_integer())
                return fail(where, "\"value\" must be an integer");
            c.intValue = j["value"].get<int>();
        } else {
            if (!j.contains("value") || !j["value"].is_number())
                return fail(where, "\"value\" must be a number");
            c.value = j["value"].get<float>();
        }
        t.conditions.push_back(c);
        return true;
    }

    // Each state's candidates: its own transitions and the Any State ones, higher priority first, then file
    // order.
    void orderCandidates() {
        for (size_t s = 0; s < c_.states_.size(); ++s) {
            auto& list = c_.states_[s].transitions;
            for (size_t i = 0; i < c_.transitions_.size(); ++i) {
                const int from = c_.transitions_[i].from;
                // Indices are stored, not copies, so transitions_ must not be reordered
                // afterwards. An Any State transition lands in every state's list, including that
                // of the state it leads to.
                if (from < 0 || from == static_cast<int>(s)) list.push_back(static_cast<int>(i));
            }
            // Indices were appended in file order and the sort is stable, which settles ties:
            // priorities 0, 1, 0 for transitions 0, 1, 2 give the order 1, 0, 2.
            std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
                return c_.transitions_[static_cast<size_t>(a)].priority >
                       c_.transitions_[static_cast<size_t>(b)].priority;
            });
        }
    }

    AnimController& c_;
    std::string& error_;
};

// error is written only on a fault, so a caller should go by the returned pointer. The object is
// changeable while the parser fills it and becomes const on return.
std::shared_ptr<const AnimController> AnimController::parse(const Json& doc, const std::string& file,
                                                            std::string& error) {
    auto c = std::make_shared<AnimController>();
    c->file_ = file;
    Parser p(*c, error);
    if (!p.run(doc)) return nullptr;
    return c;
}

} // namespace engine
