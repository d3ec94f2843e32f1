#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// Reads the text of a data file into the same Json the library's own reader makes, with each object and
// list allocated once at its final size instead of grown an element at a time.
//
// Given a list key, it also hands each element of the root object's list of that name to `onItem` as soon
// as the element is read, and keeps only an empty list in its place: a scene is built while its file is
// read, so no document holding every object is ever kept (at thousands of objects the whole document no
// longer fits the cache, and building, checking and freeing it cost more per object than in a small scene).
// Elements are handed over only while every number read so far is within range; an element is never seen
// with a number that the read will refuse.
class JsonReader {
  public:
    using Item = std::function<void(const Json&)>;
    JsonReader() = default;
    JsonReader(std::string listKey, Item onItem);

    // parseDataJson's checks and reasons; nullopt with the reason on a fault.
    std::optional<Json> read(std::string_view text, std::string& why);
    // The root named the list twice: the document holds the later list in full, and the elements handed
    // over were the earlier one's.
    bool listRepeated() const { return listRepeated_; }

    // ---- called by the library's parser ----
    bool null() { return put(Json(nullptr)); }
    bool boolean(bool v) { return put(Json(v)); }
    bool number_integer(std::int64_t v) { return number(Json(v)); }
    bool number_unsigned(std::uint64_t v) { return number(Json(v)); }
    bool number_float(double v, const std::string&) { return number(Json(v)); }
    bool string(std::string& v) { return put(Json(v)); }
    bool binary(Json::binary_t& v) { return put(Json(std::move(v))); }
    bool start_object(std::size_t);
    bool key(std::string& k);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

  private:
    struct Member {
        std::string key; // empty in a list
        Json value;
    };
    struct Frame {
        size_t first; // its members' start in values_
        bool object;
        bool streamed; // the root's list, handed over element by element
    };
    bool number(Json v);
    bool put(Json v);
    void handOver(const Json& item);
    const Json* outOfRange(const Json& root) const;

    std::string listKey_;
    Item onItem_;
    Json root_;
    std::vector<Frame> frames_;
    std::vector<Member> values_;
    bool nextIsList_ = false; // the root's key just read is the list key
    bool listSeen_ = false, listRepeated_ = false;
    uint64_t bigNumbers_ = 0, bigAtLastItem_ = 0; // numbers read out of range, all and before this element
    std::optional<Json> listOutOfRange_;          // the one a walk of the handed-over list would find first
};

} // namespace engine
