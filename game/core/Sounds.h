#pragma once

// The entries of the sound lists that the game code names, by index. The game list's entries below have the
// same role in every level scene; the others (25 to 29, 36 to 47) hold a different clip in each region, so
// the region's enemies name those themselves.
namespace game::Sounds {

inline constexpr int slashSwing = 0;
inline constexpr int footstep = 1;
inline constexpr int hitImpact = 2;
inline constexpr int stabImpact = 3;
inline constexpr int swordOfStarsImpact = 4;
inline constexpr int stabSwing = 5;
inline constexpr int swordOfStarsSwing = 6;
inline constexpr int jump = 7;
inline constexpr int soulPoint = 8;
inline constexpr int heart = 9;
inline constexpr int invincibleLoop = 10;
inline constexpr int loot = 11;
inline constexpr int deathMusic = 12;
inline constexpr int levelEndSecond = 13;
inline constexpr int bouncePad = 14;
inline constexpr int heavyBoss = 16; // boss deaths and heavy strikes
inline constexpr int bossTrack = 17;
inline constexpr int levelTrack = 18;
inline constexpr int humanoidDeath = 19;
inline constexpr int storyTellerFlight = 19; // the same entry: "Chapter 9" holds the flight there
inline constexpr int woodBreaking = 20;
inline constexpr int scrapeLoop = 21;
inline constexpr int switchLever = 22;
inline constexpr int enemySwing = 23;
inline constexpr int enemyShot = 24;
inline constexpr int hatchway = 30;
inline constexpr int magicBurst = 31; // teleport, the egg's first sound
inline constexpr int objectiveGained = 32;
inline constexpr int chestNotice = 33;
inline constexpr int levelEndFirst = 34;
inline constexpr int checkpointNotice = 35;

} // namespace game::Sounds

// The interface sound list.
namespace game::UISounds {

inline constexpr int open = 0;  // or confirm
inline constexpr int close = 1; // or back
inline constexpr int mapStep = 2;
inline constexpr int purchase = 3; // or reward

} // namespace game::UISounds
