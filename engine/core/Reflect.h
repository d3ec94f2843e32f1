/*
 * Turns a behaviour class into the runtime TypeInfo through which content creates it, sets its
 * fields and calls its methods by name. buildTypeInfo fills in base, order, factory and hook
 * masks, then hands a Reflector to the class's static reflect(), whose chained calls append fields
 * and methods. Each entry stores a lambda that casts the Behaviour back to T, so an entry may only
 * be used on an object that really is a T.
 */
#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/CallArg.h"
#include "engine/core/Codec.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

template <class M> struct MethodTraits;
// Matches non-const member functions only; a const method has no traits and does not compile as a
// bound method.
template <class C, class R, class... A> struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    // The void appended below gives index 0 something to name when there are no arguments, and
    // argKindOf maps it to None.
    static constexpr size_t arity = sizeof...(A);
    using Arg = std::tuple_element_t<0, std::tuple<A..., void>>;
};

template <class A> constexpr ArgKind argKindOf() {
    using D = std::remove_cvref_t<A>;
    // References and const are stripped first, so a const std::string& parameter counts as String.
    if constexpr (std::is_void_v<D>)
        return ArgKind::None;
    else if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, ActionContext>)
        return ArgKind::Action;
    else
        static_assert(sizeof(D) == 0, "unsupported method argument type");
}

// Declares a behaviour's fields and methods by name, once; used from the class's static reflect().
template <class T> class Reflector {
  public:
    explicit Reflector(TypeInfo& info) : info_(info) {}

    // A field that content may set and the dump prints.
    template <class F, class C> Reflector& field(std::string name, F C::*member) {
        // The member may be declared in a base of T; the compiler then deduces C as that base.
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Codec<F>::name;
        f.load = [member](Behaviour& b, const Json& j, LoadContext& c) {
            Codec<F>::load(static_cast<T&>(b).*member, j, c);
        };
        f.dump = [member](const Behaviour& b) { return Codec<F>::dump(static_cast<const T&>(b).*member); };
        // Only reference fields get a release, which overwrites them with an empty value and so
        // drops what they refer to.
        if constexpr (IsReference<F>::value)
            f.release = [member](Behaviour& b) { static_cast<T&>(b).*member = F{}; };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A value the dump prints but content cannot set (a body's velocity, an animator's state).
    template <class G> Reflector& property(std::string name, G getter) {
        // No load is set here, so settable must be false for callers to know that there is nothing
        // to call.
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = "read-only";
        f.settable = false;
        f.dump = [getter](const Behaviour& b) {
            using V = std::remove_cvref_t<decltype(getter(static_cast<const T&>(b)))>;
            return Codec<V>::dump(getter(static_cast<const T&>(b)));
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The last declared field must be set by content.
    Reflector& required() {
        // Acts on the entry added last, so it must directly follow its field() in the chain;
        // before any field it does nothing.
        if (!info_.fields.empty()) info_.fields.back().required = true;
        return *this;
    }

    // The last declared field names a sprite (or a list of sprites): the art check covers its values.
    Reflector& sprite() {
        if (!info_.fields.empty()) info_.fields.back().namesSprite = true;
        return *this;
    }

    // A method content may call by name. A method returning a Routine is started as a timed sequence.
    template <class M> Reflector& method(std::string name, M fn) {
        using Tr = MethodTraits<M>;
        static_assert(Tr::arity <= 1, "bound methods take at most one argument");
        MethodInfo m;
        m.name = std::move(name);
        m.arg = argKindOf<typename Tr::Arg>();
        // The method pointer is captured by value, and arity and result type are settled at
        // compile time, so each binding contains just the one call form it needs.
        m.invoke = [fn](Behaviour& b, const CallArg& a) {
            T& self = static_cast<T&>(b);
            if constexpr (Tr::arity == 0) {
                if constexpr (std::is_same_v<typename Tr::Result, Routine>)
                    self.startRoutine((self.*fn)());
                else
                    (self.*fn)();
            } else {
                using D = std::remove_cvref_t<typename Tr::Arg>;
                // An argument holding another type is not converted: a float passed to an int
                // method gives a null pointer here, and the method runs with 0.
                const D* v = std::get_if<D>(&a);
                D value = v ? *v : D{};
                if constexpr (std::is_same_v<typename Tr::Result, Routine>)
                    self.startRoutine((self.*fn)(value));
                else
                    (self.*fn)(value);
            }
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // Behaviours of a lower order run their hooks first within a phase.
    Reflector& order(int o) {
        // Replaces the value taken over from the base class.
        info_.executionOrder = o;
        return *this;
    }

  private:
    TypeInfo& info_;
};

// The type of &T::update names the class that declares it. If neither T nor a base below Behaviour
// overrides the hook, that is Behaviour and the bit stays clear; an override in an intermediate
// base sets it for T too.
template <class T> uint32_t detectHooks() {
    using Hook0 = void (Behaviour::*)();
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), Hook0>) h |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Hook0>) h |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Hook0>) h |= HookLateUpdate;
    return h;
}

// Same test as detectHooks, but trigger and collision hooks take different parameters and need
// separate pointer types. Object::attach narrows the result to 8 bits, so a flag beyond the eighth
// would be lost there.
template <class T> uint32_t detectContactHooks() {
    using OnTrigger = void (Behaviour::*)(Collider2D&);
    using OnCollision = void (Behaviour::*)(Collision2D&);
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter2D), OnTrigger>) h |= HookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay2D), OnTrigger>) h |= HookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerExit2D), OnTrigger>) h |= HookTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter2D), OnCollision>) h |= HookCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionStay2D), OnCollision>) h |= HookCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionExit2D), OnCollision>) h |= HookCollisionExit;
    return h;
}

template <class T> TypeInfo buildTypeInfo(const char* name) {
    TypeInfo info;
    info.name = name;
    // T must name its direct base as Super. Taking the base's type information here also makes
    // sure it is built before its order is read.
    info.base = &T::Super::staticType();
    info.executionOrder = info.base->executionOrder;
    // An abstract class keeps an empty create, and Object::addComponent answers that with an empty
    // handle.
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
    info.hooks = detectHooks<T>();
    info.contactHooks = detectContactHooks<T>();
    Reflector<T> r(info);
    // Runs last, so that order() can override the inherited value. A class with no reflect
    // accepting this Reflector still gets its base, factory and hooks, but no entries of its own.
    if constexpr (requires { T::reflect(r); }) T::reflect(r);
    return info;
}

} // namespace engine
