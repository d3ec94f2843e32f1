/*
 * Keeps each enabled camera in a shared list, from which main() chooses afresh on every call.
 */
#include "engine/render/Camera.h"

#include "engine/render/EnabledList.h"

namespace engine {

ENGINE_REGISTER(Camera)

void Camera::reflect(Reflector<Camera>& r) {
    r.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
}

Camera::~Camera() {
    EnabledList<Camera>::remove(this);
}
void Camera::onEnable() {
    EnabledList<Camera>::add(this);
}
void Camera::onDisable() {
    EnabledList<Camera>::remove(this);
}

Handle<Camera> Camera::main() {
    const auto& all = EnabledList<Camera>::items();
    for (Camera* c : all)
        if (c->gameObject().tag == "MainCamera") return c->self<Camera>();
    // The list is in creation order, so the fallback is the oldest enabled camera.
    return all.empty() ? Handle<Camera>() : all.front()->self<Camera>();
}

} // namespace engine
