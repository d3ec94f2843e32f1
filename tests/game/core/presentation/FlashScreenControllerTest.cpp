/*
 * Drives the white flash overlay through its fades and checks opacity, visibility and the two
 * direction flags. A test loads a scene, calls FlashToWhite or FlashFromWhite, then runs a counted
 * number of 1/60 s frames, so each expected opacity follows from speed times elapsed time. The
 * overlay object is active while a fade runs and while it is white, and inactive once it has
 * cleared.
 */
#include "game/core/presentation/FlashScreenController.h"
#include "PresentationFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using game::FlashScreenController;

namespace {

class FlashScreenControllerTest : public PresentationFixture {
  protected:
    FlashScreenController& flash() { return component<FlashScreenController>("Flash"); }
    engine::Image& image() { return *flash().flashScreen; }
    bool shown() { return image().gameObject().activeSelf(); }
};

// flashSpeed 2 in the template: half a second from clear to white.
TEST_F(FlashScreenControllerTest, FlashesToWhiteAndBackAtItsSpeed) {
    load("flash.json");
    frames(1);
    EXPECT_EQ(FlashScreenController::instanceMenuFlashScreenController.get(), &flash());
    EXPECT_FALSE(shown());
    EXPECT_FALSE(flash().shouldFlashFromWhite);

    flash().FlashToWhite();
    // 15 frames are 0.25 s, and at speed 2 that gives an opacity of 0.5.
    frames(15);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(image().color.a, 0.5, 1e-4);
    EXPECT_TRUE(flash().shouldFlashToWhite);
    // One frame more than the 30 a full fade takes, so rounding can't leave the end unreached.
    frames(16);
    EXPECT_FLOAT_EQ(image().color.a, 1);
    EXPECT_FALSE(flash().shouldFlashToWhite);
    EXPECT_FLOAT_EQ(image().color.r, 1); // only the opacity moves
    EXPECT_FLOAT_EQ(image().color.b, 1);

    flash().FlashFromWhite();
    frames(15);
    EXPECT_NEAR(image().color.a, 0.5, 1e-4);
    EXPECT_TRUE(shown());
    frames(16);
    EXPECT_FLOAT_EQ(image().color.a, 0);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(flash().shouldFlashFromWhite);
}

TEST_F(FlashScreenControllerTest, TurningBackHalfWayStartsFromTheCurrentOpacity) {
    load("flash.json");
    frames(1);
    flash().FlashToWhite();
    frames(15);
    const float half = image().color.a;
    flash().FlashFromWhite();
    frames(1);
    // One frame takes off 2/60, so the opacity goes from 0.5 to about 0.467 instead of jumping to
    // 1 first.
    EXPECT_NEAR(image().color.a, half - 2.0f / 60, 1e-4);
    EXPECT_FALSE(flash().shouldFlashToWhite);
}

TEST_F(FlashScreenControllerTest, ASceneOpeningOnWhiteFadesIn) {
    load("flash_opening_white.json");
    frames(1);
    EXPECT_TRUE(flash().shouldFlashFromWhite);
    EXPECT_NEAR(image().color.a, 1 - 2.0f / 60, 1e-4);
    frames(30);
    EXPECT_FLOAT_EQ(image().color.a, 0);
    EXPECT_FALSE(shown());
}

TEST_F(FlashScreenControllerTest, FrozenWhileTimeStands) {
    load("flash.json");
    frames(1);
    // With no scaled time passing, the request is accepted and the overlay shown, but the opacity
    // stays at 0 until the scale returns.
    engine::Time::setTimeScale(0);
    flash().FlashToWhite();
    frames(60);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(image().color.a, 0);
    EXPECT_TRUE(flash().shouldFlashToWhite);
    engine::Time::setTimeScale(1);
    frames(31);
    EXPECT_FLOAT_EQ(image().color.a, 1);
}

} // namespace
