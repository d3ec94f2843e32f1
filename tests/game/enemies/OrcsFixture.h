/*
 * Loads the orcs scene and hands tests direct references to its enemies, each read from the static
 * instance handle of its class. A test calls loadOrcs first, since the accessors dereference those
 * handles without checking them.
 */
#pragma once
#include "BanditFixture.h"

#include "game/enemies/orcs/GoblinArcherController.h"
#include "game/enemies/orcs/GoblinKamikazeController.h"
#include "game/enemies/orcs/GoblinKamikazeSpawnController.h"
#include "game/enemies/orcs/OrcChampionController.h"
#include "game/enemies/orcs/TheFilthController.h"

// The orcs fixture scene.
class OrcsFixture : public BanditFixture {
  protected:
    void loadOrcs() { load("orcs"); }
    engine::Handle<engine::Object> spawn(const std::string& name, engine::Vec2 at, float rotation = 0) {
        std::string err;
        const engine::Prefab p = host_->content().prefab(name, err);
        // An ASSERT cannot be used in a function that returns a value, so a prefab that fails to
        // load marks the test failed but still goes on to instantiate.
        EXPECT_TRUE(err.empty()) << err;
        return world().instantiate(p, at, rotation);
    }
    game::GoblinKamikazeController& kamikaze() {
        return *game::GoblinKamikazeController::instanceGoblinKamikaze;
    }
    game::GoblinKamikazeSpawnController& spawned() {
        return *game::GoblinKamikazeSpawnController::instanceGoblinKamikaze;
    }
    game::GoblinArcherController& archer() { return *game::GoblinArcherController::instanceGoblinArcher; }
    game::OrcChampionController& champion() { return *game::OrcChampionController::instanceOrcChampion; }
    game::TheFilthController& filth() { return *game::TheFilthController::instanceTheFilth; }
};
