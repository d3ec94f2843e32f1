#pragma once
#include "engine/core/Reflect.h"

namespace engine {

// What a panel's close button calls: `close` hides `panel` (its own object when unset), whatever showed it.
class PanelCloser : public Behaviour {
    ENGINE_BEHAVIOUR(PanelCloser, Behaviour)
  public:
    Handle<Object> panel;

    void close();

    static void reflect(Reflector<PanelCloser>& r);
};

} // namespace engine
