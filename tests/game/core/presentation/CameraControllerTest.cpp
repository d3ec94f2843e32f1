/*
 * Moves the hero through a loaded camera scene and checks where the main camera and the background
 * layers end up. Each test sets the hero's position, runs frames so that the controller can react,
 * then compares positions with fixed values or with an earlier snapshot from layers(). The
 * snapshot holds copies, so it keeps the old positions while the scene moves on. The rates in
 * kRates serve both as the list of layer paths and as the expected shift per unit of hero travel.
 */
#include <map>
#include <string>

#include "PresentationFixture.h"
#include "game/core/presentation/CameraController.h"

using engine::Vec2;
using game::CameraController;

namespace {

// Each layer and its share of the camera's horizontal move.
const std::map<std::string, float> kRates = {
    {"Camera/Sky", 1.0f},
    {"Camera/Mountains", -0.01f},
    {"Camera/Pine Trees Far", -0.025f},
    {"Camera/Pine Trees Middle", -0.05f},
    {"Camera/Pine Trees Near", -0.09f},
    {"Camera/Pine Trees Foreground", -0.025f},
};

class CameraControllerTest : public PresentationFixture {
  protected:
    void SetUp() override {
        // The base starts the host, which load() needs, so it has to run first.
        PresentationFixture::SetUp();
        load("camera.json");
    }
    engine::Object& hero() { return object("Hero"); }
    engine::Object& camera() { return object("Camera/Main Camera"); }
    CameraController& controller() { return component<CameraController>("Camera/Main Camera"); }
    std::map<std::string, Vec2> layers() {
        std::map<std::string, Vec2> p;
        for (const auto& [path, rate] : kRates)
            p[path] = object(path).position();
        return p;
    }
};

TEST_F(CameraControllerTest, FollowsTheHeroWithTheHeightClamped) {
    struct Case {
        Vec2 hero;
        Vec2 camera;
    };
    // Height is held between -1 and 5 while x is free: a hero at y -8 gives a camera at -1, and
    // one at y 30 gives 5, yet x 20 passes unchanged.
    const Case cases[] = {
        {{3, 2}, {3, 2}}, {{-4, -1}, {-4, -1}}, {{7, -8}, {7, -1}}, {{12, 5}, {12, 5}}, {{20, 30}, {20, 5}},
    };
    EXPECT_EQ(CameraController::instance.get(), &controller());
    for (const Case& c : cases) {
        hero().setPosition(c.hero);
        frames(1);
        EXPECT_FLOAT_EQ(camera().position().x, c.camera.x) << "hero at " << c.hero.x << ", " << c.hero.y;
        EXPECT_FLOAT_EQ(camera().position().y, c.camera.y) << "hero at " << c.hero.x << ", " << c.hero.y;
    }
}

TEST_F(CameraControllerTest, LayersScrollAtTheirRates) {
    // One frame settles the camera on the hero before the snapshot, so the shifts below come from
    // the walk alone.
    frames(1);
    const auto start = layers();
    const float startSkyOnScreen = start.at("Camera/Sky").x - camera().position().x;
    for (int step = 1; step <= 20; ++step) { // walking 10 units right, half a unit a frame
        hero().setPosition({0.5f * static_cast<float>(step), 0});
        frames(1);
    }
    const auto end = layers();
    for (const auto& [path, rate] : kRates) {
        // Twenty small float steps add up here, hence a tolerance instead of exact equality. For
        // the mountains the expected shift is -0.01 * 10 = -0.1.
        EXPECT_NEAR(end.at(path).x - start.at(path).x, rate * 10, 1e-4) << path;
        EXPECT_FLOAT_EQ(end.at(path).y, start.at(path).y) << path;
    }
    EXPECT_NEAR(end.at("Camera/Pine Trees Near").x - start.at("Camera/Pine Trees Near").x, -0.9, 1e-4);
    // With a rate of 1 the sky moves exactly as far as the camera, so its place on screen stays
    // the same.
    EXPECT_NEAR(end.at("Camera/Sky").x - camera().position().x, startSkyOnScreen, 1e-4);
    EXPECT_FLOAT_EQ(controller().lastXPos, 10);
}

// The last x starts at 0, so a hero that starts away from 0 shifts every layer on the first frame.
TEST_F(CameraControllerTest, TheFirstFrameShiftsLayersByTheStartingX) {
    // Taken before any frame has run, while the layers still stand where the scene file put them.
    const auto laidOut = layers();
    hero().setPosition({20, 1});
    frames(1);
    const auto shifted = layers();
    for (const auto& [path, rate] : kRates)
        EXPECT_NEAR(shifted.at(path).x - laidOut.at(path).x, rate * 20, 1e-4) << path;
}

TEST_F(CameraControllerTest, StopFollowFreezesCameraAndLayers) {
    hero().setPosition({4, 2});
    frames(1);
    controller().stopFollow = true;
    const Vec2 cameraAt = camera().position();
    const auto layersAt = layers();
    for (int i = 1; i <= 30; ++i) {
        // The hero walks from x 4 to 13, far enough that any following would show up in the
        // comparisons.
        hero().setPosition({4 + 0.3f * static_cast<float>(i), 2});
        frames(1);
    }
    EXPECT_FLOAT_EQ(camera().position().x, cameraAt.x);
    EXPECT_FLOAT_EQ(camera().position().y, cameraAt.y);
    for (const auto& [path, at] : layersAt)
        EXPECT_FLOAT_EQ(object(path).position().x, at.x) << path;
}

} // namespace
