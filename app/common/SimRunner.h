#pragma once
#include <string>
#include <vector>

#include "app/common/GameHost.h"

namespace app {

struct SimOptions {
    // A run is bounded: a day of simulated time, or ten million frames (46 hours at 60 frames a second).
    static constexpr long kMaxFrames = 10'000'000;
    static constexpr long kMaxSeconds = 86'400;

    HostOptions host;
    std::string scene = "0";
    double dt = 1.0 / 60.0;
    long frames = 0;    // when framesGiven
    double seconds = 0; // when secondsGiven
    bool framesGiven = false, secondsGiven = false;
    std::vector<std::string> sets;
    std::string inputScript, dumpPath, screenshotPath;
    bool verbose = false;
};

// The number of frames the options ask for; false with a one-line reason when a number is out of range.
bool simFrames(const SimOptions& o, long& frames, std::string& error);
// Runs the headless game for the runner: returns the process status (0 ok, 2 bad arguments or content).
int runSim(const SimOptions& o);

} // namespace app
