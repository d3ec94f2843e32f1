/*
 * Registers Text and exposes its fields by name; UiDrawer reads them when it paints.
 */
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER(Text)

void Text::reflect(Reflector<Text>& r) {
    r.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("bold", &Text::bold);
}

} // namespace engine
