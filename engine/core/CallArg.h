#pragma once
#include <string>
#include <variant>

namespace engine {

// What an input action hands its bound method: the phase it is in.
struct ActionContext {
    enum class Phase { Waiting, Started, Performed, Canceled };
    Phase phase = Phase::Waiting;
    std::string action;
    float value = 0;
    bool started() const { return phase == Phase::Started; }
    bool performed() const { return phase == Phase::Performed; }
    bool canceled() const { return phase == Phase::Canceled; }
};

// The single argument a bound method may take (button and animation event parameters, action contexts).
using CallArg = std::variant<std::monostate, int, float, bool, std::string, ActionContext>;
enum class ArgKind { None, Int, Float, Bool, String, Action };

const char* argKindName(ArgKind k);

} // namespace engine
