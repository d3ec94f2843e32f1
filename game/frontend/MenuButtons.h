#pragma once
#include "game/GameTypes.h"

namespace game {

// Navigation buttons of the menus and the pause menu of the levels; owns the pause flag the hero reads.
class MenuButtons : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MenuButtons, engine::Behaviour)
public:
    static inline Handle<MenuButtons> instanceMenuButtons;
    static inline bool isPaused = false;

    void awake() override;

    static void reflect(engine::Reflector<MenuButtons>& r);
};

} // namespace game
