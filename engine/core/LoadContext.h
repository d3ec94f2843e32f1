#pragma once
#include <functional>
#include <string>

#include "engine/core/Prefab.h"

namespace engine {

class Object;

// What a field's loader may ask of the content loader. Errors name the file, object and field in progress.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    virtual void fail(const std::string& message) = 0;
    // Resolves a reference once every object of the file exists. `assign` returns an error text or "".
    virtual void resolveObject(const std::string& path, std::function<std::string(Object&)> assign) = 0;
    // A template by name; fails (and returns an empty prefab) when there is none.
    virtual Prefab prefab(const std::string& name) = 0;
};

} // namespace engine
