#pragma once
#include <string>

#include "engine/core/CallArg.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Behaviour;
class Object;

// A method of one of an object's components, found by its declared name: what content binds to button
// clicks and input actions.
class BoundMethod {
  public:
    // Binds to the first component of `o` that declares `method`; returns an error text, or "" when bound.
    std::string bind(Object& o, const std::string& method);
    bool bound() const { return info_ != nullptr; }
    ArgKind arg() const { return info_ ? info_->arg : ArgKind::None; }
    // Does nothing once the component has left the scene.
    void invoke(const CallArg& arg) const;
    void reset();

  private:
    Handle<Behaviour> component_;
    const MethodInfo* info_ = nullptr;
};

} // namespace engine
