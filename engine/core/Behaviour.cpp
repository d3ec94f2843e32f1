/*
 * The parts of a component that need its object or world: enabling and routines are forwarded to
 * the World through owner_, which must be set by then.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

const TypeInfo& Behaviour::staticType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Behaviour";
        return t;
    }();
    return info;
}

Handle<Object> Behaviour::object() const {
    return owner_->handle();
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    owner_->world().setBehaviourEnabled(*this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    return live_;
}

bool Behaviour::alive() const {
    // owner_ is tested first, so a component without an object counts as not alive.
    return !removed_ && owner_ && owner_->alive();
}

RoutineId Behaviour::startRoutine(Routine r) {
    return owner_->world().startRoutine(*this, std::move(r));
}
void Behaviour::stopRoutine(RoutineId id) {
    owner_->world().stopRoutine(id);
}
void Behaviour::stopAllRoutines() {
    owner_->world().stopAllRoutines(*this);
}

void Behaviour::releaseReferences() {
    // Visits the fields the type describes; one without a release function is left untouched.
    type().forEachField([this](const FieldInfo& f) {
        if (f.release) f.release(*this);
    });
}

} // namespace engine
