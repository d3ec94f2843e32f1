/*
 * Writes values of the five types into stores and reads them back, from the open store and, where
 * the file matters, from a second opening of it. A shared table of typed cases feeds a setter
 * helper and a checking helper, which both choose their call by the index of the value's variant.
 * Other tests cover defaults, replaced types, key bytes, nested transactions, entry order and
 * refused NaNs. The last fixture changes environment variables to check the choice of data
 * directory, and puts them back afterwards.
 */
#include "engine/store/Store.h"

#include "StoreTestDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using engine::Store;
using engine::StoreType;
using engine::StoreValue;
using engine::Vec2;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The cast relies on StoreValue listing its alternatives in the order of the StoreType values. If
// the two orders drifted apart, std::get would throw here instead of storing a value under the
// wrong type.
void setValue(Store& store, const std::string& key, const StoreValue& value) {
    switch (static_cast<StoreType>(value.index())) {
    case StoreType::Bool:
        store.setBool(key, std::get<bool>(value));
        break;
    case StoreType::Int:
        store.setInt(key, std::get<int>(value));
        break;
    case StoreType::Float:
        store.setFloat(key, std::get<float>(value));
        break;
    case StoreType::String:
        store.setString(key, std::get<std::string>(value));
        break;
    case StoreType::Vec2:
        store.setVec2(key, std::get<Vec2>(value));
        break;
    }
}

// Floats compared bit for bit, so -0 and the last digit count.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Each getter is given a default unlike the expected value, so a getter that merely falls back to
// its default fails the check. For a bool that is the opposite value; for numbers it is -99. A
// wrong or missing type ends the helper at once.
void expectStored(const Store& store, const std::string& key, const StoreValue& value) {
    ASSERT_EQ(store.typeOf(key), static_cast<StoreType>(value.index())) << key;
    switch (static_cast<StoreType>(value.index())) {
    case StoreType::Bool:
        EXPECT_EQ(store.getBool(key, !std::get<bool>(value)), std::get<bool>(value));
        break;
    case StoreType::Int:
        EXPECT_EQ(store.getInt(key, -99), std::get<int>(value)) << key;
        break;
    case StoreType::Float:
        EXPECT_TRUE(sameBits(store.getFloat(key, -99), std::get<float>(value)))
            << key << ": " << store.getFloat(key, -99);
        break;
    case StoreType::String:
        EXPECT_EQ(store.getString(key, "default"), std::get<std::string>(value));
        break;
    case StoreType::Vec2: {
        const Vec2 got = store.getVec2(key, {-99, -99}), want = std::get<Vec2>(value);
        EXPECT_TRUE(sameBits(got.x, want.x) && sameBits(got.y, want.y))
            << key << ": " << got.x << "," << got.y;
        break;
    }
    }
}

struct TypedCase {
    std::string key;
    StoreValue value;
};

// The list is built on the first call and shared after that. Its keys must be unique, because the
// reopened store's entry count is compared with its size.
const std::vector<TypedCase>& typedCases() {
    static const std::vector<TypedCase> cases = {
        {"_music", false},
        {"_sfx", true},
        {"_soulPointsTotal", 1234},
        {"intMin", INT_MIN},
        {"intMax", INT_MAX},
        {"_brannokMSUpgrade", 6.3f},
        {"floatTenth", 0.1f},
        {"floatNegativeZero", -0.0f},
        {"floatDenormal", std::numeric_limits<float>::denorm_min()},
        {"floatMax", FLT_MAX},
        {"floatWhole", 16777216.0f},
        {"floatInf", -kInf},
        {"CurrentLevel", std::string("Chapter 1-1")},
        {"emptyString", std::string()},
        {"utf8String", std::string("Sword of Stars \xC4\xB1 \xE2\x98\x85")},
        {"quoteString", std::string("it's \"quoted\"\n")},
        {"_brannokStabPush", Vec2{6.3f, -0.1f}},
        {"vecZero", Vec2{-0.0f, 0.0f}},
        {"vecExtremes", Vec2{FLT_MAX, std::numeric_limits<float>::denorm_min()}},
        {"vecInf", Vec2{kInf, -kInf}},
    };
    return cases;
}

TEST(Store, EveryTypeRoundTripsExactlyAcrossReopen) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    {
        auto store = Store::open(path);
        ASSERT_TRUE(store);
        // All values are written before the first is read back, so a set that disturbed another
        // key would show up.
        for (const auto& c : typedCases())
            setValue(*store, c.key, c.value);
        EXPECT_EQ(store->lastError(), "");
        for (const auto& c : typedCases())
            expectStored(*store, c.key, c.value);
    }
    // Leaving the scope above has released the first store, so the values checked from here on
    // come from the file.
    std::string report = "unset";
    auto reopened = Store::open(path, &report);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(report, "");
    EXPECT_EQ(reopened->entries().size(), typedCases().size());
    for (const auto& c : typedCases())
        expectStored(*reopened, c.key, c.value);
}

