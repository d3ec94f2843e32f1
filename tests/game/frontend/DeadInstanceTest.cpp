#include "FrontendFixture.h"
#include "game/frontend/CollectiblesController.h"
#include "game/frontend/MenuFadeScreenController.h"
#include "game/frontend/StorePurchaseController.h"

using game::CollectiblesController;
using game::MenuFadeScreenController;

namespace {

// The published fader and header of a scene left behind stay readable but are no longer in the game: calls
// meant for them do nothing, and the buttons of the new scene still work.
class DeadInstanceTest : public FrontendFixture {
  protected:
    void SetUp() override {
        start();
        load("Store");
        seconds(0.5);
        fader = MenuFadeScreenController::instanceMenuFadeScreenController;
        header = CollectiblesController::instanceCollectiblesController;
        soulText = header->soulPointsDisplay;
        loadFile(fixture("menu_without_fader.json"));
        frames(1);
        ASSERT_FALSE(fader.alive());
        ASSERT_FALSE(header.alive());
    }
    engine::Handle<MenuFadeScreenController> fader;
    engine::Handle<CollectiblesController> header;
    engine::Handle<engine::Text> soulText;
};

TEST_F(DeadInstanceTest, NavigationWithoutAFaderStillLoadsTheScene) {
    component<game::MenuButtons>("Menu Buttons").toSettingsMenu();
    EXPECT_FALSE(fader->shouldFadeToBlack) << "the old scene's fader was left alone";
    seconds(0.35);
    EXPECT_EQ(sceneName(), "Settings");
}

TEST_F(DeadInstanceTest, AnExchangeWithoutAHeaderStillPays) {
    const std::string before = soulText->text;
    store().setInt("_goldPointsTotal", 5);
    component<game::StorePurchaseController>("Exchange").PurchaseSoulPointsPack150WithGold();
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 150);
    EXPECT_EQ(store().getInt("_goldPointsTotal"), 0);
    EXPECT_EQ(soulText->text, before);
}

} // namespace
