#pragma once
#include "game/GameTypes.h"

namespace game {

// The map camera: one finger drags it over the map; with no finger down it stands on the marker.
class MapCameraController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MapCameraController, engine::Behaviour)
  public:
    float speed = 0.01f;
    Handle<Object> target;

    void update() override;

    static void reflect(engine::Reflector<MapCameraController>& r);
};

} // namespace game
