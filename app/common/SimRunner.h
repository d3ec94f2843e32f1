#pragma once
#include <string>
#include <vector>

#include "app/common/GameHost.h"

namespace app {

struct SimOptions {
    HostOptions host;
    std::string scene = "0";
    double dt = 1.0 / 60.0;
    long frames = -1;
    double seconds = -1;
    std::vector<std::string> sets;
    std::string inputScript, dumpPath, screenshotPath;
    bool verbose = false;
};

// Runs the headless game for the runner: returns the process status (0 ok, 2 bad arguments or content).
int runSim(const SimOptions& o);

} // namespace app
