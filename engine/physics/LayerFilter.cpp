/*
 * Decides whether two colliders may meet, by the layer settings and a set of ignored pairs, for
 * both Box2D's contacts and the tracker's sensor queries.
 */
#include "engine/physics/LayerFilter.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = Collider2D::fromFixture(a);
    const Collider2D* cb = Collider2D::fromFixture(b);
    // A fixture without a collider is not filtered.
    return !ca || !cb || shouldCollide(*ca, *cb);
}

bool LayerFilter::shouldCollide(const Collider2D& a, const Collider2D& b) const {
    if (&a == &b) return false;
    if (!settings_.layersCollide(a.layer_, b.layer_)) return false;
    if (ignored_.empty()) return true;
    const uint64_t x = a.creationOrder(), y = b.creationOrder();
    return !ignored_.count(x < y ? std::pair(x, y) : std::pair(y, x));
}

void LayerFilter::setIgnored(uint64_t a, uint64_t b, bool ignore) {
    if (a == b) return;
    // Smaller first, as the lookup does: (9, 4) and (4, 9) both become {4, 9}.
    const std::pair<uint64_t, uint64_t> key = a < b ? std::pair(a, b) : std::pair(b, a);
    if (ignore)
        ignored_.insert(key);
    else
        ignored_.erase(key);
}

void LayerFilter::forget(uint64_t collider) {
    // The collider may be on either side, so the whole set is scanned.
    std::erase_if(ignored_, [&](const auto& p) { return p.first == collider || p.second == collider; });
}

} // namespace engine
