/*
 * Checks where the camera ends up and what view is drawn from it when a CameraRig follows a
 * target, damps its motion or shakes. The rig moves the camera object itself to follow, while the
 * shake is added only to the view that SceneDrawer computes. Tests therefore read the object's
 * position and the view's centre separately, after running frames.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/SceneDrawer.h"

using namespace engine;

// Moves its object one unit right in every late update, as a game's camera code would.
class LateMover : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LateMover, engine::Behaviour)
  public:
    void lateUpdate() override { gameObject().setPosition(gameObject().position() + Vec2(1, 0)); }
};
ENGINE_REGISTER(LateMover)

namespace {

// Each test starts with a tagged camera that carries its own rig, and a target that the rig does
// not follow until a test assigns it.
class CameraRigTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera_ = world().createObject("Main Camera");
        camera_->tag = "MainCamera";
        camera_->addComponent<Camera>();
        rig_ = camera_->addComponent<CameraRig>();
        target_ = world().createObject("Hero");
    }
    Handle<Object> camera_, target_;
    Handle<CameraRig> rig_;
};

TEST_F(CameraRigTest, FollowsItsTargetAfterTheLateUpdatesAndCanBePlacedByCode) {
    rig_->follow = target_;
    rig_->followOffset = {0, 1};
    target_->setPosition({4, -2});
    // With no damping set, one frame is enough to reach (4, -2) + (0, 1) = (4, -1).
    frames(1);
    EXPECT_EQ(camera_->position(), Vec2(4, -1));
    target_->addComponent<LateMover>();
    frames(1); // the rig runs after the late updates of the same frame
    EXPECT_EQ(camera_->position(), Vec2(5, -1));
    // The hero still moves one unit a frame, so the camera would not stay at (-3, 2) if the rig
    // went on following.
    rig_->follow.reset();
    rig_->setPosition({-3, 2});
    frames(1);
    EXPECT_EQ(camera_->position(), Vec2(-3, 2));
    EXPECT_EQ(SceneDrawer::view(1280, 720).centre, Vec2(-3, 2));
}

TEST_F(CameraRigTest, DampingClosesTheGapGradually) {
    rig_->follow = target_;
    rig_->damping = 0.2f;
    target_->setPosition({10, 0});
    frames(1);
    const float first = camera_->position().x;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 10);
    // At 60 frames a second this is 2 s, ten times the damping time.
    frames(120);
    EXPECT_NEAR(camera_->position().x, 10, 1e-3);
}

TEST_F(CameraRigTest, NoiseShakesTheViewWhileTheAmplitudeIsAboveZeroAndStopsAtZero) {
    rig_->follow = target_;
    target_->setPosition({2, 1});
    rig_->noiseAmplitude = 4;
    int moved = 0;
    Vec2 last{};
    for (int i = 0; i < 20; ++i) {
        frames(1);
        const Vec2 view = SceneDrawer::view(1280, 720).centre;
        if (!(view == Vec2(2, 1))) ++moved;
        // Each frame's offset is bounded by amplitude times scale; the small extra allows for
        // float rounding.
        EXPECT_LE(std::fabs(view.x - 2), 4 * rig_->noiseScale + 1e-5);
        EXPECT_FALSE(view == last) << i; // it keeps moving
        last = view;
        EXPECT_EQ(camera_->position(), Vec2(2, 1)); // code reading the camera sees no jitter
    }
    EXPECT_EQ(moved, 20);
    rig_->noiseAmplitude = 0;
    frames(1);
    EXPECT_EQ(SceneDrawer::view(1280, 720).centre, Vec2(2, 1));
}

TEST_F(CameraRigTest, ShakeIsTheSameOnEveryRun) {
    auto offsets = [this] {
        // Rebuilds the engine within one test, so that both runs start from the same state. SetUp
        // also renews the handles the lambda uses.
        TearDown();
        SetUp();
        rig_->noiseAmplitude = 3;
        std::vector<Vec2> out;
        for (int i = 0; i < 10; ++i) {
            frames(1);
            out.push_back(rig_->shakeOffset());
        }
        return out;
    };
    EXPECT_EQ(offsets(), offsets());
}

TEST_F(CameraRigTest, ARigOnAnotherObjectStillShakesTheMainCamera) {
    auto other = world().createObject("Shaker");
    auto rig = other->addComponent<CameraRig>();
    // The camera's own rig is switched off, leaving one source of shake.
    camera_->getComponent<CameraRig>()->setEnabled(false);
    rig->noiseAmplitude = 5;
    camera_->setPosition({1, 1});
    frames(1);
    EXPECT_EQ(SceneDrawer::view(1280, 720).centre, Vec2(1, 1) + rig->shakeOffset());
    // Without this, a rig that never shook would pass the comparison above.
    EXPECT_FALSE(rig->shakeOffset() == Vec2(0, 0));
}

TEST_F(CameraRigTest, TheCameraTaggedMainCameraIsDrawnAndItsSizeSetsTheScale) {
    auto other = world().createObject("Other Camera"); // created later, untagged
    other->addComponent<Camera>()->orthographicSize = 2;
    other->setPosition({50, 0});
    camera_->getComponent<Camera>()->orthographicSize = 3.6f;
    WorldView v = SceneDrawer::view(1280, 720);
    // The size is half the view's height: 720 / (2 * 3.6) = 100.
    EXPECT_FLOAT_EQ(v.pixelsPerUnit(), 100);
    EXPECT_EQ(v.centre, Vec2(0, 0));
    camera_->tag = "Untagged";
    camera_->setActive(false);
    v = SceneDrawer::view(1280, 720);
    EXPECT_EQ(v.centre, Vec2(50, 0));
    // Half height 2 gives 720 / 4 = 180 pixels a unit. The point is one unit right of and above
    // the centre, and screen y grows downwards.
    EXPECT_EQ(v.toScreen({51, 1}), Vec2(640 + 180, 360 - 180));
}

} // namespace
