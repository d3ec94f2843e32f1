#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallArg.h"
#include "engine/core/JsonFwd.h"

namespace engine {

class Behaviour;
class LoadContext;

enum Hook : uint32_t { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4 };
// The contact callbacks a type overrides: physics calls only those.
enum ContactHook : uint32_t {
    HookTriggerEnter = 1,
    HookTriggerStay = 2,
    HookTriggerExit = 4,
    HookCollisionEnter = 8,
    HookCollisionStay = 16,
    HookCollisionExit = 32,
};

// One declared field: the loader, the dumper and the reference cleaner all come from one declaration.
struct FieldInfo {
    std::string name;
    std::string typeName;
    bool required = false;
    bool settable = true;
    bool namesSprite = false; // a sprite name, or a list of them, that must have art
    std::function<void(Behaviour&, const Json&, LoadContext&)> load;
    std::function<Json(const Behaviour&)> dump;
    std::function<void(Behaviour&)> release;
};

// A method callable by name from content: animation events, button clicks, action handlers.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Behaviour&, const CallArg&)> invoke;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Behaviour>()> create; // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    uint32_t hooks = 0;
    uint32_t contactHooks = 0;
    int executionOrder = 0;

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    bool derivesFrom(const TypeInfo& other) const;
    // Base fields first, in declaration order.
    void forEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class TypeRegistry {
  public:
    static TypeRegistry& global();
    bool add(const TypeInfo* info);
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

  private:
    std::vector<const TypeInfo*> types_;
};

} // namespace engine

// Declares a behaviour class's type information; pair with ENGINE_REGISTER in the .cpp file.
#define ENGINE_BEHAVIOUR(Class, Base)                                                                        \
  public:                                                                                                    \
    using Super = Base;                                                                                      \
    using ReflectedSelf = Class;                                                                             \
    static const ::engine::TypeInfo& staticType();                                                           \
    const ::engine::TypeInfo& type() const override {                                                        \
        return staticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
  private:

#define ENGINE_REGISTER(Class)                                                                               \
    const ::engine::TypeInfo& Class::staticType() {                                                          \
        static const ::engine::TypeInfo info = ::engine::buildTypeInfo<Class>(#Class);                       \
        return info;                                                                                         \
    }                                                                                                        \
    [[maybe_unused]] static const bool engineRegistered_##Class =                                            \
        ::engine::TypeRegistry::global().add(&Class::staticType());
