/*
 * A prefab that holds a template's name and looks it up in the library at each instantiation.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Prefab.h"

namespace engine {

class ContentLibrary;

// A template file as something to instantiate.
class TemplatePrefab : public PrefabSource {
  public:
    TemplatePrefab(std::weak_ptr<ContentLibrary> lib, std::string name)
        : lib_(std::move(lib)), name_(std::move(name)) {}
    Handle<Object> instantiate(World& world, Vec2 position, float rotation, Object* parent) const override;

  private:
    // Weak, so a prefab does not keep the library alive by itself.
    std::weak_ptr<ContentLibrary> lib_;
    std::string name_;
};

} // namespace engine
