/*
 * Opens or shares the web addresses listed in the scene. awake checks the number and form of the
 * links once, and each button method then passes a fixed index to open, so the order of the list
 * decides where a button leads.
 */
#include "game/frontend/ButtonLinksController.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"

namespace game {

ENGINE_REGISTER(ButtonLinksController)

namespace {
// Shared by rateButton and shareButton, so both use the same address; it must stay below
// linkCount.
constexpr size_t storePage = 4;
}

// The count is tested first, then each entry. The first fault is reported and ends the check, so a
// list with two bad entries names only the earlier one.
void ButtonLinksController::awake() {
    const std::string where = "ButtonLinksController on \"" + gameObject().path() + "\": ";
    if (links.size() != linkCount) {
        engine::Engine::current()->fail(where + "links must hold " + std::to_string(linkCount) +
                                        " web addresses, not " + std::to_string(links.size()));
        return;
    }
    for (size_t i = 0; i < links.size(); ++i)
        if (!engine::UrlOpener::isWebAddress(links[i])) {
            engine::Engine::current()->fail(where + "links[" + std::to_string(i) + "] \"" + links[i] +
                                            "\" is not an http(s) web address");
            return;
        }
}

// Does nothing if the engine has no UrlOpener or the list is too short for the index.
void ButtonLinksController::open(size_t index) const {
    auto* urls = engine::Engine::current()->service<engine::UrlOpener>();
    if (urls && index < links.size()) urls->open(links[index]);
}

void ButtonLinksController::toWebsite() {
    open(0);
}
void ButtonLinksController::toTwitterButton() {
    open(1);
}
void ButtonLinksController::toFacebookButton() {
    open(2);
}
void ButtonLinksController::toSupportPage() {
    open(3);
}
void ButtonLinksController::rateButton() {
    open(storePage);
}

// Hands the address to the share sheet instead of opening it, with the same guards as open.
void ButtonLinksController::shareButton() {
    auto* share = engine::Engine::current()->service<engine::ShareSheet>();
    if (share && storePage < links.size()) share->share(links[storePage], "");
}

void ButtonLinksController::reflect(engine::Reflector<ButtonLinksController>& r) {
    r.field("links", &ButtonLinksController::links)
        .method("toWebsite", &ButtonLinksController::toWebsite)
        .method("toTwitterButton", &ButtonLinksController::toTwitterButton)
        .method("toFacebookButton", &ButtonLinksController::toFacebookButton)
        .method("toSupportPage", &ButtonLinksController::toSupportPage)
        .method("rateButton", &ButtonLinksController::rateButton)
        .method("shareButton", &ButtonLinksController::shareButton);
}

} // namespace game
