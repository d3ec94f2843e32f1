/*
 * Registers a component whose close method, exposed by name, hides a panel.
 */
#include "engine/ui/PanelCloser.h"

namespace engine {

ENGINE_REGISTER(PanelCloser)

void PanelCloser::reflect(Reflector<PanelCloser>& r) {
    r.field("panel", &PanelCloser::panel).method("close", &PanelCloser::close);
}

void PanelCloser::close() {
    // A panel that was set but is no longer alive hides nothing; only an empty handle falls back
    // to the own object.
    if (panel.alive())
        panel->setActive(false);
    else if (panel.empty())
        gameObject().setActive(false);
}

} // namespace engine
