#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// The game's view of the persistent store: typed reads with defaults, writes that are durable on return.
// Without a running store (a bare test engine) reads give the default and writes do nothing.
struct Saves {
    static bool hasKey(std::string_view key);
    static bool getBool(std::string_view key, bool def = false);
    static int getInt(std::string_view key, int def = 0);
    static float getFloat(std::string_view key, float def = 0);
    static std::string getString(std::string_view key, std::string def = "");
    static engine::Vec2 getVec2(std::string_view key, engine::Vec2 def = {});
    static void setBool(std::string_view key, bool v);
    static void setInt(std::string_view key, int v);
    static void setFloat(std::string_view key, float v);
    static void setString(std::string_view key, std::string_view v);
    // total += n, saturating at the int range (a tampered store must not wrap a total around).
    static void addToInt(std::string_view key, long long n);
    // Writes that belong together (a payment and its flag) land together or not at all.
    static void transaction(const std::function<void()>& fn);
    // False, with a notice to the player, when writes cannot reach the save file: a purchase then does not
    // happen rather than seem to succeed and be lost.
    static bool canSave();
};

} // namespace game
