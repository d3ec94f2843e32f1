/*
 * Loads the castle scene with the hero at the origin and open to harm, and finds its enemies by
 * path on each call, so the lookups still hold after restart().
 */
#pragma once
#include <string>

#include "BanditFixture.h"
#include "game/enemies/castle/AtraDemonessController.h"
#include "game/enemies/castle/AtraMageController.h"
#include "game/enemies/jhin/JhinController.h"
#include "game/enemies/vampires/DarkballFadeScreenController.h"

// The castle regulars' fixture scene.
class CastleRegularsFixture : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load("castle");
        placeHero({0, 0.71f});
        // With no length set, a hit grants no invincibility, and tests set the counters
        // themselves.
        health().invincibleLength = 0;
        frames(1);
    }
    game::AtraDemonessController& demoness() {
        return component<game::AtraDemonessController>("Demoness/Body");
    }
    game::AtraMageController& mage() { return component<game::AtraMageController>("Mage/Body"); }
    game::JhinController& jhin() { return component<game::JhinController>("Jhin/Body"); }
    bool darkShown() { return object("Dark Screen/Dark Screen").activeSelf(); }
    engine::Object& spawn(const std::string& templateName, engine::Vec2 at) {
        std::string err;
        auto o = world().instantiate(host_->content().prefab(templateName, err), at, 0);
        // Covers both a template that failed to load and an object that is not alive.
        if (!err.empty() || !o.alive()) throw std::runtime_error(err);
        return *o;
    }
    // The hero held at `p` for a number of frames.
    void holdHero(engine::Vec2 p, int n) {
        // Placed anew before each frame, since a single placement would let the hero fall or drift
        // during the later ones.
        for (int i = 0; i < n; ++i) {
            placeHero(p);
            frames(1);
        }
    }
};
