#include "engine/physics/PhysicsInstall.h"

namespace engine {
void installPhysics(Engine&, const SubsystemOptions&) {}
} // namespace engine
