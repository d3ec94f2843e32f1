// brannok-sim: the game without a window, deterministic and as fast as it runs.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/common/GameHost.h"
#include "app/common/SimRunner.h"

int main(int argc, char** argv) {
    // The options write straight into this struct, so whatever is left out keeps its default
    // there. window and memoryStore have no option and stay false: the run is headless but uses a
    // store on disk.
    app::SimOptions o;
    CLI::App cli{"brannok-sim: runs a scene headless and deterministically, then dumps it as JSON"};
    cli.add_option("--scene", o.scene, "scene name or build index (default: build index 0)");
    cli.add_option("--content", o.host.contentDir, "content folder (default: the game's content/)");
    cli.add_option("--data-dir", o.host.dataDir,
                   "folder of the store (default: $BRANNOK_DATA_DIR, else the user's data folder)");
    cli.add_option("--seed", o.host.seed, "random seed (default 1)");
    // Ranges are checked by runSim, which says what is wrong in one line.
    cli.add_option("--dt", o.dt, "real seconds per frame, more than 0 and at most 1 (default 1/60)");
    // The option pointers are kept to ask after parsing whether each was given. The value cannot
    // tell: "--frames 0" is a valid request that loads the scene and steps nothing.
    auto* frames = cli.add_option(
        "--frames", o.frames, "number of frames to run, 0 to " + std::to_string(app::SimOptions::kMaxFrames));
    // Giving both --seconds and --frames is a parse error, so simFrames never has to choose
    // between them for this program.
    auto* seconds =
        cli.add_option("--seconds", o.seconds,
                       "real seconds to run, 0 to " + std::to_string(app::SimOptions::kMaxSeconds) +
                           " (at most " + std::to_string(app::SimOptions::kMaxFrames) + " frames)")
            ->excludes(frames);
    // May be given several times; the texts are collected in order and runSim applies them in that
    // order.
    cli.add_option(
        "--set", o.sets,
        "write a store key before the scene loads: KEY=TYPE:VALUE (bool, int, float, string, vec2 as x,y)");
    cli.add_option("--input", o.inputScript,
                   "input script: one 'TIME VERB ARGS' event a line (at most 16 MB)");
    cli.add_option("--dump", o.dumpPath, "write the final state as JSON to FILE ('-' for stdout)");
    cli.add_option("--screenshot", o.screenshotPath, "write the last frame as a PNG");
    cli.add_flag("--verbose", o.verbose, "echo the game's log to stderr");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "brannok-sim: %s (see --help)\n", e.what());
        return 2;
    }
    // Valid only after parsing, when count tells how often the option appeared.
    o.framesGiven = frames->count() > 0;
    o.secondsGiven = seconds->count() > 0;
    return app::runSim(o);
}
