/*
 * Starts screen shakes and checks the noise amplitude they set on the camera rig and when it drops
 * back to zero. The controller and the rig sit on the same camera object, and the controller
 * reaches the rig through its virtualCamera handle. Frame counts are chosen to stop just before
 * and just after the shake's end, which pins its length down to a couple of frames.
 */
#include "game/core/presentation/ScreenShakeController.h"
#include "PresentationFixture.h"
#include "engine/core/Time.h"
#include "engine/render/CameraRig.h"

using game::ScreenShakeController;

namespace {

class ScreenShakeControllerTest : public PresentationFixture {
  protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        load("camera.json");
        frames(1);
    }
    ScreenShakeController& shaker() { return component<ScreenShakeController>("Camera/Main Camera"); }
    engine::CameraRig& rig() { return component<engine::CameraRig>("Camera/Main Camera"); }
};

TEST_F(ScreenShakeControllerTest, AShakeDrivesTheRigsNoiseForItsTime) {
    EXPECT_EQ(ScreenShakeController::instanceScreenShakeController.get(), &shaker());
    EXPECT_EQ(shaker().virtualCamera.get(), &rig());
    shaker().ShakeScreen(4, 0.2f);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 4);
    frames(11); // 0.183 s
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 4);
    EXPECT_NE(rig().shakeOffset().x, 0.0f); // the view really moves
    // 13 frames in all make 0.217 s, just past the 0.2 s asked for.
    frames(2);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 0);
    // The last frame may carry the timer below zero, so exactly 0 isn't required.
    EXPECT_LE(shaker().shakeTimer, 0);
}

// The castle king's long shake interrupted by a hit: the hit's strength and length take over.
TEST_F(ScreenShakeControllerTest, ASecondShakeReplacesTheFirst) {
    shaker().ShakeScreen(5, 4);
    frames(60);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 5);
    shaker().ShakeScreen(2, 0.2f);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 2);
    EXPECT_FLOAT_EQ(shaker().shakeTimer, 0.2f);
    frames(11);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 2);
    frames(2);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 0);
    // After one second the first shake had 3 s left; these 4 s outlast it.
    frames(240); // the first shake's remaining time brings nothing back
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 0);
}

TEST_F(ScreenShakeControllerTest, TheTimerRunsOnScaledTime) {
    engine::Time::setTimeScale(0.25f);
    shaker().ShakeScreen(3, 0.2f);
    frames(47); // 0.783 real s = 0.196 scaled
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 3);
    // 49 frames at a quarter speed are 0.204 scaled seconds, so the shake is over.
    frames(2);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 0);

    engine::Time::setTimeScale(0);
    shaker().ShakeScreen(3, 0.2f);
    frames(120);
    EXPECT_FLOAT_EQ(rig().noiseAmplitude, 3);
    EXPECT_FLOAT_EQ(shaker().shakeTimer, 0.2f);
}

} // namespace
