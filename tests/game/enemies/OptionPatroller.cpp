#include "OptionPatroller.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(OptionPatroller)

game::PatrolValues& OptionPatroller::current() {
    static game::PatrolValues v{.word = "OptionPatroller"};
    return v;
}
