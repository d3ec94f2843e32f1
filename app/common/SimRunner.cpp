/*
 * Carries out one headless run: works out the frame count, reads the input script, starts a host,
 * applies the store assignments, loads the scene, steps the frames and writes the screenshot and
 * dump. Store values go in before the scene loads, so its objects can read them from their first
 * moment. Each failure ends the run with one line on stderr and status 2.
 */
#include "app/common/SimRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/common/StoreAssignment.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/store/Store.h"

namespace app {

namespace {
int failWith(const std::string& message) {
    std::fprintf(stderr, "brannok-sim: %s\n", message.c_str());
    return 2;
}
} // namespace

// An explicit frame count wins over seconds, and with neither given the run is one frame. frames
// is written only on success.
bool simFrames(const SimOptions& o, long& frames, std::string& error) {
    // Written so that NaN fails every test.
    if (!(o.dt > 0 && o.dt <= 1)) {
        error = "--dt: expected seconds per frame, more than 0 and at most 1";
        return false;
    }
    if (o.framesGiven) {
        if (o.frames < 0 || o.frames > SimOptions::kMaxFrames) {
            error = "--frames: expected 0 to " + std::to_string(SimOptions::kMaxFrames);
            return false;
        }
        frames = o.frames;
        return true;
    }
    if (!o.secondsGiven) {
        frames = 1;
        return true;
    }
    if (!(o.seconds >= 0 && o.seconds <= SimOptions::kMaxSeconds)) {
        error = "--seconds: expected 0 to " + std::to_string(SimOptions::kMaxSeconds);
        return false;
    }
    // Rounded, because the quotient of two doubles can fall just short: 0.3 / 0.1 gives
    // 2.9999999999999996, which a plain cast would cut to 2 frames instead of 3.
    const double n = std::round(o.seconds / o.dt);
    // Tested while still a double, since casting a value too large for long is undefined. 86400
    // seconds at a dt of 0.001 would be 86.4 million frames and is refused.
    if (!(n <= SimOptions::kMaxFrames)) {
        error = "--seconds / --dt: more than " + std::to_string(SimOptions::kMaxFrames) + " frames";
        return false;
    }
    frames = static_cast<long>(n);
    return true;
}

int runSim(const SimOptions& o) {
    engine::Log::setEcho(o.verbose);
    std::vector<engine::InputEvent> events;
    std::string error;
    long frames = 1;
    // Frame count and script are checked before the host exists, so a mistake in them never opens
    // the store.
    if (!simFrames(o, frames, error)) return failWith(error);
    if (!o.inputScript.empty() && !engine::InputScript::load(o.inputScript, events, error))
        return failWith(error);

    GameHost host(o.host);
    if (!host.start(error)) return failWith(error);
    if (!host.storeReport().empty()) std::fprintf(stderr, "%s\n", host.storeReport().c_str());
    // Applied in the order given. A bad one ends the run, but those before it have already been
    // set.
    for (const auto& s : o.sets)
        if (!applyStoreAssignment(host.store(), s, error)) return failWith(error);
    if (!host.loadScene(o.scene, error)) return failWith(error);
    // The scripted device is attached by the input system when present.
    host.setInputScript(std::move(events));

    for (long i = 0; i < frames; ++i) {
        host.frame(o.dt);
        // Failure is tested before quitting, so a frame that does both still yields status 2. A
        // quit just ends the loop, and the screenshot and dump are still written.
        if (host.engine().failed()) return failWith(host.engine().failure());
        if (host.engine().quitRequested()) break;
    }
    if (!o.screenshotPath.empty() && !host.screenshot(o.screenshotPath, error)) return failWith(error);
    if (!o.dumpPath.empty()) {
        // Log lines may quote bytes from a damaged file: shown replaced rather than failing the dump.
        const std::string text =
            host.dump().dump(2, ' ', false, engine::Json::error_handler_t::replace) + "\n";
        if (o.dumpPath == "-") {
            std::fwrite(text.data(), 1, text.size(), stdout);
        } else {
            std::ofstream out(o.dumpPath, std::ios::binary);
            if (!out || !(out << text)) return failWith("cannot write " + o.dumpPath);
        }
    }
    return 0;
}

} // namespace app
