/*
 * Serves a castle scene file under a chosen level name by giving the running host a scene source
 * of its own and loading through the engine by that name.
 */
#pragma once
#include <memory>
#include <string>

#include "BanditFixture.h"
#include "engine/core/Engine.h"
#include "game/core/level/LevelFixture.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/StoryTeller.h"
#include "game/core/presentation/StoryTellerController.h"
#include "game/enemies/castle/AtraCastleSwitchController.h"
#include "game/enemies/castle/AtraKingController.h"
#include "game/enemies/castle/AtraMageFigureController.h"
#include "game/enemies/castle/StoneDoorController.h"

// The castle's fixture scenes, served under a level name: the castle's switches and doors answer only in
// "Chapter 9".
class CastleFixture : public BanditFixture {
  protected:
    void TearDown() override {
        BanditFixture::TearDown();
        // The time scale is static and outlives the host, so a test's slow motion would otherwise
        // carry into the next.
        engine::Time::setTimeScale(1);
    }
    void loadAs(const std::string& file, const std::string& scene) {
        source_ = std::make_unique<FixtureScenes>(
            host_->content(), std::vector<std::pair<std::string, std::string>>{{scene, file + ".json"}});
        host_->engine().scenes().setSource(source_.get());
        std::string err;
        ASSERT_TRUE(host_->engine().scenes().loadNow(scene, err)) << err;
        frames(2);
    }

    // The engine holds only a raw pointer to this; TearDown ends the host before the member is
    // destroyed.
    std::unique_ptr<FixtureScenes> source_;
};
