/*
 * Holds JsonReader to the results of Json::parse on the same texts, then tests its second form,
 * where the elements of one named root list go to a callback instead of staying in the document.
 * Handed collects those elements as dumped text, so a test can compare what was handed over with
 * what was left behind. Range errors are checked by reading a text both ways and asking for the
 * same outcome and message.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonReader.h"

using namespace engine;

namespace {

// Every document a data file can hold reads as the library's own reader makes it: same values, same key
// order, same number kinds, a repeated key in its first place with its last value.
TEST(JsonReaderTest, ReadsWhatTheLibrarysReaderReads) {
    const std::string texts[] = {
        "5",
        "-0",
        "\"a \\u00e9 \\ud83d\\ude00 \\n\"",
        "null",
        "[]",
        "{}",
        "[[], {}, [[]], {\"a\": {}}]",
        R"({"b": 1, "a": [1, -2, 3.5, 1e9, -1e-300, true, false, null, "x"]})",
        R"({"a": 1, "b": 2, "a": 3})",
        R"({"a": {"x": 1}, "a": [2], "c": {"d": 1, "d": {"e": 2}}})",
        "{" +
            [] {
                std::string s;
                // Keys run from k0 to k24 and then start again, so k0 to k14 come twice: k0 is
                // first 0 and must end as 25, still in first place. Each pair leaves a comma
                // behind it, which is why an "end" member has to follow.
                for (int i = 0; i < 40; ++i)
                    s += "\"k" + std::to_string(i % 25) + "\": " + std::to_string(i) + ", ";
                return s;
            }() +
            "\"end\": 0}",
        R"({"objects": [{"name": "A"}], "comment": "text"})",
    };
    for (const auto& text : texts) {
        std::string why;
        const auto read = JsonReader().read(text, why);
        // Stops the test here on failure, since the result is dereferenced below.
        ASSERT_TRUE(read) << text << ": " << why;
        const Json expected = Json::parse(text);
        // The text also tells 1 from 1.0, which a comparison of values can treat as equal.
        EXPECT_EQ(read->dump(), expected.dump()) << text;
        EXPECT_EQ(*read, expected) << text;
    }
}

TEST(JsonReaderTest, RefusesWhatTheLibrarysReaderRefuses) {
    for (const char* text :
         {"", "{", "[1, 2", "{\"a\" 1}", "[1] x", "{\"a\": 1,}", "[01]", "\"\\x\"", "nul"}) {
        std::string why;
        EXPECT_FALSE(JsonReader().read(text, why)) << text;
        // Whatever the fault, from a missing colon to a leading zero, the message is the same.
        EXPECT_EQ(why, "not valid JSON") << text;
    }
}

struct Handed {
    std::vector<std::string> items;
    // The callback holds `this`, so a Handed must stay where it was built: a copy's reader would
    // still append to the first one's items.
    JsonReader reader{"objects", [this](const Json& j) { items.push_back(j.dump()); }};
};

TEST(JsonReaderTest, HandsOverTheRootListAsItIsRead) {
    Handed h;
    std::string why;
    const auto doc = h.reader.read(
        R"({"comment": "x", "objects": [{"a": [1]}, 2, [3], "s"], "z": {"objects": [9]}})", why);
    ASSERT_TRUE(doc) << why;
    EXPECT_EQ(h.items, (std::vector<std::string>{R"({"a":[1]})", "2", "[3]", "\"s\""}));
    // The list leaves an empty array in its place. A member of the same name deeper down, as in
    // "z", is not handed over.
    EXPECT_EQ(doc->dump(), R"({"comment":"x","objects":[],"z":{"objects":[9]}})");
    EXPECT_FALSE(h.reader.listRepeated());
}

TEST(JsonReaderTest, ARepeatedListIsKeptWholeInItsFirstPlace) {
    Handed h;
    std::string why;
    const auto doc = h.reader.read(R"({"objects": [1, 2], "b": 0, "objects": [3]})", why);
    ASSERT_TRUE(doc) << why;
    EXPECT_TRUE(h.reader.listRepeated());
    // The first list is already delivered when the second turns up, so listRepeated() tells the
    // caller that the document's [3] replaces what it was given.
    EXPECT_EQ(h.items, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(doc->dump(), R"({"objects":[3],"b":0})");
}

// The number named is the one a walk of the whole document names, whether the list was handed over or not;
// no element holding such a number, nor any after it, is handed over.
TEST(JsonReaderTest, NumbersOutOfRangeAreNamedAsInTheWholeDocument) {
    // Some texts cover a large number with a repeated key whose last value is in range. The loop
    // doesn't say which texts must fail, just that both ways of reading agree.
    const char* texts[] = {
        R"({"objects": [{"a": 1e10}, {"b": 2e10}, {"c": 1}]})",
        R"({"objects": [{"a": 1e10, "b": [2e10, 3]}]})",
        R"({"x": 4e10, "objects": [{"a": 1e10}]})",
        R"({"objects": [{"a": 1e10}], "x": 4e10})",
        R"({"objects": [{"a": 1e10, "a": 1}, {"b": 1}]})",
        R"({"x": 5e10, "x": 1, "objects": [{"a": 1}]})",
        R"({"objects": [{"a": 1e10}], "objects": [{"b": 7e10}, {"c": 1}]})",
        R"({"objects": [{"a": 1e10}], "objects": []})",
        R"({"objects": [-3e10, 5]})",
        R"({"objects": 6e10})",
        R"([1e10, {"objects": [2e10]}])",
    };
    for (const char* text : texts) {
        std::string whole, streamed;
        const auto a = JsonReader().read(text, whole);
        Handed h;
        const auto b = h.reader.read(text, streamed);
        EXPECT_EQ(a.has_value(), b.has_value()) << text;
        EXPECT_EQ(streamed, whole) << text;
        // From here `whole` merely receives messages; its comparison is done.
        for (const auto& item : h.items)
            EXPECT_TRUE(JsonReader().read(item, whole)) << text << ": handed over " << item;
    }
    std::string why;
    EXPECT_FALSE(JsonReader().read(R"({"objects": [{"a": 1e10}, {"b": 2e10}]})", why));
    // 2e10 is named although 1e10 comes earlier in the text.
    EXPECT_EQ(why, "the number 20000000000.0 is out of range (at most 1e9 either way)");
    Handed h;
    EXPECT_FALSE(h.reader.read(R"({"objects": [{"a": 1}, {"b": 2e10}, {"c": 3}]})", why));
    // A failed read can already have delivered elements: the one before the bad number arrives,
    // the one after it doesn't.
    EXPECT_EQ(h.items, (std::vector<std::string>{R"({"a":1})"}));
}

} // namespace
