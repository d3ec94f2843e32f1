/*
 * Supplies the plain value types and arithmetic for 2D transforms. A local position, angle and
 * scale become a matrix through trs, parent and child matrices are multiplied into world ones, and
 * inverse leads back to local space. Rotation and scale are then read from the matrix columns,
 * which are the images of the x and y axes.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// 2D affine transform as a 3x3 matrix in column-major order (last row 0 0 1 implied).
struct Mat3 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a*x + c*y + tx; y' = b*x + d*y + ty

    // Scales first, then rotates, then translates. With 90 degrees and scale (2, 3), the x axis
    // lands on about (0, 2) and the y axis on (-3, 0).
    static Mat3 trs(Vec2 t, float degrees, Vec2 s) {
        const float r = degrees * 3.14159265358979323846f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand matrix acts first, so a world matrix is parent * local.
    Mat3 operator*(const Mat3& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Mat3 inverse() const {
        const float det = determinant();
        // A zero scale flattens the plane and cannot be undone; identity comes back instead of a
        // division by zero.
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Rotation of the x axis in degrees; mirrored matrices report the rotation of the mirrored frame.
    float rotationDegrees() const {
        const float sx = determinant() < 0 ? -1.0f : 1.0f;
        return std::atan2(b * sx, a * sx) * 180.0f / 3.14159265358979323846f;
    }
    // Mirroring is always reported on x, matching rotationDegrees: scale (1, -1) at 0 degrees
    // reads back as (-1, 1) turned by half a circle, which is the same matrix.
    Vec2 lossyScale() const {
        const float sx = std::sqrt(a * a + b * b), sy = std::sqrt(c * c + d * d);
        return {determinant() < 0 ? -sx : sx, sy};
    }
};

// Lands exactly on target once within reach, so it cannot overshoot: from 0 to 5 by 3 gives 3,
// then 5.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace engine
