#include "PushingPatroller.h"

ENGINE_REGISTER(PushingPatroller)

const game::PatrolValues& PushingPatroller::values() {
    static const game::PatrolValues v = [] {
        game::PatrolValues p;
        p.variant = game::PatrolVariant::Pushing;
        p.turnThreshold = 4;
        p.resetSpeed = 4;
        p.innerSpeed = 2;
        p.chaseSpeed = 6;
        p.outsideSpeed = 7;
        p.pushIncrement = 60;
        p.patrolSetsSpeed = false;
        p.resetRefills = true;
        p.innerResetRefills = false;
        return p;
    }();
    return v;
}
