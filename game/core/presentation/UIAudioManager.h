/*
 * Plays and stops interface sounds by their index in one list, and starts a sound only while the
 * effects setting, read again every frame, is on.
 */
#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The interface sound list: clicks, map steps, purchases.
class UIAudioManager : public engine::Behaviour {
    ENGINE_BEHAVIOUR(UIAudioManager, engine::Behaviour)
  public:
    static inline Published<UIAudioManager> instanceUIAudioManager;

    std::vector<Handle<engine::AudioSource>> UIsoundEffects;
    bool uiSFXOn = true;

    void awake() override;
    void update() override;
    void PlayUISFX(int soundToPlay);
    void StopUISFX(int soundToPlay);

    static void reflect(engine::Reflector<UIAudioManager>& r);

  private:
    void readSetting();
    // Null for an index outside the list, so both callers simply skip it.
    const Handle<engine::AudioSource>* entry(int index) const;
};

} // namespace game
