#pragma once
#include "game/GameTypes.h"

namespace engine {
class UiRect;
}

namespace game {

class MapPoint;

// The level-select map's screen fader and the info panel of the level under the marker.
class LSUIController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LSUIController, engine::Behaviour)
  public:
    static inline Published<LSUIController> instance;

    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;
    Handle<Object> levelInfoPanel;
    Handle<engine::Text> soulPointsFound, chestsFound, chestsTarget, levelName, levelStoryText, mobsInLevel,
        mobsPlayerKilled;
    Handle<engine::UiRect> levelInfoPanelRect;
    Handle<engine::UiRect> PanelRect0, PanelRect1, PanelRect2;

    void awake() override;
    void start() override;
    void update() override;

    void ShowInfo(const MapPoint& levelInfo);
    void HideInfo();
    void FadeToBlack();
    void FadeFromBlack();

    static void reflect(engine::Reflector<LSUIController>& r);

  private:
    // The anchor the panel moves to while the marker stands on `level`; empty for levels that leave it be.
    Handle<engine::UiRect> anchorFor(const std::string& level) const;
};

} // namespace game
