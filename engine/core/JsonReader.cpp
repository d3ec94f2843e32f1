#include "engine/core/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/DataLimits.h"

namespace engine {

namespace {

// Measured on the text before parsing: a deep enough document overflows the stack of anything that walks it.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DataLimits::kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool inRange(const Json& number) {
    return std::fabs(number.get<double>()) <= DataLimits::kMaxMagnitude;
}

// The first number out of range, walked without recursion; `stand`, when met, stands for the subtree it
// replaces and the number `found` there (if any) is the one the walk would have met first in it.
const Json* firstOutOfRange(const Json& root, const Json* stand = nullptr, const Json* found = nullptr) {
    std::vector<const Json*> todo{&root};
    while (!todo.empty()) {
        const Json* j = todo.back();
        todo.pop_back();
        if (j == stand) {
            if (found) return found;
        } else if (j->is_number()) {
            if (!inRange(*j)) return j;
        } else if (j->is_structured()) {
            for (const auto& child : *j)
                todo.push_back(&child);
        }
    }
    return nullptr;
}

} // namespace

JsonReader::JsonReader(std::string listKey, Item onItem)
    : listKey_(std::move(listKey)), onItem_(std::move(onItem)) {}

std::optional<Json> JsonReader::read(std::string_view text, std::string& why) {
    if (nestsTooDeep(text)) {
        why = "nested deeper than " + std::to_string(DataLimits::kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (!Json::sax_parse(text.data(), text.data() + text.size(), this)) {
        why = "not valid JSON";
        return std::nullopt;
    }
    if (bigNumbers_ > 0) {
        const Json* list = listOutOfRange_ && !listRepeated_ ? &root_[listKey_] : nullptr;
        const Json* found = listRepeated_ ? nullptr : (listOutOfRange_ ? &*listOutOfRange_ : nullptr);
        if (const Json* n = firstOutOfRange(root_, list, found)) {
            why = "the number " + shortDump(*n) + " is out of range (at most 1e9 either way)";
            return std::nullopt;
        }
    }
    return std::move(root_);
}

bool JsonReader::number(Json v) {
    if (!inRange(v)) ++bigNumbers_;
    return put(std::move(v));
}

bool JsonReader::put(Json v) {
    if (frames_.empty()) {
        root_ = std::move(v);
    } else if (frames_.back().streamed) {
        handOver(v);
    } else if (frames_.back().object) {
        values_.back().value = std::move(v);
    } else {
        values_.push_back({{}, std::move(v)});
    }
    return true;
}

// The element is dropped once built; one with a number out of range (or after one) is only remembered.
void JsonReader::handOver(const Json& item) {
    const bool clean = bigNumbers_ == bigAtLastItem_ || !firstOutOfRange(item);
    bigAtLastItem_ = bigNumbers_;
    if (!clean)
        listOutOfRange_ = *firstOutOfRange(item);
    else if (!listOutOfRange_)
        onItem_(item);
}

bool JsonReader::start_object(std::size_t) {
    nextIsList_ = false;
    frames_.push_back({values_.size(), true, false});
    return true;
}

bool JsonReader::key(std::string& k) {
    if (onItem_ && frames_.size() == 1 && k == listKey_) {
        // A repeated key keeps its first place and takes the later value, so the later list is the one kept.
        listRepeated_ = listSeen_;
        listSeen_ = true;
        nextIsList_ = !listRepeated_;
        if (listRepeated_) listOutOfRange_.reset();
    } else {
        nextIsList_ = false;
    }
    values_.push_back({k, Json()});
    return true;
}

bool JsonReader::end_object() {
    const size_t first = frames_.back().first;
    frames_.pop_back();
    Json o(Json::value_t::object);
    auto& members = o.get_ref<Json::object_t&>();
    members.reserve(values_.size() - first);
    // A key given twice keeps its first place and its last value.
    constexpr size_t kFewKeys = 16; // below this a scan beats a table
    const bool many = values_.size() - first > kFewKeys;
    std::unordered_map<std::string_view, size_t> index;
    for (size_t i = first; i < values_.size(); ++i) {
        Member& m = values_[i];
        size_t at = members.size();
        if (many) {
            if (auto it = index.find(m.key); it != index.end()) at = it->second;
        } else {
            at = static_cast<size_t>(std::find_if(members.begin(), members.end(),
                                                  [&](const auto& kv) { return kv.first == m.key; }) -
                                     members.begin());
        }
        if (at < members.size()) {
            (members.begin() + static_cast<std::ptrdiff_t>(at))->second = std::move(m.value);
            continue;
        }
        members.emplace_back(std::move(m.key), std::move(m.value));
        if (many) index.emplace(members.back().first, at); // reserved: the keys stay where they are
    }
    values_.resize(first);
    return put(std::move(o));
}

bool JsonReader::start_array(std::size_t) {
    const bool streamed = nextIsList_ && frames_.size() == 1;
    nextIsList_ = false;
    frames_.push_back({values_.size(), false, streamed});
    if (streamed) bigAtLastItem_ = bigNumbers_;
    return true;
}

bool JsonReader::end_array() {
    const size_t first = frames_.back().first;
    frames_.pop_back();
    Json a(Json::value_t::array);
    auto& items = a.get_ref<Json::array_t&>();
    items.reserve(values_.size() - first);
    for (size_t i = first; i < values_.size(); ++i)
        items.push_back(std::move(values_[i].value));
    values_.resize(first);
    return put(std::move(a));
}

} // namespace engine
