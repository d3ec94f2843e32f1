#pragma once
#include <cstdint>

namespace engine {

// The clocks of the frame loop. Scaled time stops at time scale 0, and so do fixed steps.
class Time {
  public:
    static constexpr float fixedDeltaTime = 0.02f;

    // Inside a fixed step deltaTime() is the fixed step, as physics code expects.
    static float deltaTime() { return s().inFixed ? fixedDeltaTime : s().delta; }
    static float unscaledDeltaTime() { return s().unscaledDelta; }
    static float time() { return static_cast<float>(s().scaled); }
    static float unscaledTime() { return static_cast<float>(s().unscaled); }
    static double scaledClock() { return s().scaled; }
    static double unscaledClock() { return s().unscaled; }
    static uint64_t frameCount() { return s().frame; }

    static float timeScale() { return s().scale; }
    static void setTimeScale(float v) { s().scale = v < 0 ? 0 : v; }

    // Frame-rate cap for the windowed game (0 = none); the runner ignores it.
    static int targetFrameRate() { return s().targetFrameRate; }
    static void setTargetFrameRate(int fps) { s().targetFrameRate = fps; }
    static float maximumDeltaTime() { return s().maxDelta; }
    static void setMaximumDeltaTime(float v) { s().maxDelta = v; }

    // Driven by the frame loop only.
    static void beginFrame(double realDelta);
    static void setInFixedStep(bool on) { s().inFixed = on; }
    static void reset();

  private:
    struct State {
        double scaled = 0, unscaled = 0;
        float delta = 0, unscaledDelta = 0, scale = 1, maxDelta = 1.0f / 3.0f;
        uint64_t frame = 0;
        int targetFrameRate = 0;
        bool inFixed = false;
    };
    // In the header, so the clocks' readers compile to plain loads: behaviours read them every frame.
    static State& s() { return state_; }
    static State state_;
};

inline Time::State Time::state_{};

} // namespace engine
