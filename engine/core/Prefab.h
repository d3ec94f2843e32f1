#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class World;

// Something that can build a new object tree: a template file, in practice.
class PrefabSource {
  public:
    virtual ~PrefabSource() = default;
    // Builds the tree as a child of parent (or a root), placed at the given world position and rotation.
    virtual Handle<Object> instantiate(World& world, Vec2 position, float rotation, Object* parent) const = 0;
};

// A reference to a template, set by name in content.
struct Prefab {
    std::string name;
    std::shared_ptr<const PrefabSource> source;
    bool empty() const { return !source; }
};

} // namespace engine
