/*
 * Keeps one slot per touch and moves its phase along frame by frame. beginFrame() has to run
 * before the frame's input, because it clears the movement and turns remaining touches Stationary,
 * which would wipe out a fresh Began. Input then changes the slots, and endFrame() comes last to
 * end a scripted drag that got no movement.
 */
#include "engine/input/TouchScreen.h"

#include <algorithm>

namespace engine {

TouchScreen::Slot* TouchScreen::find(int64_t id) {
    for (auto& s : slots_)
        if (s.touch.fingerId == id) return &s;
    return nullptr;
}

const TouchScreen::Slot* TouchScreen::find(int64_t id) const {
    return const_cast<TouchScreen*>(this)->find(id);
}

// An index out of range gives a default touch, whose phase is Canceled. A returned slot reference
// lasts only until slots_ changes.
const Touch& TouchScreen::at(int i) const {
    static const Touch none;
    return i >= 0 && i < count() ? slots_[static_cast<size_t>(i)].touch : none;
}

void TouchScreen::beginFrame() {
    // Finished touches go before the phases are reset; otherwise they would come back as
    // Stationary.
    std::erase_if(slots_, [](const Slot& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    for (auto& s : slots_) {
        s.touch.deltaPosition = {};
        s.dragged = false;
        // A tap pressed and lifted in frame 1 reads Began there, is set to Ended here in frame 2,
        // and is erased at the start of frame 3.
        if (s.liftPending) {
            s.liftPending = false;
            s.touch.phase = TouchPhase::Ended;
        } else {
            s.touch.phase = TouchPhase::Stationary;
        }
    }
}

void TouchScreen::press(int64_t id, Vec2 position) {
    if (const Slot* old = find(id)) {
        const bool gone = old->touch.phase == TouchPhase::Ended || old->touch.phase == TouchPhase::Canceled;
        if (!gone) return;                                    // a second press without a lift: keep the first
        // The new slot goes to the back, which keeps the list oldest first. The old pointer is not
        // valid after the erase.
        slots_.erase(slots_.begin() + (old - slots_.data())); // a finger id used again at once
    }
    Slot s;
    s.touch.fingerId = id;
    s.touch.position = position;
    s.touch.phase = TouchPhase::Began;
    slots_.push_back(s);
}

// Movement adds up over a frame: steps of (3, 0) and (2, 1) give a delta of (5, 1). A touch in its
// first frame stays Began even when it moves.
void TouchScreen::move(Slot& s, Vec2 position) {
    const Vec2 d = position - s.touch.position;
    s.touch.position = position;
    s.touch.deltaPosition += d;
    if (s.touch.phase == TouchPhase::Stationary) s.touch.phase = TouchPhase::Moved;
}

void TouchScreen::moveTo(int64_t id, Vec2 position) {
    if (Slot* s = find(id);
        s && s->touch.phase != TouchPhase::Ended && s->touch.phase != TouchPhase::Canceled)
        move(*s, position);
}

void TouchScreen::release(int64_t id, Vec2 position) {
    Slot* s = find(id);
    if (!s || s->touch.phase == TouchPhase::Ended || s->touch.phase == TouchPhase::Canceled) return;
    // The last stretch is applied before the phase is decided, so the lifting frame still reports
    // its movement.
    move(*s, position);
    if (s->touch.phase == TouchPhase::Began)
        s->liftPending = true;
    else
        s->touch.phase = TouchPhase::Ended;
}

// Takes effect at once, even in the touch's first frame, unlike release().
void TouchScreen::cancel(int64_t id) {
    if (Slot* s = find(id)) {
        s->liftPending = false;
        s->touch.phase = TouchPhase::Canceled;
    }
}

void TouchScreen::scriptDrag(Vec2 delta, Vec2 screenCentre) {
    Slot* s = find(kScriptId);
    if (!s || s->touch.phase == TouchPhase::Ended) {
        if (s) slots_.erase(slots_.begin() + (s - slots_.data()));
        Slot n;
        n.touch.fingerId = kScriptId;
        n.touch.position = screenCentre;
        slots_.push_back(n);
        // push_back may reallocate the vector, so the pointer is taken again from the new slot.
        s = &slots_.back();
    }
    s->touch.position += delta;
    s->touch.deltaPosition += delta;
    s->touch.phase = TouchPhase::Moved;
    s->dragged = true;
}

// beginFrame() clears dragged, so it is set here only if scriptDrag() ran since then.
void TouchScreen::endFrame() {
    if (Slot* s = find(kScriptId); s && !s->dragged && s->touch.phase != TouchPhase::Canceled)
        s->touch.phase = TouchPhase::Ended;
}

} // namespace engine
