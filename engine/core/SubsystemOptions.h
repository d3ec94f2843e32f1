#pragma once
#include <string>

namespace engine {

// How the programs set up the subsystems: the windowed game opens a window and an audio device;
// the runner and the tests draw offscreen on demand and mix silently.
struct SubsystemOptions {
    bool window = false;
    bool audioDevice = false;
    std::string contentDir;
};

} // namespace engine
