/*
 * Registers the patroller and keeps its one value set, whose edits outlive a test.
 */
#include "OptionPatroller.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

ENGINE_REGISTER(OptionPatroller)

game::PatrolValues& OptionPatroller::current() {
    static game::PatrolValues v{.word = "OptionPatroller"};
    return v;
}
