/*
 * Turns a text plan into steps and plays them on a running host, one frame at a time. load reads
 * the text and hands it to parse, which splits each line into words and has parseLine fill one
 * PlayStep from them. play takes the steps in order: before each frame it asks stepDone whether
 * the step's condition holds, and if not it sends that frame's axis and keys and runs the host. A
 * parse error gains its line number and then the file path on the way up. play loads no scene
 * itself, so a live hero must be there before it is called.
 */
#include "PlayPlan.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/common/GameHost.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/base/Flyer.h"
#include "game/enemies/base/PatrolEnemyCore.h"
#include "game/enemies/jhin/JhinController.h"

namespace {

constexpr double kDt = 1.0 / 60;
constexpr double kSlashPeriod = 0.55, kJumpPeriod = 1.3, kKeyHold = 0.05;
constexpr float kReach = 1.5f; // how close "toward" walks before it stands and swings

// Splits at blanks, except that a word opening with a quote runs to the closing quote, so object
// paths may hold spaces: toward "Orc 2" gives two words, toward and Orc 2.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    // Skipping the blanks after the last word reaches the end of the line; without the eof test
    // one more word would be pushed that the line does not hold.
    while (in >> std::ws && !in.eof()) {
        if (in.peek() == '"') {
            in.get();
            std::getline(in, w, '"');
        } else {
            in >> w;
        }
        out.push_back(w);
    }
    return out;
}

// Reads the move first, then the other words in any order. The step keeps a single condition, so a
// later "for" or "until" replaces an earlier one.
bool parseLine(const std::vector<std::string>& w, PlayStep& s, std::string& why) {
    size_t i = 0;
    // Past the last word this gives an empty string, which is how the callers notice a missing
    // argument.
    const auto next = [&]() -> std::string { return i < w.size() ? w[i++] : std::string(); };
    const auto number = [&](float& v) {
        const std::string t = next();
        char* end = nullptr;
        v = std::strtof(t.c_str(), &end);
        // The whole word must be a number: "2.5" passes, "2.5s" leaves the s unread and is
        // refused.
        return !t.empty() && end && *end == 0;
    };
    const std::string move = next();
    if (move == "right")
        s.move = PlayStep::Move::Right;
    else if (move == "left")
        s.move = PlayStep::Move::Left;
    else if (move == "stay")
        s.move = PlayStep::Move::Stay;
    else if (move == "toward") {
        s.move = PlayStep::Move::Toward;
        s.target = next();
        if (s.target.empty()) return why = "\"toward\" needs an object path", false;
    } else
        return why = "unknown move \"" + move + "\" (right, left, stay, toward)", false;
    bool ended = false;
    while (i < w.size()) {
        const std::string t = next();
        if (t == "slash")
            s.slash = true;
        else if (t == "jump")
            s.jump = true;
        else if (t == "invincible")
            s.invincible = true;
        else if (t == "press") {
            s.press = next();
            if (s.press.empty()) return why = "\"press\" needs a key name", false;
        } else if (t == "for") {
            s.until = PlayStep::Until::Seconds;
            if (!number(s.value)) return why = "\"for\" needs seconds", false;
            ended = true;
        } else if (t == "within") {
            if (!number(s.limit)) return why = "\"within\" needs seconds", false;
        } else if (t == "until") {
            const std::string c = next();
            ended = true;
            if (c == "unlocked")
                s.until = PlayStep::Until::Unlocked;
            else if (c == "dead") {
                s.until = PlayStep::Until::Dead;
                // The same field "toward" fills, so the path read last serves both: the hero walks
                // toward the object whose death ends the step.
                s.target = next();
                if (s.target.empty()) return why = "\"until " + c + "\" needs an object path", false;
            } else if (c == "state") {
                s.until = PlayStep::Until::InState;
                s.target = next();
                s.state = next();
                // The path is read before the state, so leaving out either one leaves the state
                // empty and this one test catches both.
                if (s.state.empty()) return why = "\"until state\" needs an object path and a state", false;
            } else {
                const std::string op = next();
                if (c == "x" && op == ">")
                    s.until = PlayStep::Until::XAbove;
                else if (c == "x" && op == "<")
                    s.until = PlayStep::Until::XBelow;
                else if (c == "mobs" && op == "<=")
                    s.until = PlayStep::Until::MobsAtMost;
                else if (c == "enemies" && op == "<=")
                    s.until = PlayStep::Until::EnemiesAtMost;
                else
                    return why = "unknown condition \"" + c + " " + op + "\"", false;
                if (!number(s.value)) return why = "the condition needs a number", false;
            }
        } else
            return why = "unknown word \"" + t + "\"", false;
    }
    if (!ended) return why = "a step needs \"until ...\" or \"for SECONDS\"", false;
    return true;
}

