#include "engine/services/ServicesInstall.h"

namespace engine {
void installServices(Engine&, const SubsystemOptions&) {}
} // namespace engine
