#pragma once
#include "BanditFixture.h"
#include "game/enemies/drakes/DragonQueenController.h"
#include "game/enemies/drakes/FireDrakeController.h"
#include "game/enemies/drakes/IceDrakeController.h"
#include "game/enemies/drakes/RockDrakeController.h"

// The drakes' fixture scenes: as the bandits', with none of the drake classes published either.
class DrakeFixture : public BanditFixture {
  protected:
    void SetUp() override {
        game::DragonQueenController::instanceDragonQueenMoreth.reset();
        game::FireDrakeController::instanceFireDrake.reset();
        game::IceDrakeController::instanceIceDrake.reset();
        game::RockDrakeController::instanceRockDrake.reset();
        BanditFixture::SetUp();
    }
};
