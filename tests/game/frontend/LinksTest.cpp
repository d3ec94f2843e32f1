/*
 * Checks that the link buttons open the addresses listed in the scene and that a scene with a bad
 * list fails the engine. The services' last opened and last shared addresses serve as the
 * evidence. The expected values come from the loaded component, so changing an address in the
 * content does not break the test.
 */
#include "FrontendFixture.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"
#include "game/frontend/ButtonLinksController.h"
#include "support/TempDir.h"

namespace {

class LinksTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    const std::vector<std::string>& links() { return component<game::ButtonLinksController>("Links").links; }
    std::string lastOpened() { return host_->engine().service<engine::UrlOpener>()->lastOpened(); }
};

TEST_F(LinksTest, EachLinkButtonOpensItsAddressAndShareOffersTheStorePage) {
    load("Main Menu");
    seconds(1);
    // Fatal on a mismatch, because the loop below indexes five entries. The order of the button
    // names must follow the order of the list.
    ASSERT_EQ(links().size(), 5u);
    const char* buttons[] = {"Website", "Twitter", "Facebook", "Support", "Rate"};
    for (size_t i = 0; i < 5; ++i) {
        click(std::string("Canvas/Link Buttons/") + buttons[i]);
        EXPECT_EQ(lastOpened(), links()[i]) << buttons[i];
    }
    click("Canvas/Link Buttons/Share");
    // Share uses the same entry as Rate, the last one.
    EXPECT_EQ(host_->engine().service<engine::ShareSheet>()->lastShared(), links()[4]);
}

TEST_F(LinksTest, ASceneWhoseLinksAreNotFiveWebAddressesIsRefused) {
    // One case for each way to fail: too few entries, a file address in third place, and an
    // option-like string in fourth.
    const std::string cases[] = {
        R"(["https://brannok.example/"])",
        R"(["https://brannok.example/", "https://brannok.example/a", "file:///etc/passwd", "https://brannok.example/c",
            "https://brannok.example/d"])",
        R"(["https://brannok.example/", "https://brannok.example/a", "https://brannok.example/b", "--help",
            "https://brannok.example/d"])"};
    for (const auto& links : cases) {
        // A fresh host per case, so a failure left by the previous one cannot satisfy the checks.
        start();
        TempDir dir;
        dir.write(
            "links.json",
            R"({"objects": [{"name": "Links", "components": [{"type": "ButtonLinksController", "links": )" +
                links + "}]}]}");
        std::string err;
        // Called on the host directly because loadFile() asserts success; the refusal is read from
        // the engine's failure text instead.
        host_->loadSceneFile(dir.file("links.json"), err);
        EXPECT_TRUE(host_->engine().failed()) << links;
        EXPECT_NE(host_->engine().failure().find("ButtonLinksController on \"Links\""), std::string::npos)
            << host_->engine().failure();
    }
}

} // namespace