// Keys down and up on a fixed rhythm from the start of the step.
struct Rhythm {
    double period, offset;
    bool down(double t) const {
        // Adding the period keeps the sum from going negative before the offset, where fmod would
        // give a negative phase and hold the key down from the start. With period 0.55 and offset
        // 0.3, t = 0 gives phase 0.25, key up; t = 0.3 gives about 0, key down; the next press
        // comes at 0.85.
        const double phase = std::fmod(t + period - offset, period);
        return phase < kKeyHold;
    }
};

} // namespace

// Appends to `out` without clearing it; after an error the steps of the lines before it stay
// there.
bool PlayPlan::parse(const std::string& text, std::vector<PlayStep>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number kept in a step is its line in the
    // plan.
    for (int n = 1; std::getline(in, line); ++n) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto w = words(line);
        if (w.empty()) continue;
        PlayStep s;
        s.line = n;
        std::string why;
        if (!parseLine(w, s, why)) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        }
        out.push_back(s);
    }
    if (out.empty()) error = "no steps";
    return !out.empty();
}

bool PlayPlan::load(const std::string& path, std::vector<PlayStep>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) return error = path + ": cannot be read", false;
    std::stringstream text;
    text << in.rdbuf();
    if (parse(text.str(), out, error)) return true;
    error = path + ": " + error;
    return false;
}

namespace {

// Tells whether the step's condition holds now. The counter conditions need a live level manager
// and stay unmet without one.
bool stepDone(app::GameHost& host, const PlayStep& s, const std::string& scene, double t, float heroX) {
    const auto& level = game::LevelManager::instance;
    switch (s.until) {
    case PlayStep::Until::XAbove:
        return heroX > s.value;
    case PlayStep::Until::XBelow:
        return heroX < s.value;
    case PlayStep::Until::MobsAtMost:
        return level.alive() && level->Mobs <= s.value;
    case PlayStep::Until::EnemiesAtMost:
        return level.alive() && level->Enemies <= s.value;
    case PlayStep::Until::Unlocked:
        return game::Saves::hasKey(scene + std::string(game::SaveKeys::unlocked));
    case PlayStep::Until::Dead: {
        engine::Object* o = host.world().findPath(s.target);
        // An object that is gone counts as dead, since a killed enemy may have been removed. A
        // path that finds nothing therefore ends the step at once.
        if (!o || !o->alive()) return true;
        // The death flag lives in a different class for each family of enemies. An object with
        // none of the three is never dead while it is alive, so the step runs into its limit.
        if (const auto flyer = o->getComponent<game::Flyer>(); flyer.alive()) return flyer->dead;
        if (const auto jhin = o->getComponent<game::JhinController>(); jhin.alive()) return jhin->JhinDead;
        const auto enemy = o->getComponent<game::PatrolEnemyCore>();
        return enemy.alive() && enemy->dead;
    }
    case PlayStep::Until::InState: {
        engine::Object* o = host.world().findPath(s.target);
        const auto anim = o ? o->getComponent<engine::Animator>() : engine::Handle<engine::Animator>();
        // Unlike a death, a missing object or animator leaves this condition unmet.
        return anim.alive() && anim->isInState(s.state);
    }
    case PlayStep::Until::Seconds:
        return t >= s.value;
    }
    return true;
}

// The horizontal axis for this frame: toward an object it runs until in reach, then stands.
float axisFor(app::GameHost& host, const PlayStep& s, float heroX) {
    switch (s.move) {
    case PlayStep::Move::Right:
        return 1;
    case PlayStep::Move::Left:
        return -1;
    case PlayStep::Move::Stay:
        return 0;
    case PlayStep::Move::Toward: {
        engine::Object* o = host.world().findPath(s.target);
        if (!o || !o->alive()) return 0;
        // Only the horizontal distance counts: with the hero at 10 and the target at 12 the axis
        // is 1, and from 10.5 on it is 0, whatever their heights.
        const float dx = o->position().x - heroX;
        return std::fabs(dx) <= kReach ? 0.0f : (dx > 0 ? 1.0f : -1.0f);
    }
    }
    return 0;
}

} // namespace

