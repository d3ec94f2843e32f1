/*
 * Turns a button call's JSON into a bound method and back. load checks the keys and keeps the
 * method name and raw argument, then gives the target path to the load context with a callback
 * that binds the method and converts the argument once the object is resolved. The callback writes
 * into the shared Binding that invoke() reads; dump writes the name and argument as kept and takes
 * the target from the handle.
 */
#include "engine/ui/ButtonCall.h"

namespace engine {

namespace {

// The argument as the method takes it; an error text when it does not fit.
std::string convert(const Json& arg, ArgKind kind, CallArg& out) {
    // A missing "arg" and an explicit null both arrive as null, so either suits a method without
    // an argument and is refused by the other kinds.
    const bool given = !arg.is_null();
    switch (kind) {
    case ArgKind::None:
        if (given) return "takes no argument";
        out = std::monostate{};
        return {};
    case ArgKind::Int:
        // 3.0 is not an integer to the JSON library and is refused here, while the Float case
        // takes both 3 and 3.0.
        if (arg.is_number_integer())
            out = arg.get<int>();
        else
            return "takes an int: give a whole number as \"arg\"";
        return {};
    case ArgKind::Float:
        if (arg.is_number())
            out = arg.get<float>();
        else
            return "takes a float: give a number as \"arg\"";
        return {};
    case ArgKind::Bool:
        if (arg.is_boolean())
            out = arg.get<bool>();
        else
            return "takes a bool: give true or false as \"arg\"";
        return {};
    case ArgKind::String:
        if (arg.is_string())
            out = arg.get<std::string>();
        else
            return "takes a string: give a string as \"arg\"";
        return {};
    case ArgKind::Action:
        return "takes an action context, which a button cannot give";
    }
    return "takes an unknown argument";
}

} // namespace

void Codec<ButtonCall>::load(ButtonCall& v, const Json& j, LoadContext& c) {
    // The new value brings its own Binding, so a callback still pending from an earlier load
    // cannot write into this one.
    v = ButtonCall{};
    if (!j.is_object()) return c.fail("expected {\"target\", \"method\"(, \"arg\")}");
    for (const auto& [k, val] : j.items())
        if (k != "target" && k != "method" && k != "arg")
            return c.fail("unknown key \"" + k + "\" in a button call");
    for (const char* k : {"target", "method"})
        if (!j.contains(k) || !j[k].is_string() || j[k].get<std::string>().empty())
            return c.fail(std::string("a button call needs \"") + k + "\"");
    v.method = j["method"].get<std::string>();
    v.arg = j.contains("arg") ? j["arg"] : Json();
    // The callback captures copies and the shared binding, not v, so it stays valid if v is moved
    // or replaced before it runs.
    c.resolveObject(j["target"].get<std::string>(),
                    [b = v.binding, method = v.method, arg = v.arg](Object& target) -> std::string {
                        b->target = target.handle();
                        // Binding comes first because bound.arg(), read below, is the kind the
                        // argument is converted to.
                        if (std::string error = b->bound.bind(target, method); !error.empty()) return error;
                        if (std::string error = convert(arg, b->bound.arg(), b->value); !error.empty()) {
                            // Undoes the bind above, so a refused argument does not leave the
                            // method bound.
                            b->bound.reset();
                            return "method \"" + method + "\" of object \"" + target.path() + "\" " + error;
                        }
                        return {};
                    });
}

Json Codec<ButtonCall>::dump(const ButtonCall& v) {
    Json j = {{"target", Codec<Handle<Object>>::dump(v.binding->target)}, {"method", v.method}};
    if (!v.arg.is_null()) j["arg"] = v.arg;
    return j;
}

} // namespace engine
