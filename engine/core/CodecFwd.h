#pragma once
#include "engine/core/JsonFwd.h"

namespace engine {

class LoadContext;

// How a field type reads from content and prints in a dump; a header may declare a specialisation with this
// alone and define it in its .cpp. engine/core/Codec.h has the built-in kinds.
template <class T, class = void> struct Codec;

} // namespace engine
