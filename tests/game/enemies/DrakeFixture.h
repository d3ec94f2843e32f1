#pragma once
#include "BanditFixture.h"
#include "game/enemies/drakes/DragonQueenController.h"

// The drakes' fixture scenes: as the bandits', with none of the drake classes published either.
class DrakeFixture : public BanditFixture {
  protected:
    void SetUp() override {
        game::DragonQueenController::instanceDragonQueenMoreth.reset();
        BanditFixture::SetUp();
    }
};