// Every getter on every kind of key: only the matching type reads the value, everything else the default.
TEST(Store, MissingAndMistypedKeysGiveTheDefault) {
    auto store = Store::openInMemory();
    store->setBool("bool", true);
    store->setInt("int", 1);
    store->setFloat("float", 1.0f);
    store->setString("string", "1");
    store->setVec2("vec2", {1, 1});

    const std::vector<std::pair<std::string, std::optional<StoreType>>> keys = {
        {"missing", std::nullopt},   {"bool", StoreType::Bool},     {"int", StoreType::Int},
        {"float", StoreType::Float}, {"string", StoreType::String}, {"vec2", StoreType::Vec2},
    };
    // No getter converts between types. For the key "int", getInt gives 1, while getFloat gives
    // 7.5 and not 1.0, and getString gives "def" and not "1".
    for (const auto& [key, type] : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->has(key), type.has_value());
        EXPECT_EQ(store->typeOf(key), type);
        // The stored bool is true and the default false, so the result is true for the bool key
        // alone.
        EXPECT_EQ(store->getBool(key, false), type == StoreType::Bool);
        EXPECT_EQ(store->getInt(key, 7), type == StoreType::Int ? 1 : 7);
        EXPECT_EQ(store->getFloat(key, 7.5f), type == StoreType::Float ? 1.0f : 7.5f);
        EXPECT_EQ(store->getString(key, "def"), type == StoreType::String ? "1" : "def");
        EXPECT_EQ(store->getVec2(key, {7, 8}), (type == StoreType::Vec2 ? Vec2{1, 1} : Vec2{7, 8}));
    }
    EXPECT_EQ(store->getInt("missing"), 0); // the currency totals' read
}

TEST(Store, SetReplacesValueAndType) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    {
        auto store = Store::open(path);
        store->setInt("_mobs", 3);
        store->setFloat("_mobs", 2.5f);
        EXPECT_EQ(store->typeOf("_mobs"), StoreType::Float);
        // The key now holds the float 2.5, which is not cut down to 2 for the int getter.
        EXPECT_EQ(store->getInt("_mobs", -1), -1);
        store->setString("_mobs", "none");
    }
    auto store = Store::open(path);
    EXPECT_EQ(store->typeOf("_mobs"), StoreType::String);
    EXPECT_EQ(store->getString("_mobs"), "none");
    EXPECT_EQ(store->getFloat("_mobs", -1), -1);
    // A change of type replaces the row; it does not add a second one under the same key.
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST(Store, DotlessIKeyKeepsItsBytesAndStaysDistinct) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    // The literal is split because a hex escape takes in all hex digits that follow: joined up,
    // \xB1 would also swallow the A of "Am".
    const std::string dotless = "_\xC4\xB1"
                                "AmHungryRewards"; // U+0131
    {
        auto store = Store::open(path);
        store->setBool(dotless, true);
        store->setInt("_iAmHungryRewards", 5);
    }
    auto store = Store::open(path);
    EXPECT_TRUE(store->getBool(dotless));
    EXPECT_EQ(store->getInt("_iAmHungryRewards"), 5);
    // Keys are compared without case folding, so neither of the two stored keys answers to a
    // capital I.
    EXPECT_FALSE(store->has("_IAmHungryRewards"));
    const auto entries = store->entries();
    ASSERT_EQ(entries.size(), 2u);
    // After the shared underscore, i is 0x69 and the dotless letter begins with 0xC4, so the plain
    // key sorts first.
    EXPECT_EQ(entries[0].key, "_iAmHungryRewards");
    EXPECT_EQ(entries[1].key, dotless);
}

TEST(Store, SqlInKeysAndValuesIsJustText) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    // Pasted into a statement, the quote would end the text and the rest would run as SQL. The
    // separate gold entry would then be gone after reopening.
    const std::string key = "a'; DROP TABLE kv; --";
    const std::string value = "x'); DELETE FROM kv; --";
    {
        auto store = Store::open(path);
        store->setInt("_goldPointsTotal", 15);
        store->setString(key, value);
        EXPECT_EQ(store->lastError(), "");
    }
    auto store = Store::open(path);
    EXPECT_EQ(store->getString(key), value);
    EXPECT_EQ(store->getInt("_goldPointsTotal"), 15);
}

TEST(Store, TransactionCommitsOnceAtTheOuterEnd) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    auto store = Store::open(path);
    // Each call opens the file through a second store, so it sees only what has been committed and
    // nothing of the first store's cache.
    const auto onDisk = [&](const char* key) { return Store::open(path)->has(key); };

    store->transaction([&] {
        store->setInt("_soulPointsTotal", store->getInt("_soulPointsTotal") + 50);
        // Ending a nested transaction must not commit, or the flag could reach the disk without
        // the points that belong with it.
        store->transaction([&] { store->setBool("_theSearchRewards", true); });
        EXPECT_TRUE(store->getBool("_theSearchRewards")); // the cache sees it at once
        EXPECT_FALSE(onDisk("_theSearchRewards"));        // the inner end committed nothing
        EXPECT_FALSE(onDisk("_soulPointsTotal"));
    });
    EXPECT_TRUE(onDisk("_theSearchRewards"));
    EXPECT_TRUE(onDisk("_soulPointsTotal"));
    EXPECT_EQ(Store::open(path)->getInt("_soulPointsTotal"), 50);
}

