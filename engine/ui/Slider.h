#pragma once
#include "engine/core/Reflect.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A value between minValue and maxValue shown by stretching fillRect from its parent's left edge to the
// value's fraction of it. Display bars leave interactable off; an interactable slider follows a pointer
// dragged across its rectangle. Code should set values through the setters, which clamp (and round to whole
// numbers when asked) at once; values written straight into the fields are clamped when next drawn.
class Slider : public Behaviour {
    ENGINE_BEHAVIOUR(Slider, Behaviour)
  public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = false;
    Handle<UiRect> fillRect;

    void setValue(float v);
    void setMinValue(float v);
    void setMaxValue(float v);
    // value as a fraction of min..max (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // Clamps the value and moves the fill to it.
    void refresh();

    ~Slider() override;
    void awake() override;
    void onDestroy() override;
    static void reflect(Reflector<Slider>& r);
};

} // namespace engine
