// Box2D times every world step for its profile (b2World::GetProfile), reading the clock a dozen times a step;
// nothing here reads that profile, and the clock reads cost more than a small scene's whole step. The shared
// library calls its timer through the dynamic linker, so these definitions in our program replace its own:
// the profile reads zero, and no step result depends on it.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
