/*
 * Registers the flyer and reflects it through the kit's shared reflectKit.
 */
#include "TestFlyer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

ENGINE_REGISTER(TestFlyer)

void TestFlyer::reflect(engine::Reflector<TestFlyer>& r) {
    reflectKit(r, "TestFlyer");
}
