/*
 * Checks how local position, rotation and scale combine from parent to child, what changing the
 * parent leaves in place, and how paths tell objects of the same name apart. No frame is run, so
 * each result has to be right as soon as the setters return.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    auto p = world().createObject("p");
    auto c = world().createObject("c", p.get());
    p->setLocalPosition({10, 0});
    p->setLocalRotation(90);
    p->setLocalScale({2, 2});
    c->setLocalPosition({1, 0});
    // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and moves to (10, 2).
    EXPECT_NEAR(c->position().x, 10, 1e-5);
    EXPECT_NEAR(c->position().y, 2, 1e-5);
    EXPECT_NEAR(c->rotation(), 90, 1e-4);
}

TEST_F(TransformTest, NegativeScaleMirrorsChildrenAndTheirRotation) {
    auto enemy = world().createObject("enemy");
    auto muzzle = world().createObject("muzzle", enemy.get());
    muzzle->setLocalPosition({1, 0.5f});
    muzzle->setLocalRotation(-90); // its up axis points right
    // applyVector leaves the position out: with the muzzle's offset of 1 added, up.x would be 2.
    Vec2 up = muzzle->worldMatrix().applyVector({0, 1});
    EXPECT_NEAR(up.x, 1, 1e-5);
    enemy->setLocalScale({-1, 1});
    up = muzzle->worldMatrix().applyVector({0, 1});
    EXPECT_NEAR(up.x, -1, 1e-5) << "flipped, the muzzle points left";
    EXPECT_NEAR(muzzle->position().x, -1, 1e-5);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlace) {
    auto platform = world().createObject("platform");
    platform->setLocalPosition({5, 3});
    platform->setLocalScale({-1, 1});
    auto rider = world().createObject("rider");
    rider->setLocalPosition({6, 4});
    rider->setParent(platform.get());
    EXPECT_NEAR(rider->position().x, 6, 1e-5);
    EXPECT_NEAR(rider->position().y, 4, 1e-5);
    platform->setLocalPosition({7, 3});
    // The rider stood 1 to the right of the platform, which is -1 in its mirrored space, so at 7
    // it lands on 7 + 1 = 8.
    EXPECT_NEAR(rider->position().x, 8, 1e-5);
    rider->setParent(nullptr);
    EXPECT_NEAR(rider->position().x, 8, 1e-5);
    EXPECT_NEAR(rider->localScale().x, 1, 1e-5);
}

TEST_F(TransformTest, PathsNameDuplicatesBySuffix) {
    auto a = world().createObject("Crate");
    auto b = world().createObject("Crate");
    auto c = world().createObject("Gem", b.get());
    EXPECT_EQ(a->path(), "Crate");
    // The first "Crate" keeps its bare name and the second gets "#2", which findPath reads back.
    EXPECT_EQ(c->path(), "Crate#2/Gem");
    EXPECT_EQ(world().findPath("Crate#2/Gem"), c.get());
}
