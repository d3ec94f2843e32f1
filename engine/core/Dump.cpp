/*
 * Turns live objects into JSON, one entry per object with its transform, tag, layer and
 * components. Field values come from the dump function each field's type information carries, so a
 * field without one is left out.
 */
#include "engine/core/Dump.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

Json dumpObject(const Object& o) {
    Json j = Json::object();
    j["path"] = o.path();
    j["active"] = o.activeSelf();
    j["tag"] = o.tag.str();
    j["layer"] = Layers::name(o.layer).empty() ? Json(o.layer) : Json(Layers::name(o.layer));
    const Vec2 p = o.position();
    j["position"] = Json::array({jsonFloat(p.x), jsonFloat(p.y)});
    j["rotation"] = jsonFloat(o.localRotation());
    j["scale"] = Json::array({jsonFloat(o.localScale().x), jsonFloat(o.localScale().y)});
    Json comps = Json::object();
    std::map<std::string, int> seen;
    for (const auto& c : o.components()) {
        const std::string& n = c->type().name;
        // Counts components of the same type, since equal keys would overwrite each other: the
        // first keeps the plain name, the second gets "#2" appended.
        const int k = ++seen[n];
        Json fields = Json::object();
        // Written only when false, so a missing "enabled" means the component is on.
        if (!c->enabled()) fields["enabled"] = false;
        c->type().forEachField([&](const FieldInfo& f) {
            if (f.dump) fields[f.name] = f.dump(*c);
        });
        comps[k > 1 ? n + "#" + std::to_string(k) : n] = std::move(fields);
    }
    j["components"] = std::move(comps);
    return j;
}

Json dumpObjects(const World& world) {
    Json out = Json::array();
    world.forEachObject([&](Object& o) { out.push_back(dumpObject(o)); });
    return out;
}

} // namespace engine
