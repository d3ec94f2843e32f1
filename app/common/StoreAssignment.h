#pragma once
#include <string>

namespace engine {
class Store;
}

namespace app {

// "KEY=TYPE:VALUE" from the command line, TYPE one of bool, int, float, string, vec2 ("x,y").
// The key may hold spaces and '=' signs; the split is at the '=' that is followed by a type name and ':'.
bool applyStoreAssignment(engine::Store& store, const std::string& text, std::string& error);

} // namespace app
