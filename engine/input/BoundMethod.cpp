/*
 * Looks a method name up once and keeps the component handle with the method record. Both are set
 * and cleared together, and invoke() checks the handle again on every call.
 */
#include "engine/input/BoundMethod.h"

#include "engine/core/Object.h"

namespace engine {

std::string BoundMethod::bind(Object& o, const std::string& method) {
    // Clearing first means a failed bind leaves nothing bound, not the previous method.
    reset();
    std::string classes;
    for (const auto& c : o.components()) {
        if (const MethodInfo* m = c->type().method(method)) {
            component_ = o.componentHandle(*c);
            info_ = m;
            return {};
        }
        classes += (classes.empty() ? "" : ", ") + c->type().name;
    }
    return "no component of object \"" + o.path() + "\" has a method \"" + method + "\"" +
           (classes.empty() ? std::string(" (it has no components)") : " (its components: " + classes + ")");
}

void BoundMethod::invoke(const CallArg& arg) const {
    if (info_ && component_.alive()) info_->invoke(*component_, arg);
}

void BoundMethod::reset() {
    component_.reset();
    info_ = nullptr;
}

} // namespace engine
