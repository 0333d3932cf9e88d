#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/TextLabel.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine::testing_ui {
namespace {

TextGenerationSettings Settings(int size, Vector2 extents, HorizontalWrapMode wrap = HorizontalWrapMode::Wrap) {
    TextGenerationSettings s;
    s.fontSize = size;
    s.generationExtents = extents;
    s.horizontalOverflow = wrap;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return s;
}

TEST(TextGeneratorTest, QuadsAndPreferredWidth) {
    struct Case {
        const char* text;
        int quads;
        float width;  // at size 10: half an em for narrow characters, a whole one for wide ones
    };
    const Case cases[] = {
        {"ab c\nd", 4, 20},
        {"", 0, 0},
        {"   ", 0, 15},
        {"\xE4\xB8\xAD\xE6\x96\x87"
         "a",
         3, 25},                                        // two CJK characters and a letter
        {"<b>ab</b> <color=#ff0000>c</color>", 3, 20},  // tags take no room
        {"<size=20>a</size>b", 2, 15},
        {"<x>a", 4, 20},                  // unknown tags print
        {"<size=99999999999>a", 19, 95},  // so does a size past an int
        {"<size=007>a", 1, 3.5f},         // leading zeros are digits
        {"<color=#ff00zz>a", 16, 80},     // a colour that is not one prints
        {"<colour=red>a", 13, 65},
        {"a\xE2\x80\x81"
         "b",
         3, 20},                      // the em quad is a visible wide glyph
        {"\xF0\x9F\x98\x80", 1, 10},  // emoji
    };
    for (const Case& c : cases) {
        TextGenerator g;
        g.Populate(c.text, Settings(10, {1000, 1000}));
        EXPECT_EQ(g.vertexCount(), c.quads * 6) << c.text;
        EXPECT_EQ(g.characterCountVisible(), c.quads) << c.text;
        EXPECT_FLOAT_EQ(g.GetPreferredWidth(c.text, Settings(10, {0, 0})), c.width) << c.text;
    }
}

TEST(TextGeneratorTest, ColourTagsByNameAndByThreeFourSixOrEightHexDigits) {
    const std::pair<const char*, Color32> cases[] = {
        {"<color=red>a", {255, 0, 0, 255}},
        {"<color=#0f0>a", {0, 255, 0, 255}},
        {"<color=#0f08>a", {0, 255, 0, 136}},
        {"<color=#0000ff>a", {0, 0, 255, 255}},
        {"<color=#0000ff80>a", {0, 0, 255, 128}},
        {"<color=#ff0000><color=blue></color>a", {255, 0, 0, 255}},  // a closing tag goes back one colour
    };
    for (const auto& [text, colour] : cases) {
        TextGenerator g;
        g.Populate(text, Settings(10, {1000, 1000}));
        ASSERT_EQ(g.vertexCount(), 6) << text;
        EXPECT_EQ(g.verts()[0].color, colour) << text;
    }
}

TEST(TextGeneratorTest, GreedyWrapAtSpacesAndBetweenWideCharacters) {
    TextGenerator g;
    g.Populate("aaa bbb cc", Settings(10, {25, 1000}));
    ASSERT_EQ(g.lineCount(), 3);
    EXPECT_EQ(g.lines()[1].startCharIdx, 4);
    EXPECT_EQ(g.lines()[2].startCharIdx, 8);
    // Wide characters break anywhere; indices count UTF-16 units (the emoji takes two).
    g.Populate("\xF0\x9F\x98\x80\xE4\xB8\xAD\xE6\x96\x87", Settings(10, {20, 1000}));
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[1].startCharIdx, 3);
    EXPECT_EQ(g.characterCount(), 4);
    // A word longer than the line breaks inside it.
    g.Populate("abcdefgh", Settings(10, {20, 1000}));
    EXPECT_EQ(g.lineCount(), 2);
}

TEST(TextGeneratorTest, AlignmentPlacesTheFirstQuadTopLeftFirst) {
    TextGenerator g;
    TextGenerationSettings s = Settings(10, {100, 40});
    s.pivot = Vector2(0, 0);
    s.textAnchor = TextAnchor::MiddleCenter;
    g.Populate("ab", s);
    ASSERT_EQ(g.vertexCount(), 12);
    // Line height 12, glyph box 10 centred in it; the block is centred in the 40 high rectangle.
    EXPECT_EQ(g.verts()[0].position.xy(), Vector2(45, 25));
    EXPECT_EQ(g.verts()[2].position.xy(), Vector2(50, 15));
}

TEST(TextGeneratorTest, BestFitTakesTheLargestSizeThatFits) {
    TextGenerator g;
    TextGenerationSettings s = Settings(14, {100, 30});
    s.verticalOverflow = VerticalWrapMode::Truncate;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 10;
    s.resizeTextMaxSize = 40;
    g.Populate("abcd", s);
    // One line: height 1.2 s <= 30 gives s <= 25; width 2 s <= 100 holds.
    EXPECT_EQ(g.fontSizeUsedForBestFit(), 25);
    // Truncation drops lines that do not fit.
    s.resizeTextForBestFit = false;
    s.fontSize = 20;
    g.Populate("abcdefghijklmnop", s);  // two lines of 24, only one fits in 30
    EXPECT_EQ(g.characterCountVisible(), 10);
}

TEST(TextGeneratorTest, SpacesLeftAtAWrapTakeNoRoom) {
    TextGenerator g;
    TextGenerationSettings s = Settings(10, {25, 1000});
    s.textAnchor = TextAnchor::UpperRight;
    s.pivot = Vector2(0, 0);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 5;
    s.resizeTextMaxSize = 10;
    g.Populate("aaaaa bb", s);  // "aaaaa " is 30 wide with its space, 25 without
    EXPECT_EQ(g.fontSizeUsedForBestFit(), 10);
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_FLOAT_EQ(g.verts()[0].position.x, 0);  // flush right: the trailing space does not push it left
}

class TextComponentTest : public testsupport::UiFixture {};

TEST_F(TextComponentTest, TextRebuildsItsMeshAndMeasuresItself) {
    RectTransform* rt = MakeRect("T", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {}, {100, 50});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("hello world and more!");
    EXPECT_EQ(text->Populate(), 18 * 6);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 105);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24);  // wraps into two lines of 12 at width 100
    text->SetText("hi");
    RunFrames(1);
    EXPECT_EQ(text->cachedTextGenerator().vertexCount(), 12);
}

TEST_F(TextComponentTest, LabelBandsPlaceTheFirstLineOnTheCentre) {
    RectTransform* rt = MakeRect("L", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {}, {100, 100});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->SetFontSize(10);
    label->SetText("ab");
    label->SetAlignmentOptions(TextAlignmentOptions::BaselineRight);
    const auto& v = label->vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[2].position.y, 50);   // the baseline sits on the centre line
    EXPECT_FLOAT_EQ(v[7].position.x, 100);  // right aligned
    label->SetAlignmentOptions(TextAlignmentOptions::Midline);
    EXPECT_FLOAT_EQ((label->vertices()[0].position.y + label->vertices()[2].position.y) / 2, 50);
}

}  // namespace
}  // namespace engine::testing_ui
