/*
 * Records contact calls as lines of text in one static journal and reads them back by object or by
 * whole line. The journal outlives every world, so it has to be cleared between scenes.
 */
#include "PhysicsTest.h"

#include <algorithm>

using namespace engine;

ENGINE_REGISTER(ContactLog)

std::vector<std::string>& ContactLog::journal() {
    static std::vector<std::string> j;
    return j;
}

std::vector<std::string> ContactLog::of(const std::string& object) {
    std::vector<std::string> out;
    // The space ends the name, so asking for "Ball" does not also match lines of an object called
    // "Ballast".
    const std::string prefix = object + " ";
    for (const auto& line : journal()) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string call = line.substr(prefix.size());
        // Only neighbouring stays with the same partner fold: stay A, stay A, stay B gives two
        // entries. Repeated enters or exits are kept, so a doubled one fails the test.
        if (!out.empty() && out.back() == call && call.find("Stay") != std::string::npos) continue;
        out.push_back(std::move(call));
    }
    return out;
}

int ContactLog::count(const std::string& line) {
    return static_cast<int>(std::count(journal().begin(), journal().end(), line));
}

void ContactLog::note(const char* call, Collider2D& other) {
    journal().push_back(gameObject().name + " " + call + " " + other.gameObject().name);
}

void ContactLog::onTriggerExit2D(Collider2D& other) {
    otherAliveAtExit = other.alive();
    note("triggerExit", other);
}

void ContactLog::onCollisionEnter2D(Collision2D& c) {
    // Copies the points, so tests can read them long after the call has returned.
    lastContacts.assign(c.contacts().begin(), c.contacts().end());
    lastRelativeVelocity = c.relativeVelocity();
    note("collisionEnter", c.collider());
}

void ContactLog::onCollisionExit2D(Collision2D& c) {
    otherAliveAtExit = c.collider().alive();
    note("collisionExit", c.collider());
}
