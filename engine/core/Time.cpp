/*
 * Advances the shared clocks once per frame, from a clamped real delta.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double realDelta) {
    auto& st = s();
    // A 0.5 s hitch counts as 1/3 s by default; at scale 0.5 scaled time gains 1/6 s.
    const double unscaled = std::clamp(realDelta, 0.0, static_cast<double>(st.maxDelta));
    st.unscaledDelta = static_cast<float>(unscaled);
    st.delta = static_cast<float>(unscaled * st.scale);
    st.unscaled += unscaled;
    st.scaled += unscaled * st.scale;
    ++st.frame;
}

void Time::reset() {
    s() = State{};
}

} // namespace engine
