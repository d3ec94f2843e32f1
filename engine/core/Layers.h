#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers by name; content names layers, never numbers.
class Layers {
  public:
    static constexpr int count = 32;
    static int index(std::string_view name);   // -1 when unknown
    static const std::string& name(int layer); // "" when unnamed
    static void set(int layer, std::string name);
    static void reset(); // only "Default" at 0

  private:
    static std::array<std::string, count>& table();
};

} // namespace engine