TEST(Store, EntriesAreInBytewiseKeyOrderWithTheirText) {
    auto store = Store::openInMemory();
    // The keys go in out of order. By their first bytes they sort as B 0x42, _ 0x5F, a 0x61, b
    // 0x62 and 0xC4, so capitals come before the underscore and small letters after it.
    store->setString("\xC4\xB1", "dotless");
    store->setBool("b", true);
    // The text of this entry must be the short "6.3", although the nearest float is not exactly
    // 6.3.
    store->setFloat("a", 6.3f);
    store->setVec2("_a", {1.5f, -2});
    store->setInt("B", -3);

    const auto entries = store->entries();
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& e : entries)
        got.emplace_back(e.key, e.text);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"B", "-3"}, {"_a", "1.5,-2"}, {"a", "6.3"}, {"b", "true"}, {"\xC4\xB1", "dotless"}};
    EXPECT_EQ(got, want);
    // An entry also carries its value in a field that depends on its type: i, v, f, b or s.
    EXPECT_EQ(entries[0].type, StoreType::Int);
    EXPECT_EQ(entries[0].i, -3);
    EXPECT_EQ(entries[1].v, (Vec2{1.5f, -2}));
    EXPECT_EQ(entries[2].f, 6.3f);
    EXPECT_TRUE(entries[3].b);
    EXPECT_EQ(entries[4].s, "dotless");
}

// SQLite would read a NaN back as NULL; refusing it keeps the old value instead of a broken row.
TEST(Store, NaNIsRefusedAndTheOldValueKept) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    auto store = Store::open(path);
    store->setFloat("_brannokInvincibilityLength", 15);
    store->setFloat("_brannokInvincibilityLength", std::nanf(""));
    EXPECT_NE(store->lastError(), "");
    // One NaN component is enough to refuse the whole vector. This key had no earlier value, so it
    // stays missing.
    store->setVec2("_brannokStabPush", {1, std::nanf("")});
    EXPECT_FALSE(store->has("_brannokStabPush"));
    EXPECT_EQ(store->getFloat("_brannokInvincibilityLength"), 15);
    // A second opening shows that the file, too, still holds 15 and not only the cache.
    EXPECT_EQ(Store::open(path)->getFloat("_brannokInvincibilityLength"), 15);
}

TEST(Store, InMemoryStoreNeedsNoFile) {
    auto store = Store::openInMemory();
    ASSERT_TRUE(store);
    store->transaction([&] { store->setInt("_goldPointsTotal", 5); });
    EXPECT_EQ(store->getInt("_goldPointsTotal"), 5);
    EXPECT_EQ(store->lastError(), "");
    // With no file behind it, the store still counts its writes as done and keeps none waiting.
    EXPECT_EQ(store->unsavedCount(), 0u);
}

// Saves and restores the variables that choose the data directory.
class StoreDirectoryEnv : public ::testing::Test {
  protected:
    static constexpr const char* kNames[] = {"BRANNOK_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // A variable that is not set is kept as nullopt, apart from one that is set but empty. The
    // text is copied, because a later setenv may invalidate the pointer from getenv.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        // The saved values were pushed in the order of kNames, so the same index finds the
        // matching name.
        for (std::size_t i = 0; i < saved_.size(); ++i)
            put(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    // A null value removes the variable, which is not the same as setting it to an empty text.
    static void put(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(StoreDirectoryEnv, DataDirThenXdgThenHome) {
    struct Case {
        const char *data, *xdg, *home; // nullptr: unset
        std::string want;
    };
    // The first usable variable wins. The data directory is taken as it stands, while the other
    // two get a subfolder added. An empty variable counts as unset, a relative XDG path is passed
    // over, and "/xdg/" does not lead to a double slash. With nothing set the result is empty.
    const Case cases[] = {
        {"/run/test-store", "/xdg", "/home/p", "/run/test-store"},
        {nullptr, "/xdg", "/home/p", "/xdg/brannok"},
        {"", "/xdg/", "/home/p", "/xdg/brannok"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/brannok"},
        {nullptr, "", "/home/p", "/home/p/.local/share/brannok"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/brannok"},
        {nullptr, nullptr, nullptr, ""},
    };
    // Each round sets or removes all three variables, so nothing is carried over from the case
    // before.
    for (const Case& c : cases) {
        put("BRANNOK_DATA_DIR", c.data);
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(Store::defaultDirectory(), c.want)
            << (c.data ? c.data : "-") << " " << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
    EXPECT_EQ(Store::fileName(), "store.db");
}

} // namespace
