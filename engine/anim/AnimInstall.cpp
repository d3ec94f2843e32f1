#include "engine/anim/AnimInstall.h"

namespace engine {
void installAnim(Engine&, const SubsystemOptions&) {}
} // namespace engine
