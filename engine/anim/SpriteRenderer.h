#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

// Draws one sprite, by name, centred on its object and transformed with it. There is no art: the renderer
// draws a placeholder from the name, or content/sprites/<sprite>.png when there is one. An empty name draws
// nothing. Hidden with setEnabled(false), as any behaviour.
//
// Draw order (see AnimSystem::sprites()): sorting layer, in the order of content/sorting.json, then
// sortingOrder, then creation order; earlier is drawn first (further back).
class SpriteRenderer : public Behaviour {
    ENGINE_BEHAVIOUR(SpriteRenderer, Behaviour)
  public:
    std::string sprite;
    Color color;        // tint, alpha included
    bool flipX = false; // mirrors the sprite only, not the object's children
    bool flipY = false;
    int sortingOrder = 0; // within the sorting layer, higher in front
    Vec2 size{1, 1};      // world units at scale 1

    void setSprite(std::string name) { sprite = std::move(name); }

    const std::string& sortingLayer() const { return sortingLayer_; }
    int sortingLayerIndex() const { return layerIndex_; }
    // False, with no change, when `name` is not one of the sorting layers.
    bool setSortingLayer(const std::string& name);

    // Joins the anim system's list and checks the sorting layer (an unknown one is a content fault).
    void awake() override;
    void onDestroy() override;

    static void reflect(Reflector<SpriteRenderer>& r);

  private:
    std::string sortingLayer_ = "Default";
    int layerIndex_ = 0;
};

} // namespace engine
