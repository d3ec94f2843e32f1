#pragma once
#include "game/GameTypes.h"

namespace game {

// The once-only notice: fade the panel in with a sound, keep it 2 s, fade it out, and remove the zone 1.5 s
// later. The flags belong to the notice behaviour that starts (and so owns) the sequence.
Routine noticeSequence(bool& shouldAppear, bool& shouldNotAppear, int sound, Handle<Object> zone);

} // namespace game
