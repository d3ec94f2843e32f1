/*
 * Holds what is needed to draw one sprite and keeps its sorting layer as a name with a matching
 * index. The index is looked up from the anim system in awake and again on each setSortingLayer
 * call.
 */
#include "engine/anim/SpriteRenderer.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer)

void SpriteRenderer::reflect(Reflector<SpriteRenderer>& r) {
    // sortingLayer is bound straight to the name, bypassing setSortingLayer, so awake has to find
    // the index.
    r.field("sprite", &SpriteRenderer::sprite)
        .sprite()
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingLayer", &SpriteRenderer::sortingLayer_)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("size", &SpriteRenderer::size);
}

void SpriteRenderer::awake() {
    AnimSystem* sys = AnimSystem::find();
    if (!sys) return;
    sys->add(*this);
    layerIndex_ = sys->sortingLayerIndex(sortingLayer_);
    if (layerIndex_ >= 0) return;
    // Index 0 keeps the value in range after the fault; the unknown name stays as given.
    layerIndex_ = 0;
    if (Engine* e = Engine::current())
        e->fail("object \"" + gameObject().path() +
                "\": SpriteRenderer: field \"sortingLayer\": no sorting layer \"" + sortingLayer_ +
                "\" (the layers are " + sys->sortingLayerList() + ")");
}

void SpriteRenderer::onDestroy() {
    if (AnimSystem* sys = AnimSystem::find()) sys->removed();
}

bool SpriteRenderer::setSortingLayer(const std::string& name) {
    const AnimSystem* sys = AnimSystem::find();
    // Without an anim system only "Default" is accepted, at index 0.
    const int i = sys ? sys->sortingLayerIndex(name) : (name == "Default" ? 0 : -1);
    if (i < 0) return false;
    sortingLayer_ = name;
    layerIndex_ = i;
    return true;
}

} // namespace engine
