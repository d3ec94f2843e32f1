/*
 * Drives the map scene of the fixtures and checks its locks, stars, marker, info panel and camera.
 * Saved results go into the store first, because the points and the marker take their state from
 * it when openMap() loads the scene. A test then sends input or calls the marker's methods, lets
 * frames or seconds pass, and reads components, active objects and sound counts. The two tables,
 * for locks and for the starting point, run one test body over several saved states.
 */
#include <functional>

#include "FrontendFixture.h"
#include "engine/ui/UiRect.h"
#include "game/frontend/LSPlayer.h"
#include "game/frontend/MapPoint.h"

using game::LSPlayer;
using game::MapPoint;

namespace {

// The small map of fixtures/map: 1-1 -> 1-2 -> junction -(up)-> 1-3, with no scene file for 1-3.
class MapTest : public FrontendFixture {
  protected:
    void SetUp() override { start(fixture("map")); }
    // Runs a single frame after the load, so the map is still fading in when this returns. A test
    // that depends on the fade being over has to wait for it itself.
    void openMap() {
        load("Map Menu");
        frames(1);
    }
    // Takes the name below "Map/" and returns the live component, so a test can compare its
    // address as well as read its fields.
    MapPoint& point(const std::string& name) { return component<MapPoint>("Map/" + name); }
    LSPlayer& marker() { return component<LSPlayer>("Marker"); }
    int stepSounds() { return plays("UIAudioManager/2"); }
    int openSounds() { return plays("UIAudioManager/0"); }
};

// Gathers the lock and star state of a point into one value, so that one comparison covers all
// four flags and a failure prints them together. The first flag is the component's own field, the
// other three tell whether the child objects are active.
struct Shown {
    // The order matters, since the table fills these by position: {false, false, true, false} is
    // an open point without a lock that shows the complete star.
    bool locked, lock, starComplete, starUncomplete;
    bool operator==(const Shown&) const = default;
};
// GoogleTest picks this operator up to print both sides of a failed comparison.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "{locked " << s.locked << ", lock " << s.lock << ", complete " << s.starComplete
              << ", uncomplete " << s.starUncomplete << "}";
}

// One row of the lock table: what is saved beforehand, which point is looked at and what it must
// show.
struct LockCase {
    const char* name;
    // Writes the saved state into the store. It is a function rather than a list of keys, so a row
    // can use ints and floats alike or write nothing at all.
    std::function<void(engine::Store&)> saved;
    const char* point;
    Shown expected;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class MapLockTest : public MapTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MapLockTest, LockAndStarComeFromTheSavedResults) {
    // Must run before openMap(), because the points work out their state from the store while the
    // scene opens.
    GetParam().saved(store());
    openMap();
    const std::string p = std::string("Map/") + GetParam().point;
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // argument.
    EXPECT_EQ((Shown{point(GetParam().point).isLocked, active(p + "/Lock"), active(p + "/Star Complete"),
                     active(p + "/Star Uncomplete")}),
              GetParam().expected);
}

void fresh(engine::Store&) {}
// Saves 1-1 as cleared. The value 1 under the unlocked key is what opens 1-2, while chests and
// mobs decide which star 1-1 itself shows: 2 chests and 0 mobs give the complete star, 1 chest or
// 1 mob left the uncomplete one.
void firstCleared(engine::Store& s, int chests, float mobs) {
    s.setInt("Chapter 1-1_unlocked", 1);
    s.setInt("Chapter 1-1_chests", chests);
    s.setFloat("Chapter 1-1_mobs", mobs);
}

