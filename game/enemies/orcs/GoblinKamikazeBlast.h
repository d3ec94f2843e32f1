#pragma once
#include "game/GameTypes.h"

namespace game {

// The blast both kamikaze goblins end in: the bomb where the goblin's body stands; its root object goes at
// once.
struct GoblinKamikazeBlast {
    static void explode(Object& body, const Prefab& bomb, const Handle<Object>& root);
};

} // namespace game
