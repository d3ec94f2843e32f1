/*
 * Checks how a sprite's name alone decides the shape, colour and label drawn for it when it has no
 * art, and which names may be looked up as files.
 */
#include <gtest/gtest.h>

#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteTextures.h"

using namespace engine;

TEST(PlaceholderArt, ShapeComesFromAKeywordInTheName) {
    // A keyword counts in either case and inside a longer word, as in healthorb; a name with none
    // gets the rounded rectangle.
    const std::pair<const char*, PlaceholderShape> cases[] = {
        {"Soul Orb", PlaceholderShape::Circle},          {"healthorb_small", PlaceholderShape::Circle},
        {"Orc Spikes", PlaceholderShape::Triangle},      {"Ground Tile 3", PlaceholderShape::Rect},
        {"Brannok_Idle", PlaceholderShape::RoundedRect},
    };
    for (const auto& [name, shape] : cases)
        EXPECT_EQ(PlaceholderArt::shape(name), shape) << name;
}

TEST(PlaceholderArt, ColourIsStableAndTellsNamesApart) {
    EXPECT_EQ(PlaceholderArt::colour("Brannok_Idle"), PlaceholderArt::colour("Brannok_Idle"));
    EXPECT_NE(PlaceholderArt::colour("Brannok_Idle"), PlaceholderArt::colour("Brannok_Run"));
    EXPECT_EQ(PlaceholderArt::hash("Brannok"), 0x538348cau); // FNV-1a: the same on every machine
}

// Separators become spaces, and a long label is cut to at most 18 bytes, final dot included. In
// the last example, the 14 plain bytes, one two-byte letter and the dot make 17; another letter
// would make 19.
TEST(PlaceholderArt, LabelIsShortAndNeverSplitsALetter) {
    EXPECT_EQ(PlaceholderArt::label("Brannok_Attack-1"), "Brannok Attack 1");
    const std::string longName = "Banner_of_the_Orcısh_Warlord";
    const std::string label = PlaceholderArt::label(longName);
    EXPECT_LE(label.size(), 18u);
    EXPECT_EQ(label.back(), '.');
    // Cut where the two bytes of the dotless i would have been split.
    EXPECT_EQ(PlaceholderArt::label("Sword_of_Starsıııı_x"), "Sword of Starsı.");
}

TEST(SpriteTextures, NamesThatCouldLeaveTheSpritesFolderAreNotLookedUp) {
    for (const char* bad : {"../secret", "a/b", "/etc/passwd", ".hidden", "a\\b", ""})
        EXPECT_FALSE(SpriteTextures::safeName(bad)) << bad;
    EXPECT_TRUE(SpriteTextures::safeName("Soul Orb"));
}
