#pragma once
#include <string>

namespace engine {

// content/render.json (optional): {"screenWidth": 1280, "screenHeight": 720}, the offscreen size of
// screenshots and the window's first size.
struct RenderSettings {
    int screenWidth = 1280;
    int screenHeight = 720;

    // Reads <contentDir>/render.json when there is one; false with a message naming the file and entry.
    static bool load(const std::string& contentDir, RenderSettings& out, std::string& error);
};

} // namespace engine
