#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A reference to an object or a behaviour. It keeps the target's memory readable for as long as it is
// held, even after the target left the scene; alive() tells whether it is still in the world.
// A published instance (a static Handle) therefore always reads the values last published.
template <class T> class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : p_(o.shared()) {}

    bool alive() const { return p_ && p_->alive(); }
    bool empty() const { return !p_; }
    explicit operator bool() const { return alive(); }

    // Memory is valid while the handle is held; the object may be dead (see alive()).
    T* get() const { return p_.get(); }
    T* operator->() const { return p_.get(); }
    T& operator*() const { return *p_; }
    const std::shared_ptr<T>& shared() const { return p_; }

    void reset() { p_.reset(); }

    // Calls through a dead or empty handle do nothing.
    template <class F, class... A> void call(F&& f, A&&... args) const {
        if (alive()) (p_.get()->*f)(std::forward<A>(args)...);
    }

    template <class U> Handle<U> as() const { return Handle<U>(std::dynamic_pointer_cast<U>(p_)); }

    template <class U> bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return !p_; }

  private:
    std::shared_ptr<T> p_;
};

} // namespace engine
