#pragma once

// Build indices of the scenes the front end loads by number (content/build.json keeps this order).
namespace game::SceneIndex {
inline constexpr int mainMenu = 0;
inline constexpr int mapMenu = 1;
inline constexpr int settings = 2;
inline constexpr int store = 3;
inline constexpr int characters = 4;
inline constexpr int brannokCharacter = 5;
inline constexpr int pelethornCharacter = 6;
inline constexpr int anorielCharacter = 7;
inline constexpr int firstIntroScene = 8;
inline constexpr int credits = 37;
} // namespace game::SceneIndex
