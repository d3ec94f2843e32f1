#pragma once

namespace engine {

// A control held by any of several sources (keyboard, touch widget, script, device) with the edges of the
// current frame. An edge is kept for the whole frame even when the control went back within it, so a press
// and a release inside one frame still read as "went down" and "went up".
class EdgeButton {
  public:
    void set(unsigned source, bool on) {
        const bool was = held();
        if (on)
            mask_ |= source;
        else
            mask_ &= ~source;
        if (!was && held()) down_ = true;
        if (was && !held()) up_ = true;
    }
    void releaseAll() { set(~0u, false); }
    void beginFrame() { down_ = up_ = false; }

    bool held() const { return mask_ != 0; }
    bool down() const { return down_; }
    bool up() const { return up_; }
    bool heldBy(unsigned source) const { return (mask_ & source) != 0; }

  private:
    unsigned mask_ = 0;
    bool down_ = false, up_ = false;
};

} // namespace engine
