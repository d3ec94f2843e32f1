/*
 * Compares the map scene with the data it must agree with: the list of levels, the build list and
 * the level scenes themselves. SetUp loads the map, and the tests then walk its MapPoint objects.
 * The last test leaves the map to load each level, so it must copy what it needs from the points
 * beforehand.
 */
#include <filesystem>
#include <set>

#include "FrontendFixture.h"
#include "game/core/SaveKeys.h"
#include "game/core/level/LevelManager.h"
#include "game/frontend/MapPoint.h"

using game::MapPoint;

namespace {

// The game's own map scene against the build list and the level scenes.
class MapContentTest : public FrontendFixture {
  protected:
    void SetUp() override {
        start();
        load("Map Menu");
    }
    std::vector<engine::Handle<MapPoint>> points() { return host_->world().findObjectsOfType<MapPoint>(); }
    MapPoint* levelPoint(std::string_view level) {
        for (auto& p : points())
            if (p->isLevel && p->levelToLoad == level) return p.get();
        return nullptr;
    }
};

TEST_F(MapContentTest, EveryLevelHasOnePointOpenedByTheLevelBefore) {
    int levels = 0;
    for (auto& p : points())
        levels += p->isLevel;
    // levelPoint() returns the first match and would hide a duplicate point, so the total is
    // counted separately.
    EXPECT_EQ(levels, 25);
    for (size_t i = 0; i < game::SaveKeys::levels.size(); ++i) {
        const std::string_view level = game::SaveKeys::levels[i];
        MapPoint* p = levelPoint(level);
        ASSERT_TRUE(p) << level;
        // The first level has no predecessor and names itself; the second must name the first, and
        // so on.
        EXPECT_EQ(p->levelToCheck, i == 0 ? level : game::SaveKeys::levels[i - 1]) << level;
        EXPECT_GE(host_->engine().scenes().buildIndexOf(std::string(level)), 0) << level;
    }
}

TEST_F(MapContentTest, TheGraphIsJoinedBothWaysAndReachesEveryPoint) {
    using Next = engine::Handle<MapPoint> MapPoint::*;
    // Pointers to members pair each direction with its reverse, so one loop covers all four links.
    const std::pair<Next, Next> opposite[] = {{&MapPoint::right, &MapPoint::left},
                                              {&MapPoint::left, &MapPoint::right},
                                              {&MapPoint::up, &MapPoint::down},
                                              {&MapPoint::down, &MapPoint::up}};
    for (auto& p : points())
        for (auto [there, back] : opposite) {
            const auto& n = (*p).*there;
            if (n.alive()) {
                // If A's right is B, then B's left must be A, or the player could not walk back
                // the same way.
                EXPECT_EQ(((*n).*back).get(), p.get()) << p->gameObject().path();
            }
        }
    // A depth-first walk from the first level. Links run both ways, so the seen set is what ends
    // it.
    std::set<const MapPoint*> seen;
    std::vector<const MapPoint*> todo = {levelPoint("Chapter 1-1")};
    while (!todo.empty()) {
        const MapPoint* p = todo.back();
        todo.pop_back();
        if (!seen.insert(p).second) continue;
        for (auto [there, back] : opposite)
            if (((*p).*there).alive()) todo.push_back(((*p).*there).get());
    }
    // Counts points that are not levels too, so a stray junction also fails.
    EXPECT_EQ(seen.size(), points().size());
}

// The star compares the best chests saved with the point's total, so it must be the level's own count.
TEST_F(MapContentTest, TheTotalsOfEachBuiltLevelMatchItsScene) {
    struct Totals {
        std::string level;
        int chests, mobs;
    };
    // Holds copies, because loading the first level replaces the map and its points.
    std::vector<Totals> built;
    for (auto& p : points())
        if (p->isLevel && MapPoint::levelSceneExists(p->levelToLoad))
            built.push_back({p->levelToLoad, p->totalChests, p->mobsInLevel});
    // Without this, a map with no built level would pass with nothing compared.
    ASSERT_FALSE(built.empty());
    for (const Totals& t : built) {
        load(t.level);
        const auto& level = *game::LevelManager::instance;
        EXPECT_EQ(level.Chests, t.chests) << t.level;
        EXPECT_EQ(level.Mobs, t.mobs) << t.level;
    }
}

} // namespace
