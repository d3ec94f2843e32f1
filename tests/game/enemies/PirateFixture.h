/*
 * Places prefabs by name into the running world and hands back the root object or a component from
 * it. It can also point the engine's scene loader at a source that maps a chosen scene name to a
 * fixture file. The engine gets that source as a raw pointer while ownership stays here, which
 * fixes the order of teardown.
 */
#pragma once
#include "BanditFixture.h"
#include "game/core/level/LevelFixture.h"
#include "game/enemies/pirates/PirateBossController.h"
#include "game/enemies/pirates/PirateCannonBulletController.h"
#include "game/enemies/pirates/PirateCannonBulletControllerLeft.h"
#include "game/enemies/pirates/PirateCannonController.h"
#include "game/enemies/pirates/PirateFirebugController.h"
#include "game/enemies/pirates/PirateGunslingerController.h"
#include "game/enemies/pirates/PirateLooterController.h"

// The pirates' fixture: flat ground, the hero and the chapter's sound list; the tests place the pirates from
// their templates.
class PirateFixture : public BanditFixture {
  protected:
    engine::Object& place(const std::string& prefab, engine::Vec2 at) {
        std::string err;
        const engine::Prefab p = host_->content().prefab(prefab, err);
        EXPECT_TRUE(err.empty()) << err;
        return *world().instantiate(p, at);
    }
    template <class T>
    T& placeAs(const std::string& prefab, engine::Vec2 at, const std::string& child = "Body") {
        // Pass an empty child name when the component sits on the root, as it does for the cannon.
        engine::Object& o = place(prefab, at);
        engine::Object* c = child.empty() ? &o : o.findChild(child);
        return *c->getComponent<T>();
    }
    float heroX() { return hero().gameObject().position().x; }
    // A fixture file under a level's name, for the rules keyed to it.
    void loadAs(const std::string& file, const std::string& name) {
        source_ = std::make_unique<FixtureScenes>(
            host_->content(), std::vector<std::pair<std::string, std::string>>{{name, file}});
        host_->engine().scenes().setSource(source_.get());
        std::string err;
        ASSERT_TRUE(host_->engine().scenes().loadNow(name, err)) << err;
        frames(2);
    }
    // The base tears down first, while the scene source still exists; resetting it earlier would
    // leave the engine holding a dangling pointer.
    void TearDown() override {
        BanditFixture::TearDown();
        source_.reset();
    }

    std::unique_ptr<FixtureScenes> source_;
};
