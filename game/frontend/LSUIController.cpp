/*
 * Drives the map's fade and fills the info panel. LSPlayer::update() calls ShowInfo or HideInfo
 * every frame, so the panel follows the marker without keeping any state of its own. The fade
 * methods only set flags, which update() passes to ScreenFader::step. LSManager reads fadeSpeed
 * from here to time its scene load, so changing that field changes both the fade and the wait.
 */
#include "game/frontend/LSUIController.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameCalls.h"
#include "game/core/presentation/ScreenFader.h"
#include "game/frontend/LSPlayer.h"
#include "game/frontend/MapPoint.h"

namespace game {

ENGINE_REGISTER(LSUIController)

namespace {
using GameCalls::setText;
// `anchor` is an index into the array in anchorFor(), so it must stay within 0 to 2.
struct PanelPlace {
    std::string_view level;
    int anchor;
};
// Where the info panel stands for the levels of the map's left, middle and right parts.
constexpr std::array<PanelPlace, 13> panelPlaces = {{{"Chapter 1-1", 0},
                                                     {"Chapter 1-2", 0},
                                                     {"Chapter 1-3", 0},
                                                     {"Chapter 2-1", 1},
                                                     {"Chapter 2-2", 1},
                                                     {"Chapter 5-1", 1},
                                                     {"Chapter 2-3", 2},
                                                     {"Chapter 3-1", 2},
                                                     {"Chapter 3-2", 2},
                                                     {"Chapter 3-3", 2},
                                                     {"Chapter 4-1", 2},
                                                     {"Chapter 4-2", 2},
                                                     {"Chapter 4-3", 2}}};

// Shortest form that reads back as the same float: 12, 12.5.
std::string shortest(float v) {
    // The shortest form of a float fits well within 32 characters, so the error code is not
    // examined. to_chars writes no terminating null, hence the string is built up to res.ptr.
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), res.ptr);
}
} // namespace

void LSUIController::awake() {
    // Published here so that other components can reach the panel and the fade through `instance`.
    instance = self<LSUIController>();
}

void LSUIController::start() {
    FadeFromBlack();
}

void LSUIController::update() {
    // The result is not needed: leaving the map is timed by LSManager's own wait, not by the end
    // of this fade.
    ScreenFader::step(fadeScreen, fadeSpeed, shouldFadeToBlack, shouldFadeFromBlack);
}

void LSUIController::FadeToBlack() {
    // Both flags are written together, so a new request replaces a fade the other way instead of
    // competing with it.
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void LSUIController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

Handle<engine::UiRect> LSUIController::anchorFor(const std::string& level) const {
    // The order must match the anchor numbers in panelPlaces: "Chapter 5-1" has 1 and gets
    // PanelRect1. A level absent from the table, such as "Chapter 6-1", gets an empty handle.
    const std::array<const Handle<engine::UiRect>*, 3> anchors = {&PanelRect0, &PanelRect1, &PanelRect2};
    for (const auto& p : panelPlaces)
        if (p.level == level) return *anchors[static_cast<size_t>(p.anchor)];
    return {};
}

void LSUIController::ShowInfo(const MapPoint& levelInfo) {
    GameCalls::show(levelInfoPanel, true);
    setText(levelName, levelInfo.levelName);
    setText(levelStoryText, levelInfo.levelStory);
    setText(soulPointsFound, "Found: " + std::to_string(levelInfo.soulPointsCollected));
    setText(chestsFound, "Found: " + std::to_string(levelInfo.chestsCollected));
    setText(chestsTarget, "In Level: " + std::to_string(levelInfo.totalChests));
    setText(mobsInLevel, "In Level: " + std::to_string(levelInfo.mobsInLevel));
    // This count is a float; shortest() gives "Killed: 12" where std::to_string would give
    // "Killed: 12.000000".
    setText(mobsPlayerKilled, "Killed: " + shortest(levelInfo.mobsPlayerKilled));

    const auto& marker = LSPlayer::lsPlayerInstance;
    // The texts are already filled at this point, so without a marker the panel still shows and
    // merely keeps its place.
    if (!marker.alive() || !marker->currentPoint.alive()) return;
    // The place comes from the marker's point rather than from levelInfo; the two agree because
    // LSPlayer passes its own currentPoint.
    const Handle<engine::UiRect> anchor = anchorFor(marker->currentPoint->levelToLoad);
    if (anchor.alive() && levelInfoPanelRect.alive())
        levelInfoPanelRect->setCanvasPosition(anchor->canvasPosition());
}

void LSUIController::HideInfo() {
    GameCalls::show(levelInfoPanel, false);
}

void LSUIController::reflect(engine::Reflector<LSUIController>& r) {
    r.field("fadeScreen", &LSUIController::fadeScreen)
        .field("fadeSpeed", &LSUIController::fadeSpeed)
        .field("shouldFadeToBlack", &LSUIController::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &LSUIController::shouldFadeFromBlack)
        .field("levelInfoPanel", &LSUIController::levelInfoPanel)
        .field("soulPointsFound", &LSUIController::soulPointsFound)
        .field("chestsFound", &LSUIController::chestsFound)
        .field("chestsTarget", &LSUIController::chestsTarget)
        .field("levelName", &LSUIController::levelName)
        .field("levelStoryText", &LSUIController::levelStoryText)
        .field("mobsInLevel", &LSUIController::mobsInLevel)
        .field("mobsPlayerKilled", &LSUIController::mobsPlayerKilled)
        .field("levelInfoPanelRect", &LSUIController::levelInfoPanelRect)
        .field("PanelRect0", &LSUIController::PanelRect0)
        .field("PanelRect1", &LSUIController::PanelRect1)
        .field("PanelRect2", &LSUIController::PanelRect2)
        .method("HideInfo", &LSUIController::HideInfo)
        .method("FadeToBlack", &LSUIController::FadeToBlack)
        .method("FadeFromBlack", &LSUIController::FadeFromBlack);
}

} // namespace game
