/*
 * Loads the forest scene and adds prefabs to its world at a chosen place and angle; call
 * loadForest first, because wakeZorkog looks its object up in that scene.
 */
#pragma once
#include "BanditFixture.h"

#include "game/enemies/forest/GrayWolfController.h"
#include "game/enemies/forest/SpiderHunterController.h"
#include "game/enemies/forest/SpiderHunterSpawnController.h"
#include "game/enemies/forest/SpiderTrapmakerController.h"
#include "game/enemies/forest/SpiderWebSpinnerController.h"
#include "game/enemies/forest/SpiderWebSpinnerSpawnController.h"
#include "game/enemies/forest/ZorkogController.h"

// The forest fixture scene.
class ForestFixture : public BanditFixture {
  protected:
    void loadForest() { load("forest"); }
    engine::Handle<engine::Object> spawn(const std::string& name, engine::Vec2 at, float rotation = 0) {
        std::string err;
        const engine::Prefab p = host_->content().prefab(name, err);
        // An ASSERT would not compile here, as it needs a void function. A failed lookup is
        // therefore reported and the code still goes on to instantiate.
        EXPECT_TRUE(err.empty()) << err;
        return world().instantiate(p, at, rotation);
    }

    // Wakes Zorkog as its activation zone would, and lets its first frame run.
    game::ZorkogController& wakeZorkog() {
        object("Arena/Zorkog").setActive(true);
        frames(1);
        return *game::ZorkogController::instanceZorkog;
    }
};
