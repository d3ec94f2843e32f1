// brannok-sim: the game without a window, deterministic and as fast as it runs.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/common/GameHost.h"
#include "app/common/SimRunner.h"

int main(int argc, char** argv) {
    app::SimOptions o;
    CLI::App cli{"brannok-sim: runs a scene headless and deterministically, then dumps it as JSON"};
    cli.add_option("--scene", o.scene, "scene name or build index (default: build index 0)");
    cli.add_option("--content", o.host.contentDir, "content folder (default: the game's content/)");
    cli.add_option("--data-dir", o.host.dataDir,
                   "folder of the store (default: $BRANNOK_DATA_DIR, else the user's data folder)");
    cli.add_option("--seed", o.host.seed, "random seed (default 1)");
    cli.add_option("--dt", o.dt, "real seconds per frame (default 1/60)")->check(CLI::PositiveNumber);
    auto* frames =
        cli.add_option("--frames", o.frames, "number of frames to run")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "real seconds to run")
        ->check(CLI::NonNegativeNumber)
        ->excludes(frames);
    cli.add_option(
        "--set", o.sets,
        "write a store key before the scene loads: KEY=TYPE:VALUE (bool, int, float, string, vec2 as x,y)");
    cli.add_option("--input", o.inputScript, "input script: one 'TIME VERB ARGS' event a line");
    cli.add_option("--dump", o.dumpPath, "write the final state as JSON to FILE ('-' for stdout)");
    cli.add_option("--screenshot", o.screenshotPath, "write the last frame as a PNG");
    cli.add_flag("--verbose", o.verbose, "echo the game's log to stderr");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "brannok-sim: %s\n%s", e.what(), cli.help().c_str());
        return 2;
    }
    return app::runSim(o);
}
