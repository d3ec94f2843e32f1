/*
 * Keeps a slider's value within its limits and its fill in step with it. The setters store their
 * argument and go through refresh(), which rounds, clamps and moves the fill's anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CreatedList.h"

namespace engine {

ENGINE_REGISTER(Slider)

void Slider::reflect(Reflector<Slider>& r) {
    r.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("fillRect", &Slider::fillRect);
}

Slider::~Slider() {
    CreatedList<Slider>::remove(this);
}

void Slider::awake() {
    CreatedList<Slider>::add(this);
    refresh();
}

void Slider::onDestroy() {
    CreatedList<Slider>::remove(this);
}

void Slider::refresh() {
    float v = wholeNumbers ? std::round(value) : value;
    // Clamped after rounding, so a fractional limit wins: with a maximum of 2.5, 2.6 rounds to 3
    // and ends at 2.5. The limits are sorted because std::clamp needs them in order and minValue
    // may exceed maxValue.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // Stored before the fill moves, since normalizedValue() reads the field.
    value = v;
    if (fillRect.alive()) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = normalizedValue();
    }
}

void Slider::setValue(float v) {
    value = v;
    refresh();
}

void Slider::setMinValue(float v) {
    minValue = v;
    refresh();
}

void Slider::setMaxValue(float v) {
    maxValue = v;
    refresh();
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // Avoids dividing by zero. Reversed limits do work: from 10 to 0, a value of 8 gives -2 / -10
    // = 0.2.
    if (span == 0) return 0;
    return std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

} // namespace engine
