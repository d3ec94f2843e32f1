/*
 * Registers Image and exposes its fields by name, with the sprite field marked by sprite() in
 * addition to its plain string entry.
 */
#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER(Image)

void Image::reflect(Reflector<Image>& r) {
    r.field("sprite", &Image::sprite)
        .sprite()
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise);
}

} // namespace engine
