#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class Collider2D;
struct PhysicsSettings;

// Which colliders may touch: the layer collision matrix (by each collider's object layer) and the pairs
// that code asked to ignore. Box2D asks it for every new pair; the trigger pass of the contact tracker too.
class LayerFilter : public b2ContactFilter {
  public:
    explicit LayerFilter(const PhysicsSettings& settings) : settings_(settings) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool shouldCollide(const Collider2D& a, const Collider2D& b) const;

    // Pairs by the colliders' creation order.
    void setIgnored(uint64_t a, uint64_t b, bool ignore);
    void forget(uint64_t collider);

  private:
    const PhysicsSettings& settings_;
    std::set<std::pair<uint64_t, uint64_t>> ignored_;
};

} // namespace engine
