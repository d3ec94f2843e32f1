#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Tag.h"

namespace engine {

class World;
struct TypeInfo;

// A scene object: name, tag, layer, active flag, place in the hierarchy, transform and components.
//
// What the frame's and the physics' walks read of every object (parent, transform, layer, flags) comes first
// and fills the object's first cache line; the component list fills the next.
class alignas(64) Object : public std::enable_shared_from_this<Object> {
    Object* parent_ = nullptr;
    uint64_t tversion_ = 0;
    Vec2 lpos_{0, 0}, lscale_{1, 1};
    float lrot_ = 0;

  public:
    int layer = 0;

  private:
    bool activeSelf_ = true;
    bool inWorld_ = true;
    uint32_t componentsVersion_ = 1;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool constructing_ = false; // built by the loader: creation calls wait for the batch to finish
    bool persistent_ = false;
    bool destroyRequested_ = false;

  public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    Tag tag = "Untagged";

    bool alive() const { return inWorld_; }
    Handle<Object> handle() { return Handle<Object>(shared_from_this()); }
    World& world() const { return *world_; }
    uint64_t creationOrder() const { return seq_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        for (const Object* o = this; o; o = o->parent_)
            if (!o->activeSelf_) return false;
        return true;
    }
    void setActive(bool on);

    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    void setParent(Object* newParent, bool worldPositionStays = true);
    // A descendant by a path of names joined by "/" ("Canvas/Pause Button").
    Object* findChild(std::string_view path) const;
    static Object* childNamed(const std::vector<std::shared_ptr<Object>>& list, std::string_view part);
    // Names from the root joined by "/", with "#2", "#3" for later siblings of the same name.
    std::string path() const;

    Vec2 localPosition() const { return lpos_; }
    void setLocalPosition(Vec2 p) {
        lpos_ = p;
        ++tversion_;
    }
    float localRotation() const { return lrot_; }
    void setLocalRotation(float degrees) {
        lrot_ = degrees;
        ++tversion_;
    }
    Vec2 localScale() const { return lscale_; }
    void setLocalScale(Vec2 s) {
        lscale_ = s;
        ++tversion_;
    }
    Mat3 localMatrix() const { return Mat3::trs(lpos_, lrot_, lscale_); }
    Mat3 worldMatrix() const;
    Vec2 position() const;
    void setPosition(Vec2 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const { return worldMatrix().lossyScale(); }
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    // Counts code's changes of this object's own transform (physics uses it to tell a teleport from its own
    // writes).
    uint64_t transformVersion() const { return tversion_; }

    template <class T> Handle<T> addComponent();
    Handle<Behaviour> addComponent(const TypeInfo& type);
    template <class T> Handle<T> getComponent() const;
    // The first component of the type, without making a handle: for the engine's per-frame walks.
    template <class T> T* findComponent() const;
    template <class T> std::vector<Handle<T>> getComponents() const;
    // Self first, then descendants depth first; inactive objects are skipped unless asked for.
    template <class T> Handle<T> getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Handle<T>> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> Handle<T> getComponentInParent() const;
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
    // Changes whenever a component comes or goes, so what was looked up in the list can be kept until then.
    uint32_t componentsVersion() const { return componentsVersion_; }
    Handle<Behaviour> componentHandle(const Behaviour& b) const;

    bool persistent() const { return persistent_; }

  private:
    friend class World;
    template <class T>
    void collectInChildren(std::vector<Handle<T>>& out, bool includeInactive, bool firstOnly) const;
    Handle<Behaviour> attach(std::unique_ptr<Behaviour> b);

    World* world_;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::unique_ptr<Behaviour>> removedComponents_; // kept so handles to them stay readable
    uint64_t seq_ = 0;
};

template <class T> Handle<T> Behaviour::self() const {
    return Handle<T>(
        std::shared_ptr<T>(owner_->shared_from_this(), dynamic_cast<T*>(const_cast<Behaviour*>(this))));
}

template <class T> Handle<T> Object::addComponent() {
    return attach(std::make_unique<T>()).template as<T>();
}

// A class that declares its own type information is recognised by it, a walk up a short chain of bases;
// anything else (an interface, a class without its own declaration) by dynamic_cast.
template <class T> T* componentAs(Behaviour* b) {
    if constexpr (requires { typename T::ReflectedSelf; }) {
        if constexpr (std::is_same_v<typename T::ReflectedSelf, T>)
            return b->type().derivesFrom(T::staticType()) ? static_cast<T*>(b) : nullptr;
        else
            return dynamic_cast<T*>(b);
    } else {
        return dynamic_cast<T*>(b);
    }
}

template <class T> T* Object::findComponent() const {
    for (const auto& c : components_)
        if (auto* p = componentAs<T>(c.get())) return p;
    return nullptr;
}

template <class T> Handle<T> Object::getComponent() const {
    for (const auto& c : components_)
        if (auto* p = componentAs<T>(c.get()))
            return Handle<T>(std::shared_ptr<T>(const_cast<Object*>(this)->shared_from_this(), p));
    return {};
}

template <class T> std::vector<Handle<T>> Object::getComponents() const {
    std::vector<Handle<T>> out;
    for (const auto& c : components_)
        if (auto* p = componentAs<T>(c.get()))
            out.emplace_back(std::shared_ptr<T>(const_cast<Object*>(this)->shared_from_this(), p));
    return out;
}

template <class T>
void Object::collectInChildren(std::vector<Handle<T>>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* p = componentAs<T>(c.get())) {
            out.emplace_back(std::shared_ptr<T>(const_cast<Object*>(this)->shared_from_this(), p));
            if (firstOnly) return;
        }
    }
    for (const auto& ch : children_) {
        ch->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T> Handle<T> Object::getComponentInChildren(bool includeInactive) const {
    std::vector<Handle<T>> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? Handle<T>() : out.front();
}

template <class T> std::vector<Handle<T>> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<Handle<T>> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T> Handle<T> Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto h = o->getComponent<T>(); !h.empty()) return h;
    return {};
}

} // namespace engine
