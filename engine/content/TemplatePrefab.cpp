/*
 * Builds a named template into a world with a fresh SceneBuilder per call, and passes a failed
 * build's error to the current engine, if there is one.
 */
#include "engine/content/TemplatePrefab.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Engine.h"

namespace engine {

Handle<Object> TemplatePrefab::instantiate(World& world, Vec2 position, float rotation,
                                           Object* parent) const {
    auto lib = lib_.lock();
    // The locked pointer keeps the library alive while the builder refers to it.
    if (!lib) return {};
    std::string error;
    SceneBuilder builder(*lib, world, lib->templatePath(name_));
    Handle<Object> h = builder.buildTemplate(name_, parent, position, rotation, error);
    if (h.empty())
        if (Engine* e = Engine::current()) e->fail(error);
    return h;
}

} // namespace engine
