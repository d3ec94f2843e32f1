#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// The touches of the current frame, oldest first, with the phase rules of a touch screen:
// a touch reads Began in its first frame, Moved in frames it moved, Stationary otherwise, and Ended (or
// Canceled) in the frame it lifts; it is gone the frame after. A touch that begins and lifts inside one
// frame still shows Began, then Ended in the next frame, so no tap is lost.
//
// The scripted drag has a touch of its own: the first drag begins it (already moving, at the screen centre
// plus the drag), each drag moves it, and the first frame without a drag ends it.
class TouchScreen {
  public:
    static constexpr int64_t kMouseId = -1;
    static constexpr int64_t kScriptId = -2;

    void beginFrame();
    void press(int64_t id, Vec2 position);
    void moveTo(int64_t id, Vec2 position);
    void release(int64_t id, Vec2 position);
    void cancel(int64_t id);
    void scriptDrag(Vec2 delta, Vec2 screenCentre);
    void endFrame();

    int count() const { return static_cast<int>(slots_.size()); }
    const Touch& at(int i) const;
    bool has(int64_t id) const { return find(id) != nullptr; }

  private:
    struct Slot {
        Touch touch;
        bool liftPending = false; // lifted in the frame it began
        bool dragged = false;     // the scripted touch moved this frame
    };
    Slot* find(int64_t id);
    const Slot* find(int64_t id) const;
    void move(Slot& s, Vec2 position);

    std::vector<Slot> slots_;
};

} // namespace engine
