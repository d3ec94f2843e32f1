#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/input/InputScript.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

// Starts the game for a run of a level. The runners are written for a hero with the store's health and slash
// upgrades, which are bought first.
inline void startRun(app::GameHost& host) {
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    game::Saves::setInt(game::SaveKeys::attackDamage[0], 10);
    game::Saves::setBool(game::SaveKeys::hpUpgradePurchased, true);
    game::Saves::setInt(game::SaveKeys::hpUpgrade, 100);
}

// Loads a level and feeds it an input script from this folder's fixtures.
inline void startScriptedRun(app::GameHost& host, const std::string& scene, const std::string& script) {
    startRun(host);
    if (testing::Test::HasFatalFailure()) return;
    std::string err;
    const std::string file = std::string(BRANNOK_TEST_FIXTURES) + "/" + script;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<engine::InputEvent> events;
    ASSERT_TRUE(engine::InputScript::parse(text.str(), file, events, err)) << err;
    ASSERT_TRUE(host.loadScene(scene, err)) << err;
    host.setInputScript(std::move(events));
}
