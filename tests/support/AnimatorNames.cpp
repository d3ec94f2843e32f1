// In every test program a name the code sends an animator or asks it, which its controller does not have,
// fails the test that meets it: in play it would only log a warning and leave the object in its state.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"

namespace {

[[maybe_unused]] const bool installed = [] {
    engine::Animator::setNameFaultHandler([](const std::string& message) { ADD_FAILURE() << message; });
    return true;
}();

} // namespace
