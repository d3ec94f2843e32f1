#include "game/frontend/MenuButtons.h"

namespace game {

ENGINE_REGISTER(MenuButtons)

void MenuButtons::awake() { instanceMenuButtons = self<MenuButtons>(); }

void MenuButtons::reflect(engine::Reflector<MenuButtons>& r) { (void)r; }

} // namespace game
