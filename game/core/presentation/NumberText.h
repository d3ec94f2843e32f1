#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameTypes.h"

namespace game {

// A text that shows a number the HUD sets every frame: the number is formatted again only when it changes,
// and the text is written only when it differs.
class NumberText {
  public:
    // `n`, then `suffix`.
    void show(const Handle<engine::Text>& t, int n, std::string_view suffix = {});
    // A float as a number is usually read: 3 as "3", 2.5 as "2.5".
    void show(const Handle<engine::Text>& t, float v);

  private:
    void write(const Handle<engine::Text>& t) const;

    std::optional<uint64_t> shown_; // the number's kind and bits
    std::string suffix_;
    std::string text_;
};

} // namespace game
