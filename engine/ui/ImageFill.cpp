#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Where a ray from the centre of the unit square at `angle` leaves it.
Vec2 edgePoint(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}
} // namespace

RectF ImageFill::linear(const RectF& r, bool horizontal, float amount, int origin) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    RectF out = r;
    if (horizontal) {
        out.w = r.w * a;
        if (origin == 1) out.x = r.x + r.w - out.w;
    } else {
        out.h = r.h * a;
        if (origin == 1) out.y = r.y + r.h - out.h;
    }
    return out;
}

std::vector<std::vector<Vec2>> ImageFill::radial(const RectF& r, float amount, int origin, bool clockwise,
                                                 RadialShape shape) {
    std::vector<std::vector<Vec2>> pieces;
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0) return pieces;
    // Start directions in the y-up plane: bottom, right, top, left.
    static constexpr float kStart[] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = a * 2 * kPi;
    auto toRect = [&](Vec2 u) { return Vec2{r.x + u.x * r.w, r.y + u.y * r.h}; };
    const Vec2 centre = toRect({0.5f, 0.5f});

    if (shape == RadialShape::Ellipse) {
        // Slices of at most 1/64 of a turn: at a dial's size the chords read as its rim.
        const int slices = std::max(1, static_cast<int>(std::ceil(a * 64)));
        auto rim = [&](float angle) {
            return toRect({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        };
        for (int i = 0; i < slices; ++i)
            pieces.push_back({centre, rim(start + dir * sweep * static_cast<float>(i) / slices),
                              rim(start + dir * sweep * static_cast<float>(i + 1) / slices)});
        return pieces;
    }

    // Break the sweep at every corner so each piece lies along a single edge.
    std::vector<float> cuts{0};
    for (int k = 0; k < 4; ++k) {
        const float cornerOffset = kPi / 4 + k * (kPi / 2); // the corners: 45, 135, 225 and 315 degrees
        float d = std::fmod(dir * (cornerOffset - start), 2 * kPi);
        if (d < 0) d += 2 * kPi;
        if (d > 1e-5f && d < sweep - 1e-5f) cuts.push_back(d);
    }
    cuts.push_back(sweep);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    for (size_t i = 1; i < cuts.size(); ++i) {
        const Vec2 p0 = toRect(edgePoint(start + dir * cuts[i - 1]));
        const Vec2 p1 = toRect(edgePoint(start + dir * cuts[i]));
        pieces.push_back({centre, p0, p1});
    }
    return pieces;
}

} // namespace engine
