#include "engine/ui/UiInstall.h"

namespace engine {
void installUi(Engine&, const SubsystemOptions&) {}
} // namespace engine
