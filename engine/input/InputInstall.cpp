#include "engine/input/InputInstall.h"

namespace engine {
void installInput(Engine&, const SubsystemOptions&) {}
} // namespace engine

namespace engine {
void setInputScript(Engine&, std::vector<InputEvent>) {}
} // namespace engine
