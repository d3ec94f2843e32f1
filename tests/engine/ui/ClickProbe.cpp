/*
 * Registers ClickProbe and binds its methods to the names that onClick entries in the test scenes
 * call.
 */
#include "UiFixture.h"

ENGINE_REGISTER(ClickProbe)

void ClickProbe::reflect(engine::Reflector<ClickProbe>& r) {
    r.method("bump", &ClickProbe::bump)
        .method("count", &ClickProbe::count)
        .method("scale", &ClickProbe::scale)
        .method("say", &ClickProbe::say)
        .method("flag", &ClickProbe::flag)
        .method("action", &ClickProbe::action);
}
