/*
 * Reads a text script of timed input, one event per line in the form TIME VERB ARGUMENTS, into a
 * list of InputEvent. load() fetches the text and parse() splits each line into tokens, checks
 * them against the verb and appends one event. The first bad line ends the parse with a message
 * that gives file and line. Names of axes, buttons, keys and objects are kept as text and not
 * checked here.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/DataFile.h"

namespace engine {

namespace {

// Quotes let a token contain spaces: `1.5 click "Canvas/Dead Panel" # note` gives three tokens.
// Both a quote and # are special only where a token begins, so `a#b` stays one token.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& err) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string tok;
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                err = "unterminated quote";
                return false;
            }
            tok = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                tok += line[i++];
        }
        out.push_back(tok);
    }
    return true;
}

bool number(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // The whole token has to be a number: "1.5s" stops at the s and fails. strtod also reads "inf"
    // and "nan", which the finite check turns away.
    return end && *end == '\0' && std::isfinite(v);
}

bool upDown(const std::string& s, bool& down) {
    if (s == "down") {
        down = true;
        return true;
    }
    if (s == "up") {
        down = false;
        return true;
    }
    return false;
}

bool onOff(const std::string& s, bool& on) {
    if (s != "on" && s != "off") return false;
    on = s == "on";
    return true;
}

} // namespace

bool InputScript::parse(const std::string& text, const std::string& file, std::vector<InputEvent>& out,
                        std::string& error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    double last = 0;
    using V = InputEvent::Verb;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the file.
        ++n;
        std::vector<std::string> t;
        std::string err;
        auto bad = [&](const std::string& why) {
            error = file + ":" + std::to_string(n) + ": " + why;
            return false;
        };
        if (!tokenize(line, t, err)) return bad(err);
        if (t.empty()) continue;
        InputEvent e;
        e.line = n;
        if (!number(t[0], e.time) || e.time < 0)
            return bad("expected a time in seconds, got \"" + t[0] + "\"");
        // Equal times are allowed, so several events can share one moment and keep their order in
        // the file.
        if (e.time < last) return bad("events must be in time order");
        last = e.time;
        if (t.size() < 2) return bad("expected a verb after the time");
        const std::string& verb = t[1];
        // Counts the tokens after time and verb: `2 axis Move 0.5` has argc 2, with the name in
        // t[2] and the value in t[3]. Each branch below tests argc before it reads those tokens,
        // and the order inside the conditions keeps the index in range.
        const size_t argc = t.size() - 2;
        double a = 0, b = 0;
        if (verb == "axis") {
            if (argc != 2 || !number(t[3], a)) return bad("usage: TIME axis NAME VALUE");
            e.verb = V::Axis;
            e.name = t[2];
            e.x = static_cast<float>(a);
        } else if (verb == "press" || verb == "release") {
            if (argc != 1) return bad("usage: TIME " + verb + " NAME");
            e.verb = verb == "press" ? V::Press : V::Release;
            e.name = t[2];
        } else if (verb == "click") {
            if (argc != 1) return bad("usage: TIME click OBJECT_PATH");
            e.verb = V::Click;
            e.name = t[2];
        } else if (verb == "key") {
            if (argc != 2 || !upDown(t[3], e.down)) return bad("usage: TIME key NAME down|up");
            e.verb = V::Key;
            e.name = t[2];
        } else if (verb == "drag") {
            if (argc != 2 || !number(t[2], a) || !number(t[3], b)) return bad("usage: TIME drag DX DY");
            e.verb = V::Drag;
            e.x = static_cast<float>(a);
            e.y = static_cast<float>(b);
        } else if (verb == "pad") {
            if (argc >= 1 && t[2] == "connect" && argc == 1)
                e.verb = V::PadConnect;
            else if (argc >= 1 && t[2] == "disconnect" && argc == 1)
                e.verb = V::PadDisconnect;
            else if (argc == 3 && t[2] == "button" && upDown(t[4], e.down)) {
                e.verb = V::PadButton;
                e.name = t[3];
            } else if (argc == 3 && t[2] == "stick" && number(t[3], a) && number(t[4], b)) {
                e.verb = V::PadStick;
                e.x = static_cast<float>(a);
                e.y = static_cast<float>(b);
            } else
                return bad(
                    "usage: TIME pad connect | pad disconnect | pad button NAME down|up | pad stick X Y");
        } else if (verb == "video") {
            bool on = false;
            if (argc == 1 && t[2] == "complete")
                e.verb = V::VideoComplete;
            else if (argc == 1 && t[2] == "skip")
                e.verb = V::VideoSkip;
            else if ((argc == 2 || argc == 3) && t[2] == "fill" && onOff(t[3], on)) {
                e.verb = V::VideoFill;
                // The fill state travels in `down`, the field that key and pad button events use
                // for pressed. The placement is optional, and without it the name is not set.
                e.down = on;
                if (argc == 3) e.name = t[4];
            } else
                return bad("usage: TIME video complete | video skip | video fill on|off [PLACEMENT]");
        } else if (verb == "clock") {
            if (argc != 1 || !number(t[2], a) || a < 0)
                return bad("usage: TIME clock SECONDS (not negative)");
            e.verb = V::Clock;
            e.seconds = a;
        } else {
            return bad("unknown verb \"" + verb + "\"");
        }
        // Events are appended to what `out` already holds, and those from earlier lines stay there
        // when a later line fails, so the list counts only if the result is true.
        out.push_back(std::move(e));
    }
    return true;
}

bool InputScript::load(const std::string& path, std::vector<InputEvent>& out, std::string& error) {
    std::string text, why;
    if (!readDataFile(path, text, why)) {
        error = path + ": " + why;
        return false;
    }
    return parse(text, path, out, error);
}

} // namespace engine
