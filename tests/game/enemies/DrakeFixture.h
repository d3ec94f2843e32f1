#pragma once
#include "BanditFixture.h"
#include "game/enemies/drakes/DragonQueenController.h"
#include "game/enemies/drakes/FireDrakeController.h"
#include "game/enemies/drakes/IceDrakeController.h"
#include "game/enemies/drakes/RockDrakeController.h"

// The drakes' fixture scenes.
class DrakeFixture : public BanditFixture {
  protected:
};
