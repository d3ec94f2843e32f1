/*
 * Mirrors a health number on a slider: SetMaxHealth sets the scale and shows a full bar, and
 * SetHealth then moves the value and recolours the fill.
 */
#include "game/core/hero/HealthBar.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

ENGINE_REGISTER(HealthBar)

void HealthBar::awake() {
    instance = self<HealthBar>();
}

void HealthBar::SetMaxHealth(int health) {
    if (slider.alive()) {
        slider->setMaxValue(static_cast<float>(health));
        slider->setValue(static_cast<float>(health));
    }
    if (fill.alive()) fill->color = gradient.evaluate(1);
}

void HealthBar::SetHealth(int health) {
    if (!slider.alive()) return;
    slider->setValue(static_cast<float>(health));
    // Read after setValue so the colour matches the new value; on a slider from 0 to 20, health 5
    // samples the gradient at 0.25.
    if (fill.alive()) fill->color = gradient.evaluate(slider->normalizedValue());
}

void HealthBar::reflect(engine::Reflector<HealthBar>& r) {
    r.field("slider", &HealthBar::slider)
        .field("gradient", &HealthBar::gradient)
        .field("fill", &HealthBar::fill);
}

} // namespace game
