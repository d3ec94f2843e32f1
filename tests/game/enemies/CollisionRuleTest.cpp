// Bandits of the region pass through each other once they touch, through the published instances; with
// nobody published, they bump.
#include "BanditFixture.h"

TEST_F(BanditFixture, PublishedBanditsWalkThroughEachOther) {
    for (bool published : {true, false}) {
        SCOPED_TRACE(published ? "published" : "none published");
        restart();
        load();
        placeHero({-50, 0.71f});
        auto& m = *game::BanditMeleeController::instanceBanditMelee;
        auto& b = *game::BanditBowmanController::instance;
        // Two patrols over the same stretch, walking toward each other.
        m.gameObject().setPosition({6, 0.76f});
        b.gameObject().setPosition({14, 0.76f});
        for (auto* p : {&m.leftPoint, &b.leftPoint})
            (*p)->setPosition({2, 0});
        for (auto* p : {&m.rightPoint, &b.rightPoint})
            (*p)->setPosition({18, 0});
        b.movingRight = false;
        b.Flip();
        if (!published) {
            game::BanditMeleeController::instanceBanditMelee.reset();
            game::BanditBowmanController::instance.reset();
        }
        bool crossed = false;
        for (int i = 0; i < 150 && !crossed; ++i) {
            frames(1);
            crossed = m.gameObject().position().x > b.gameObject().position().x;
        }
        EXPECT_EQ(crossed, published);
    }
}
