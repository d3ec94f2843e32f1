#pragma once
#include <array>
#include <string>
#include <string_view>

// Every key of the persistent store, in one place, so no key string is typed twice.
namespace game::SaveKeys {

// The 25 level scenes in level order; their names prefix the per-level keys.
inline constexpr std::array<std::string_view, 25> levels = {
    "Chapter 1-1", "Chapter 1-2", "Chapter 1-3", "Chapter 2-1", "Chapter 2-2", "Chapter 2-3", "Chapter 3-1",
    "Chapter 3-2", "Chapter 3-3", "Chapter 4-1", "Chapter 4-2", "Chapter 4-3", "Chapter 5-1", "Chapter 5-2",
    "Chapter 5-3", "Chapter 6-1", "Chapter 6-2", "Chapter 6-3", "Chapter 7-1", "Chapter 7-2", "Chapter 7-3",
    "Chapter 8-1", "Chapter 8-2", "Chapter 8-3", "Chapter 9"};
// Position of a level in `levels`, or -1 for a scene that is not a level.
int levelIndex(std::string_view scene);

// Per-level suffixes: the key is the level's scene name followed by one of these.
inline constexpr std::string_view unlocked = "_unlocked";
inline constexpr std::string_view soulPoints = "_soulPoints";
inline constexpr std::string_view chests = "_chests";
inline constexpr std::string_view mobsPlayerKilled = "_mobsPlayerKilled";
inline constexpr std::string_view mobs = "_mobs";
std::string perLevel(std::string_view scene, std::string_view suffix);

// One-time reward of each level's first gold-star clear, in level order. The twelfth begins with a dotless ı.
inline constexpr std::array<std::string_view, 25> chapterRewards = {
    "_theSearchRewards",        "_villainsTraitorsRewards",  "_theBossRewards",
    "_fireIceRock0Rewards",     "_fireIceRock1Rewards",      "_theHuntRewards",
    "_landOfThievesRewards",    "_gunsSwordsRewards",        "_ayeAyeCaptainRewards",
    "_intoTheForest0Rewards",   "_intoTheForest1Rewards",    "_\u0131AmHungryRewards",
    "_bloodMagicRewards",       "_gatheringDarknessRewards", "_theTreacherousOneRewards",
    "_corpseThievesRewards",    "_coldWarRewards",           "_faceOfDeathRewards",
    "_theAlliance0Rewards",     "_theAlliance1Rewards",      "_magicSteelRewards",
    "_painDespair0Rewards",     "_painDespair1Rewards",      "_noTurningBackRewards",
    "_beginningOfTheEndRewards"};
// The rewarded-advertisement flag of a level: "_Chapter 1-1 Rewarded".
std::string advertisementReward(std::string_view scene);

inline constexpr std::string_view currentLevel = "CurrentLevel";
inline constexpr std::string_view lastChapterCutSceneReward = "_lastChapterCutSceneReward";
inline constexpr std::string_view checkIntroScene = "_checkIntroScene";
inline constexpr std::string_view dailyRewardAdsCheck = "_dailyRewardAdsCheck";

inline constexpr std::string_view soulPointsTotal = "_soulPointsTotal";
inline constexpr std::string_view goldPointsTotal = "_goldPointsTotal";

inline constexpr std::string_view music = "_music";
inline constexpr std::string_view sfx = "_sfx";

// Hero upgrades. Index 0..2 of the arrays is level or attack 1..3.
inline constexpr std::array<std::string_view, 3> attackDamage = {
    "_brannokAttackDamage1", "_brannokAttackDamage2", "_brannokAttackDamage3"};
inline constexpr std::string_view adUpgradePurchased = "_brannokADUpgradePurchased";
inline constexpr std::array<std::string_view, 3> adUpgrade = {"_brannokADUpgrade1", "_brannokADUpgrade2",
                                                              "_brannokADUpgrade3"};
inline constexpr std::string_view hpUpgradePurchased = "_brannokHPUpgradePurchased";
inline constexpr std::string_view hpUpgrade = "_brannokHpUpgrade";
inline constexpr std::string_view msUpgradePurchased = "_brannokMSUpgradePurchased";
inline constexpr std::string_view msUpgrade = "_brannokMSUpgrade";
inline constexpr std::array<std::string_view, 3> slashCut = {"_brannokSlashCut1", "_brannokSlashCut2",
                                                             "_brannokSlashCut3"};
inline constexpr std::array<std::string_view, 3> stab = {"_brannokStab1", "_brannokStab2", "_brannokStab3"};
inline constexpr std::array<std::string_view, 3> swordOfStars = {
    "_brannokSwordofStars1", "_brannokSwordofStars2", "_brannokSwordofStars3"};
inline constexpr std::array<std::string_view, 2> invincible = {"_brannokInvincible1", "_brannokInvincible2"};
inline constexpr std::string_view invincibilityLength = "_brannokInvincibilityLength";
inline constexpr std::string_view stabPush = "_brannokStabPush";

} // namespace game::SaveKeys
