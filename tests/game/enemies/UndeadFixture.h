/*
 * Loads the undead scene and puts prefabs into it by name, for tests that need a crate, a shot or
 * a floor at a chosen spot.
 */
#pragma once
#include "BanditFixture.h"

#include "game/enemies/undead/IceGiantController.h"
#include "game/enemies/undead/NecromancerController.h"
#include "game/enemies/undead/SkeActivationController.h"
#include "game/enemies/undead/SkeletonController.h"
#include "game/enemies/undead/SnowHedgehogController.h"

// The undead fixture scene.
class UndeadFixture : public BanditFixture {
  protected:
    void loadUndead() { load("undead"); }
    engine::Handle<engine::Object> spawn(const std::string& name, engine::Vec2 at, float rotation = 0) {
        std::string err;
        const engine::Prefab p = host_->content().prefab(name, err);
        // EXPECT, because googletest's ASSERT macros return without a value and cannot stand in a
        // function that has a result.
        EXPECT_TRUE(err.empty()) << err;
        return world().instantiate(p, at, rotation);
    }
};
