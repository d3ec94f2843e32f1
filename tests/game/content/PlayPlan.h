#pragma once
#include <functional>
#include <string>
#include <vector>

namespace app {
class GameHost;
}

// A level played by steps that wait for the game, not the clock: each line moves the hero, swings and jumps
// until a condition holds, so a change of layout moves where a step ends rather than breaking the run.
//   MOVE [slash] [jump] [invincible] [press KEY] (until COND | for SECONDS) [within SECONDS]
//   MOVE:  right | left | stay | toward OBJECT_PATH (runs to the object, then stands facing it)
//   COND:  x > N | x < N | mobs <= N | enemies <= N | unlocked | dead OBJECT_PATH (a patrolling enemy
//          or a flyer, dead or gone) | state OBJECT_PATH STATE (its animator is in that state: a prop's
//          moment, such as a drawbridge down)
// '#' starts a comment; names with spaces are written in double quotes. A step that has not ended within
// its limit (default 60 s, at 60 fixed frames a second) fails the run, as does a fall of the hero.
struct PlayStep {
    enum class Move { Right, Left, Stay, Toward };
    enum class Until { XAbove, XBelow, MobsAtMost, EnemiesAtMost, Unlocked, Dead, InState, Seconds };
    Move move = Move::Stay;
    std::string target;
    std::string state; // with InState
    std::string press; // a key pressed once as the step begins (a panel's button shortcut)
    bool slash = false, jump = false, invincible = false;
    Until until = Until::Seconds;
    float value = 0;
    float limit = 60;
    int line = 0;
};

class PlayPlan {
  public:
    static bool parse(const std::string& text, std::vector<PlayStep>& out, std::string& error);
    static bool load(const std::string& path, std::vector<PlayStep>& out, std::string& error);

    // Plays the steps through the host's scripted input, one fixed frame at a time; false with the step,
    // the hero's place and health when a step runs out of time or the hero falls. `afterFrame`, when set,
    // is called after every frame played, for tests that watch the whole run.
    static bool play(app::GameHost& host, const std::vector<PlayStep>& steps, const std::string& scene,
                     std::string& error, const std::function<void()>& afterFrame = {});
};
