#include "engine/render/RenderInstall.h"

namespace engine {
void installRender(Engine&, const SubsystemOptions&) {}
} // namespace engine

namespace engine {
bool writeScreenshot(Engine&, const std::string& path, std::string& error) {
    error = "screenshots are not available yet (" + path + ")";
    return false;
}
} // namespace engine
