/*
 * Defines a timed coroutine and the awaiters its body waits with. A Routine owns its coroutine
 * frame and destroys it unless release() hands the handle on. A co_await on wait(), waitRealtime()
 * or nextFrame() writes the kind of wait, its end time and the current frame into the promise,
 * where the holder of the handle reads them to decide when to resume.
 */
#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>

#include "engine/core/PoolAllocator.h"
#include "engine/core/Time.h"

namespace engine {

// A timed sequence: a coroutine resumed by the frame loop after its waits.
class Routine {
  public:
    enum class Wait { None, Scaled, Realtime, NextFrame };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        uint64_t suspendedFrame = 0;

        // Frames are pooled: routines started together lie together for the frame's pass.
        static void* operator new(std::size_t size) { return PoolAllocator::allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept {
            PoolAllocator::deallocate(p, size);
        }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body does not run on creation, so the handle can be stored before the first step.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The frame outlives the body: done() can still be asked, and the holder of the handle
        // must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    // Gives up ownership: this object's destructor then does nothing, and the caller must destroy
    // the frame.
    HandleType release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

  private:
    explicit Routine(HandleType h) : h_(h) {}
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    HandleType h_;
};

struct RoutineAwaiter {
    Routine::Wait kind;
    double seconds;
    // Even wait(0) suspends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.suspendedFrame = Time::frameCount();
        // At scaled clock 12.0, wait(1.5) stores 13.5. NextFrame stores a plain 0, as the frame
        // number alone decides it.
        p.until = kind == Routine::Wait::Scaled     ? Time::scaledClock() + seconds
                  : kind == Routine::Wait::Realtime ? Time::unscaledClock() + seconds
                                                    : 0;
    }
    void await_resume() const noexcept {}
};

// Waits scaled seconds: frozen at time scale 0.
inline RoutineAwaiter wait(float seconds) {
    return {Routine::Wait::Scaled, seconds};
}
// Waits real seconds, whatever the time scale.
inline RoutineAwaiter waitRealtime(float seconds) {
    return {Routine::Wait::Realtime, seconds};
}
inline RoutineAwaiter nextFrame() {
    return {Routine::Wait::NextFrame, 0};
}

} // namespace engine
