/*
 * Drops a bomb at the body's position and rotation, read before the root object, if still alive,
 * is destroyed.
 */
#include "game/enemies/orcs/GoblinKamikazeBlast.h"

#include "engine/core/World.h"

namespace game {

void GoblinKamikazeBlast::explode(Object& body, const Prefab& bomb, const Handle<Object>& root) {
    body.world().instantiate(bomb, body.position(), body.rotation());
    if (root.alive()) body.world().destroy(*root);
}

} // namespace game