bool PlayPlan::play(app::GameHost& host, const std::vector<PlayStep>& steps, const std::string& scene,
                    std::string& error, const std::function<void()>& afterFrame) {
    // A slash every 0.55 s; a double jump every 1.3 s; the skill once, as the step begins.
    const Rhythm slash{kSlashPeriod, 0.3}, jump1{kJumpPeriod, 0.8}, jump2{kJumpPeriod, 1.15};
    for (const PlayStep& s : steps) {
        // The clock restarts with each step, and with it the key rhythms, so a step's first slash
        // comes about 0.3 s after it begins.
        double t = 0;
        for (;; t += kDt) {
            const auto& hero = game::PlayerController::instance;
            const auto& health = game::PlayerHealthController::instance;
            if (!hero.alive() || !health.alive()) return error = "no hero", false;
            // Tested ahead of the condition, so a death in the very frame that fulfils the step
            // still fails the plan.
            if (health->deathCheck) {
                error = "line " + std::to_string(s.line) + ": the hero died at x " +
                        std::to_string(hero->gameObject().position().x);
                return false;
            }
            const float x = hero->gameObject().position().x;
            // Tested before any input is sent: a step whose condition already holds plays no
            // frame, and its keys are not pressed.
            if (stepDone(host, s, scene, t, x)) break;
            // The limit binds "for" steps too: one that asks for more seconds than its limit fails
            // here.
            if (t > s.limit) {
                error = "line " + std::to_string(s.line) + ": not done after " + std::to_string(s.limit) +
                        " s; the hero at x " + std::to_string(x) + " with health " +
                        std::to_string(health->currentHealth);
                return false;
            }
            const double now = engine::Time::unscaledClock();
            const auto key = [&](const char* name, bool down) {
                engine::InputEvent e;
                e.time = now;
                e.verb = engine::InputEvent::Verb::Key;
                e.name = name;
                e.down = down;
                return e;
            };
            std::vector<engine::InputEvent> events;
            engine::InputEvent axis;
            axis.time = now;
            axis.verb = engine::InputEvent::Verb::Axis;
            axis.name = "Horizontal";
            axis.x = axisFor(host, s, x);
            // The axis and the three fixed keys are sent every frame, released ones included, so a
            // key held as one step ends is let go in the next step's first frame unless that step
            // presses it.
            events.push_back(axis);
            events.push_back(key("J", s.slash && slash.down(t)));
            events.push_back(key("Space", s.jump && (jump1.down(t) || jump2.down(t))));
            events.push_back(key("I", s.invincible && t < kKeyHold));
            if (!s.press.empty()) events.push_back(key(s.press.c_str(), t < kKeyHold));
            host.setInputScript(std::move(events));
            host.frame(kDt);
            // A fault in the engine ends the run before afterFrame sees the frame.
            if (host.engine().failed()) return error = host.engine().failure(), false;
            if (afterFrame) afterFrame();
        }
    }
    return true;
}
