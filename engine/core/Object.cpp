/*
 * Implements the scene tree: linking objects to parents, looking them up by path, converting
 * between local and world transforms and attaching components. An object sits in its parent's
 * child list or in the world's roots, and both lists hold shared pointers. World values are
 * computed on demand by walking up the parents, so nothing needs refreshing when an ancestor
 * moves. Changes of effective activity and new components are passed on to the World.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, std::string n) : name(std::move(n)), world_(&world) {}

Object::~Object() {
    // Handles can keep a child alive longer than its parent, so its back pointer must not dangle.
    for (auto& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    // Read before the flag changes, so the world can compare: under an inactive parent the
    // effective state is false both before and after.
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    if (inWorld_ && !constructing_) world_->activeChanged(*this, was);
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    // A destroyed object stays out of the world, and nothing joins one.
    if (!inWorld_ || (newParent && !newParent->inWorld_)) return;
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // World matrix and activity both depend on the parent chain, so they are taken before
    // relinking.
    const Mat3 world = worldMatrix();
    const bool was = activeInHierarchy();
    // Erasing below may drop the list's owning pointer; this one keeps the object alive until the
    // new list holds it.
    auto self = shared_from_this();
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    from.erase(std::remove(from.begin(), from.end(), self), from.end());
    parent_ = newParent;
    (parent_ ? parent_->children_ : world_->roots_).push_back(self);
    if (worldPositionStays) {
        // Under a new parent at (10, 0), unrotated and unscaled, an object at (12, 0) gets local
        // position (2, 0).
        const Mat3 local = (parent_ ? parent_->worldMatrix().inverse() : Mat3{}) * world;
        lpos_ = {local.tx, local.ty};
        lrot_ = local.rotationDegrees();
        lscale_ = local.lossyScale();
        ++tversion_;
    }
    if (inWorld_ && !constructing_ && was != activeInHierarchy()) world_->activeChanged(*this, was);
}

Object* Object::childNamed(const std::vector<std::shared_ptr<Object>>& list, std::string_view part) {
    // "Name#3" is the third sibling called "Name", as paths print them.
    int nth = 1;
    if (const auto hash = part.rfind('#'); hash != std::string_view::npos && hash + 1 < part.size()) {
        int n = 0;
        bool digits = true;
        for (char ch : part.substr(hash + 1)) {
            if (ch < '0' || ch > '9') {
                digits = false;
                break;
            }
            n = n * 10 + (ch - '0');
        }
        // Only numbers from 2 up are suffixes, since the first sibling prints without one;
        // "Coin#1" is therefore searched for as a literal name.
        if (digits && n >= 2) {
            nth = n;
            part = part.substr(0, hash);
        }
    }
    for (const auto& c : list)
        if (c->inWorld_ && c->name == part && --nth == 0) return c.get();
    return nullptr;
}

Object* Object::findChild(std::string_view path) const {
    // An empty path returns this object itself; a missing step ends the walk with null.
    const Object* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        cur = childNamed(cur->children_, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

std::string Object::path() const {
    const auto& siblings = parent_ ? parent_->children_ : world_->roots();
    int same = 0;
    for (const auto& s : siblings) {
        // Skips the same objects as childNamed, so printed numbers find the same sibling again.
        // This object is still counted when it has left the world, so its path stays printable.
        if (!s->inWorld_ && s.get() != this) continue; // roots being swept
        if (s->name == name) ++same;
        if (s.get() == this) break;
    }
    std::string own = same > 1 ? name + "#" + std::to_string(same) : name;
    return parent_ ? parent_->path() + "/" + own : own;
}

Mat3 Object::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec2 Object::position() const {
    return parent_ ? parent_->worldMatrix().apply(lpos_) : lpos_;
}

void Object::setPosition(Vec2 p) {
    lpos_ = parent_ ? parent_->worldMatrix().inverse().apply(p) : p;
    ++tversion_;
}

float Object::rotation() const {
    return worldMatrix().rotationDegrees();
}

void Object::setRotation(float degrees) {
    lrot_ = parent_ ? degrees - parent_->rotation() : degrees;
    ++tversion_;
}

Handle<Behaviour> Object::addComponent(const TypeInfo& type) {
    if (!type.create) return {};
    return attach(type.create());
}

Handle<Behaviour> Object::attach(std::unique_ptr<Behaviour> b) {
    Behaviour* raw = b.get();
    raw->owner_ = this;
    // Cached on the behaviour, sparing a virtual type() call when the hooks are tested.
    raw->contactHooks_ = static_cast<uint8_t>(raw->type().contactHooks);
    components_.push_back(std::move(b));
    ++componentsVersion_;
    // On a destroyed object the behaviour is born removed: the frame's lists must never hold it.
    if (inWorld_)
        world_->componentAdded(*raw);
    else
        raw->removed_ = true;
    // The behaviour belongs to a unique_ptr, so the handle is built on the object's shared
    // ownership while pointing at the behaviour.
    return Handle<Behaviour>(std::shared_ptr<Behaviour>(shared_from_this(), raw));
}

Handle<Behaviour> Object::componentHandle(const Behaviour& b) const {
    return Handle<Behaviour>(std::shared_ptr<Behaviour>(const_cast<Object*>(this)->shared_from_this(),
                                                        const_cast<Behaviour*>(&b)));
}

} // namespace engine
