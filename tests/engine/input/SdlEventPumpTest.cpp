/*
 * Pushes SDL events onto the queue and checks what the input system makes of them after a frame.
 * The events are built by hand from zero-filled structures, pushed, and picked up when the engine
 * steps, so a push has no effect on the readings until frames() is called. Keys end up as raw
 * keys, virtual buttons and axes, the left mouse button as a touch, and a quit event as a stop
 * request to the engine.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

// The windowed game's event path, fed with events pushed onto SDL's queue (no window or device needed).
class SdlEventPumpTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = engine_->addSystem(std::make_unique<InputSystem>(true, ""));
        // Without SDL's event subsystem the pushed events would not arrive, so the tests are
        // skipped instead of failing.
        if (!SDL_WasInit(SDL_INIT_EVENTS)) GTEST_SKIP() << "SDL events are unavailable here";
        // Throws out what is already queued, so the first frame sees only the events of the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event key(Uint32 type, SDL_Keycode k) {
        // The zero fill leaves key.repeat at 0, which makes this a real press unless the caller
        // changes it.
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        return e;
    }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    InputSystem* input = nullptr;
};

TEST_F(SdlEventPumpTest, KeysReachTheKeyboardAndTheStandIns) {
    push(key(SDL_KEYDOWN, SDLK_SPACE));
    push(key(SDL_KEYDOWN, SDLK_LEFT));
    frames(1);
    EXPECT_TRUE(input->keyDown("Space"));
    EXPECT_TRUE(input->buttonDown("Jump"));
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), -1);
    SDL_Event repeat = key(SDL_KEYDOWN, SDLK_SPACE);
    // The repeat comes while Space is still held; a second press edge here would make Jump fire
    // over and over.
    repeat.key.repeat = 1;
    push(repeat);
    frames(1);
    EXPECT_FALSE(input->buttonDown("Jump")) << "key repeats are not presses";
    push(key(SDL_KEYUP, SDLK_SPACE));
    frames(1);
    EXPECT_TRUE(input->buttonUp("Jump"));
}

TEST_F(SdlEventPumpTest, TheMouseIsTheFirstTouchMeasuredFromTheBottom) {
    const float h = input->screenSize().y;
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input->touch(0).position.x, 100);
    // SDL counts y from the top and touches count from the bottom: 50 becomes h - 50. Moving from
    // 50 to 40 in SDL's terms is therefore a delta of +10.
    EXPECT_FLOAT_EQ(input->touch(0).position.y, h - 50);
    ASSERT_EQ(input->pointerEvents().size(), 1u);
    push(mouse(SDL_MOUSEMOTION, 110, 40));
    frames(1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input->touch(0).deltaPosition.y, 10) << "moving up the screen is positive";
    push(mouse(SDL_MOUSEBUTTONUP, 110, 40));
    frames(1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Ended);
    SDL_Event fromTouch = mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    // SDL marks mouse events it makes up from a finger with this id. Counting them too would give
    // two touches for one finger.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    push(fromTouch);
    frames(1);
    EXPECT_EQ(input->touchCount(), 0) << "SDL's mouse copy of a finger is not a second touch";
}

TEST_F(SdlEventPumpTest, QuitAsksTheEngineToStop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    frames(1);
    EXPECT_TRUE(engine_->quitRequested());
}
