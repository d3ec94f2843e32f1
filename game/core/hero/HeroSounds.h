#pragma once

// The entries of the game sound list that the hero plays and stops, by index.
namespace game::HeroSounds {

inline constexpr int slashSwing = 0;
inline constexpr int footstep = 1;
inline constexpr int hitImpact = 2;
inline constexpr int stabImpact = 3;
inline constexpr int swordOfStarsImpact = 4;
inline constexpr int stabSwing = 5;
inline constexpr int swordOfStarsSwing = 6;
inline constexpr int jump = 7;
inline constexpr int invincibleLoop = 10;
inline constexpr int loot = 11;
inline constexpr int deathMusic = 12;
inline constexpr int bossMusic = 17;
inline constexpr int levelMusic = 18;

} // namespace game::HeroSounds
