/*
 * Looks up reflected types, fields and methods by name. A type's lookups climb the base chain,
 * while the registry is a flat list filled by registration and searched in that order.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view n) const {
    // The most derived type is searched first, so its field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

// A type derives from itself. Types are compared by address, so each must have a single TypeInfo.
bool TypeInfo::derivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->forEachField(fn);
    for (const auto& f : fields)
        fn(f);
}

TypeRegistry& TypeRegistry::global() {
    // Built on first use, so registrations in static initialisers work in whatever order the .cpp
    // files are initialised.
    static TypeRegistry r;
    return r;
}

bool TypeRegistry::add(const TypeInfo* info) {
    // Adding the same pointer twice is harmless; the constant true lets a static variable's
    // initialiser make the call.
    if (std::find(types_.begin(), types_.end(), info) == types_.end()) types_.push_back(info);
    return true;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    for (auto* t : types_)
        if (t->name == name) return t;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    return types_;
}

const char* argKindName(ArgKind k) {
    switch (k) {
    case ArgKind::None:
        return "no argument";
    case ArgKind::Int:
        return "int";
    case ArgKind::Float:
        return "float";
    case ArgKind::Bool:
        return "bool";
    case ArgKind::String:
        return "string";
    case ArgKind::Action:
        return "action context";
    }
    return "?";
}

} // namespace engine
