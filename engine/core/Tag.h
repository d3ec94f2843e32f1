#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An object's tag: a string that counts every change, so tag lookups can keep an index and know when it
// is stale without searching every object on each call.
class Tag {
  public:
    Tag(std::string value = {}) : value_(std::move(value)) {}
    Tag(const char* value) : value_(value) {}
    Tag& operator=(std::string value) {
        value_ = std::move(value);
        ++changes_;
        return *this;
    }
    Tag& operator=(const char* value) { return *this = std::string(value); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    bool operator==(std::string_view other) const { return value_ == other; }

    // Tag writes so far, of every object.
    static uint64_t changes() { return changes_; }

  private:
    std::string value_;
    static inline uint64_t changes_ = 0;
};

} // namespace engine
