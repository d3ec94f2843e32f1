#pragma once
#include <string>
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The link and share buttons. `links` is set in the scene: 0 the website, 1 the Twitter page, 2 the Facebook
// page, 3 the support page, 4 the game's store page (rated and shared).
class ButtonLinksController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ButtonLinksController, engine::Behaviour)
  public:
    static constexpr size_t linkCount = 5;

    std::vector<std::string> links;

    // Refuses a scene whose list is not five web addresses, naming the entry at fault.
    void awake() override;

    void toWebsite();
    void toTwitterButton();
    void toFacebookButton();
    void toSupportPage();
    void rateButton();
    void shareButton();

    static void reflect(engine::Reflector<ButtonLinksController>& r);

  private:
    void open(size_t index) const;
};

} // namespace game
