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

int runSim(const SimOptions& o) {
    engine::Log::setEcho(o.verbose);
    std::vector<engine::InputEvent> events;
    std::string error;
    if (!o.inputScript.empty() && !engine::InputScript::load(o.inputScript, events, error))
        return failWith(error);

    GameHost host(o.host);
    if (!host.start(error)) return failWith(error);
    if (!host.storeReport().empty()) std::fprintf(stderr, "%s\n", host.storeReport().c_str());
    for (const auto& s : o.sets)
        if (!applyStoreAssignment(host.store(), s, error)) return failWith(error);
    if (!host.loadScene(o.scene, error)) return failWith(error);
    // The scripted device is attached by the input system when present.
    host.setInputScript(std::move(events));

    long frames = o.frames;
    if (frames < 0) frames = o.seconds >= 0 ? static_cast<long>(std::llround(o.seconds / o.dt)) : 1;
    for (long i = 0; i < frames; ++i) {
        host.frame(o.dt);
        if (host.engine().failed()) return failWith(host.engine().failure());
        if (host.engine().quitRequested()) break;
    }
    if (!o.screenshotPath.empty() && !host.screenshot(o.screenshotPath, error)) return failWith(error);
    if (!o.dumpPath.empty()) {
        const std::string text = host.dump().dump(2) + "\n";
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
