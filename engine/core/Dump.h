#pragma once
#include "engine/core/JsonFwd.h"

namespace engine {

class World;
class Object;

// Every object, depth first in hierarchy order, with its declared component fields.
Json dumpObjects(const World& world);
Json dumpObject(const Object& o);

} // namespace engine
