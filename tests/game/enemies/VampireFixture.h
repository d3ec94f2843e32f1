/*
 * Finds the vampires and the dark screen by their scene paths, for the tests built on this
 * fixture. Nothing is cached here: each accessor looks its object up again, so a scene that holds
 * that path has to be loaded first.
 */
#pragma once
#include "BanditFixture.h"
#include "engine/ui/Image.h"
#include "game/enemies/vampires/DarkballFadeScreenController.h"
#include "game/enemies/vampires/LadyoftheNightController.h"
#include "game/enemies/vampires/TheOldOneController.h"
#include "game/enemies/vampires/VampireBatController.h"
#include "game/enemies/vampires/VampireBatSpawnController.h"
#include "game/enemies/vampires/VampireLordControllerVer1.h"

// The vampires' fixture scenes.
class VampireFixture : public BanditFixture {
  protected:
    game::VampireLordControllerVer1& lord() {
        return component<game::VampireLordControllerVer1>("Lord/Body");
    }
    game::LadyoftheNightController& lady() { return component<game::LadyoftheNightController>("Lady/Body"); }
    game::VampireBatController& bat() { return component<game::VampireBatController>("Bat/Body"); }
    engine::Image& darkScreen() { return component<engine::Image>("Dark Screen/Dark Screen"); }
    // Asks whether the object is active, which is separate from the Image that darkScreen returns.
    bool darkShown() { return object("Dark Screen/Dark Screen").activeSelf(); }
};
