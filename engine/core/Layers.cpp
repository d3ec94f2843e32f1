/*
 * Maps layer numbers to names through one shared table, created on first use; an empty string
 * marks a layer without a name.
 */
#include "engine/core/Layers.h"

namespace engine {

std::array<std::string, Layers::count>& Layers::table() {
    static std::array<std::string, count> t = [] {
        std::array<std::string, count> a;
        a[0] = "Default";
        return a;
    }();
    return t;
}

int Layers::index(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot and pass for a real
    // layer.
    if (name.empty()) return -1;
    auto& t = table();
    for (int i = 0; i < count; ++i)
        if (t[i] == name) return i;
    return -1;
}

const std::string& Layers::name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < count ? table()[layer] : none;
}

void Layers::set(int layer, std::string name) {
    if (layer >= 0 && layer < count) table()[layer] = std::move(name);
}

void Layers::reset() {
    auto& t = table();
    t.fill({});
    t[0] = "Default";
}

} // namespace engine
