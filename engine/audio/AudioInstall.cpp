#include "engine/audio/AudioInstall.h"

namespace engine {
void installAudio(Engine&, const SubsystemOptions&) {}
} // namespace engine
