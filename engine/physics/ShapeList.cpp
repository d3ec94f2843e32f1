/*
 * Turns circles and outlines into Box2D shapes, refusing degenerate ones. addOutline() cleans the
 * corners, makes them counter-clockwise, and either passes the whole outline to addConvex() or
 * cuts triangles off it and passes those one by one. addConvex() is the one place that creates
 * polygons, so its welding, hull and area checks apply to each of them.
 */
#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

namespace engine {

namespace {

constexpr float kMinArea = 1e-6f;
constexpr float kWeld = 0.5f * b2_linearSlop; // Box2D merges corners closer than this

// Twice the signed area of triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1) gives
// 1; swapping the last two gives -1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& p) {
    float s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return 0.5f * s;
}

bool tooClose(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < kWeld * kWeld;
}

// Counter-clockwise hull (monotone chain); collinear points dropped.
std::vector<Vec2> hull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        // Popping on zero as well as on right turns is what drops collinear points.
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The bound t keeps this backward pass from popping corners of the finished lower chain. p
    // must not be empty, or size() - 1 would wrap.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is a duplicate.
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

// Needs a counter-clockwise triangle; a point on an edge counts as inside.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

void ShapeList::addCircle(Vec2 centre, float radius) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 1e-4f)) return;
    b2CircleShape c;
    c.m_p.Set(centre.x, centre.y);
    c.m_radius = radius;
    circles_.push_back(c);
}

bool ShapeList::addConvex(const std::vector<Vec2>& corners) {
    std::vector<Vec2> unique;
    for (Vec2 v : corners) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        if (std::none_of(unique.begin(), unique.end(), [&](Vec2 u) { return tooClose(u, v); }))
            unique.push_back(v);
    }
    if (unique.size() < 3) return false;
    const std::vector<Vec2> h = hull(unique);
    if (h.size() < 3 || h.size() > b2_maxPolygonVertices || signedArea(h) < kMinArea) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < h.size(); ++i)
        v[i].Set(h[i].x, h[i].y);
    b2PolygonShape s;
    s.Set(v, static_cast<int32>(h.size()));
    polygons_.push_back(s);
    return true;
}

bool ShapeList::addOutline(std::vector<Vec2> p) {
    // Drop repeated corners and corners on a straight line; they make slivers.
    for (bool changed = true; changed && p.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            if (tooClose(prev, cur) || std::fabs(cross(prev, cur, next)) < kMinArea) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // Removing a corner gives its neighbours a new angle, so the scan starts over
                // until a full pass removes nothing.
                break;
            }
        }
    }
    if (p.size() < 3) return false;
    const float area = signedArea(p);
    if (std::fabs(area) < kMinArea) return false;
    // The convexity and ear tests below take a left turn as positive, which holds only for
    // counter-clockwise order.
    if (area < 0) std::reverse(p.begin(), p.end());

    bool convex = true;
    for (size_t i = 0, n = p.size(); i < n && convex; ++i)
        convex = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) > 0;
    if (convex && p.size() <= b2_maxPolygonVertices) return addConvex(p);

    // Ear clipping: a simple outline always has an ear; none found means it crosses itself.
    const size_t keep = polygons_.size();
    // Each cut removes one corner, so an L shape of 6 corners gives three ears and the final
    // triangle.
    while (p.size() > 3) {
        const size_t n = p.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            // A reflex or flat corner cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                empty = !inside(p[j], a, b, c);
            }
            if (!empty) continue;
            addConvex({a, b, c}); // a sliver ear adds nothing, which is fine
            p.erase(p.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) {
            // Takes back the triangles already cut, so a refusal leaves the list as it was.
            polygons_.resize(keep);
            return false;
        }
    }
    addConvex(p);
    // False when every triangle was too thin for addConvex().
    return polygons_.size() > keep;
}

} // namespace engine