// The same saved state appears with different points on purpose: firstCleared(s, 2, 0) is checked
// once for its effect on 1-2 and once for the star of 1-1. A locked point shows neither star, so
// its last two flags are both false.
INSTANTIATE_TEST_SUITE_P(
    Results, MapLockTest,
    ::testing::Values(
        // The first level is open from the start and shows no lock.
        LockCase{"FirstLevelFresh", fresh, "Chapter 1-1", {false, false, false, true}},
        LockCase{"SuccessorFresh", fresh, "Chapter 1-2", {true, true, false, false}},
        LockCase{"SuccessorOpensWhenFirstCleared",
                 [](engine::Store& s) { firstCleared(s, 2, 0); },
                 "Chapter 1-2",
                 {false, false, false, true}},
        LockCase{"AllChestsNoMobLeftIsComplete",
                 [](engine::Store& s) { firstCleared(s, 2, 0); },
                 "Chapter 1-1",
                 {false, false, true, false}},
        LockCase{"AllChestsButAMobLeft",
                 [](engine::Store& s) { firstCleared(s, 2, 1); },
                 "Chapter 1-1",
                 {false, false, false, true}},
        LockCase{"AChestMissing",
                 [](engine::Store& s) { firstCleared(s, 1, 0); },
                 "Chapter 1-1",
                 {false, false, false, true}},
        LockCase{"UnlockedHoldingAnotherValueStaysLocked",
                 [](engine::Store& s) { s.setInt("Chapter 1-1_unlocked", 2); },
                 "Chapter 1-2",
                 {true, true, false, false}},
        // A level whose scene is not there yet stays closed even when its predecessor is cleared.
        LockCase{"MissingSceneStaysLocked",
                 [](engine::Store& s) { s.setInt("Chapter 1-2_unlocked", 1); },
                 "Chapter 1-3",
                 {true, true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The junction stays unlocked although nothing is saved for 1-2, the level in front of it. Were it
// treated as a level, it would be locked here.
TEST_F(MapTest, AJunctionIsNeitherLockedNorStarred) {
    firstCleared(store(), 2, 0);
    openMap();
    EXPECT_FALSE(point("Junction").isLocked);
    EXPECT_FALSE(point("Junction").isLevel);
}

TEST_F(MapTest, PointsLoadTheBestResultsSaved) {
    store().setInt("Chapter 1-1_soulPoints", 40);
    store().setInt("Chapter 1-1_chests", 1);
    store().setFloat("Chapter 1-1_mobs", 2);
    // 12.5 has an exact binary form, so the value can be compared with EXPECT_EQ after its way
    // through the store.
    store().setFloat("Chapter 1-1_mobsPlayerKilled", 12.5f);
    openMap();
    MapPoint& p = point("Chapter 1-1");
    EXPECT_EQ(p.soulPointsCollected, 40);
    EXPECT_EQ(p.chestsCollected, 1);
    EXPECT_EQ(p.mobs, 2);
    EXPECT_EQ(p.mobsPlayerKilled, 12.5f);
    EXPECT_EQ(point("Chapter 1-2").soulPointsCollected, 0) << "a missing key leaves the scene's value";
}

// One row for the marker's start: the saved level name and the point it must lead to.
struct CurrentLevelCase {
    const char* name;
    const char* saved; // nullptr: no key
    const char* expectedPoint;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const CurrentLevelCase& c, std::ostream* os) {
    *os << c.name;
}

class MapCurrentLevelTest : public MapTest, public ::testing::WithParamInterface<CurrentLevelCase> {};

TEST_P(MapCurrentLevelTest, TheMarkerStartsOnTheLevelFinishedLast) {
    // With nullptr the key is not written at all, which is a different case from a saved name that
    // matches no point.
    if (GetParam().saved) store().setString("CurrentLevel", GetParam().saved);
    openMap();
    // Compares addresses, so the marker must refer to this very component. The next check makes
    // sure that the marker object was also placed there and did not merely record the point.
    EXPECT_EQ(marker().currentPoint.get(), &point(GetParam().expectedPoint));
    EXPECT_EQ(object("Marker").position(), object(std::string("Map/") + GetParam().expectedPoint).position());
}

// A missing key and a name without a point, such as Chapter 7-1, both fall back to the first
// level.
INSTANTIATE_TEST_SUITE_P(Marker, MapCurrentLevelTest,
                         ::testing::Values(CurrentLevelCase{"Present", "Chapter 1-2", "Chapter 1-2"},
                                           CurrentLevelCase{"Absent", nullptr, "Chapter 1-1"},
                                           CurrentLevelCase{"NamesNoPoint", "Chapter 7-1", "Chapter 1-1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait comes to 0.75 s. At 0.7 s the map must still be there, and at 0.8 s the level must have
// replaced it, so both a load that is too early and one that is too late fail.
TEST_F(MapTest, PlayLoadsTheLevelByNameOnceTheFadeIsOver) {
    openMap();
    seconds(1); // the map has faded in
    marker().loadLevelButton();
    EXPECT_TRUE(marker().levelLoading);
    EXPECT_EQ(openSounds(), 1);
    // fadeSpeed 2: 1 / 2 + 0.25 s.
    seconds(0.7);
    EXPECT_EQ(sceneName(), "Map Menu");
    seconds(0.1);
    EXPECT_EQ(sceneName(), "Chapter 1-1");
}

TEST_F(MapTest, PlayOnAClosedPointOrAJunctionDoesNothing) {
    openMap();
    // Both points are tried in one visit to the map, so the single sound count below covers both
    // presses. With nothing saved, 1-2 is locked, and the junction is no level.
    for (const char* name : {"Chapter 1-2", "Junction"}) {
        marker().SetNextPoint(object(std::string("Map/") + name).getComponent<MapPoint>());
        marker().loadLevelButton();
        EXPECT_FALSE(marker().levelLoading) << name;
    }
    EXPECT_EQ(openSounds(), 0);
    // Two seconds are well beyond the 0.75 s that a real load takes, so a load that had started
    // unnoticed would show up here.
    seconds(2);
    EXPECT_EQ(sceneName(), "Map Menu");
}

// From 1-2, right leads to the junction and up leads on to 1-3, so both axes are used one after
// the other within a single frame. Nothing is saved as cleared, which shows that locked points do
// not stop the marker from walking.
TEST_F(MapTest, RightAndUpInOneFrameTakeTwoStepsWithTwoSounds) {
    store().setString("CurrentLevel", "Chapter 1-2");
    openMap();
    input("axis Horizontal 1\naxis Vertical 1");
    frames(1);
    EXPECT_EQ(marker().currentPoint.get(), &point("Chapter 1-3"));
    EXPECT_EQ(stepSounds(), 2);
}

TEST_F(MapTest, TheMarkerStepsOnlyOnceItHasArrived) {
    openMap();
    // The axis stays held for the rest of the test, so the second step comes from the same input
    // once the marker has arrived.
    input("axis Horizontal 1");
    frames(1);
    // currentPoint changes when the step begins, not when the marker gets there.
    EXPECT_EQ(marker().currentPoint.get(), &point("Chapter 1-2"));
    frames(5); // 3 units at 3 units a second: still on the way
    EXPECT_EQ(marker().currentPoint.get(), &point("Chapter 1-2"));
    EXPECT_EQ(stepSounds(), 1);
    // The walk of 3 units takes one second, and the 5 frames plus 1.1 s go past it. The marker
    // then steps on to the junction and stays there, because the junction has no neighbour to the
    // right.
    seconds(1.1);
    EXPECT_EQ(marker().currentPoint.get(), &point("Junction"));
    EXPECT_TRUE(active("Canvas/Up")) << "arrows follow the neighbours of the point";
    EXPECT_FALSE(active("Canvas/Right"));
}

TEST_F(MapTest, TheInfoPanelShowsTheOpenLevelUnderTheMarker) {
    store().setInt("Chapter 1-1_soulPoints", 40);
    store().setInt("Chapter 1-1_chests", 1);
    store().setFloat("Chapter 1-1_mobsPlayerKilled", 12.5f);
    openMap();
    EXPECT_TRUE(active("Canvas/Info"));
    EXPECT_EQ(text("Canvas/Info/Name"), "Chapter 1-1 title");
    EXPECT_EQ(text("Canvas/Info/Story"), "Chapter 1-1 story");
    EXPECT_EQ(text("Canvas/Info/Soul"), "Found: 40");
    EXPECT_EQ(text("Canvas/Info/Chests"), "Found: 1");
    // The targets come from the scene, as nothing was saved for them, while the found and killed
    // numbers are the ones stored above.
    EXPECT_EQ(text("Canvas/Info/Chests Target"), "In Level: 2");
    EXPECT_EQ(text("Canvas/Info/Mobs"), "In Level: 7");
    EXPECT_EQ(text("Canvas/Info/Killed"), "Killed: 12.5");
    const auto& panel = component<engine::UiRect>("Canvas/Info");
    EXPECT_EQ(panel.canvasPosition(), component<engine::UiRect>("Canvas/Anchor 0").canvasPosition());

    // 1-2 is locked because no cleared result for 1-1 was saved. The panel follows the marker's
    // new point in the next frame.
    marker().SetNextPoint(object("Map/Chapter 1-2").getComponent<MapPoint>());
    frames(1);
    EXPECT_FALSE(active("Canvas/Info")) << "a closed level shows no panel";
}

TEST_F(MapTest, ADraggedFingerMovesTheCameraAndLiftingItReturnsToTheMarker) {
    openMap();
    const engine::Vec2 home = object("Main Camera").position();
    input("drag 100 -50");
    frames(1);
    // The camera moves against the finger by a hundredth of the drag: 100 to the right gives -1.0
    // in x, and -50 gives +0.5 in y.
    EXPECT_NEAR(object("Main Camera").position().x, home.x - 1.0f, 1e-4);
    EXPECT_NEAR(object("Main Camera").position().y, home.y + 0.5f, 1e-4);
    // No further drag is sent, which counts as lifting the finger, and within three frames the
    // camera is exactly on the marker again.
    frames(3);
    EXPECT_EQ(object("Main Camera").position(), object("Marker").position());
}

} // namespace
