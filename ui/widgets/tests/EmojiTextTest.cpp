/*
 * Checks the chat text that turns emoji tags into pictures and equipment links into touchable
 * names, along with its outline effect and line count. SetText parses the raw string at once,
 * filling the shown text, the emoji list and the link list; the pictures and link boxes are read
 * only after a frame has run, since they rest on the laid-out vertices. Glyph positions in those
 * lists leave spaces out, and each glyph takes six vertices. The fixture supplies four known tags
 * and a maker that names the linked piece.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/OutLineEx.h"
#include "ui/widgets/tests/FakeWindows.h"

#include <gtest/gtest.h>

namespace {

using game::EmojiText;
using testsupport::MakeEquip;
using widgettest::WindowCalls;

constexpr const char* kLaser = R"({"equipType":3,"equipIndex":4,"equipLv":2})";

class EmojiTextTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        WindowCalls().Clear();
        AddWindow("UI_Equip_Popup", widgettest::FakeWindowTemplate("UI_Equip_Popup", "FakeEquipPopup"));
        StartUi();
        // A tag's place in this list is its id, so "{abcd}" is 3 and its picture is called
        // "emoji_3".
        links.chat.tags = {"{smil}", "{cry!}", "{wink}", "{abcd}"};
        // Answers for equipment type 3 only and ignores its second argument; the name set here is
        // what a link shows.
        links.model.makers[3] = [](int row, int) {
            auto e = MakeEquip(3, row);
            e->name = "Laser Gun";
            return e;
        };
        engine::GameObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("Chat", canvas->transform(), true);
        dynamic_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({600, 200});
        text = go->AddComponent<EmojiText>();
    }
    // Touches the point of the text's local space.
    void Touch(engine::Vector2 local) {
        engine::PointerEventData e;
        // A pointer event carries a screen position, so the local point goes through world space
        // first.
        e.position = engine::RectTransformUtility::WorldToScreenPoint(
            nullptr, text->transform()->TransformPoint({local.x, local.y, 0}));
        text->OnPointerClick(e);
    }
    EmojiText* text = nullptr;
};

TEST_F(EmojiTextTest, KnownTagsBecomePlaceholdersWithTheirPictureOverTheQuad) {
    // The six characters of the tag become one placeholder. Its position is 2, not 3, because the
    // space after "hi" is not counted.
    text->SetText("hi {abcd} there");
    EXPECT_EQ(text->text(), "hi \u2001 there");
    ASSERT_EQ(text->mEmojis_.size(), 1u);
    EXPECT_EQ(text->mEmojis_[0].mPosIndex_, 2);
    EXPECT_EQ(text->mEmojis_[0].mId_, 3);
    RunFrames(1);
    ASSERT_EQ(text->transform()->childCount(), 1);
    engine::Transform* picture = text->transform()->GetChild(0);
    EXPECT_EQ(picture->name(), "emoji_3");
    // Glyph 2 at six vertices each starts at vertex 12, the corner from which the picture is
    // placed.
    const engine::Vector3 corner = text->mVerts_[12].position;
    EXPECT_EQ(picture->localPosition(), engine::Vector3(corner.x + 7, corner.y + 3, 0));  // font size 14
    EXPECT_EQ(picture->gameObject()->GetComponent<engine::Image>()->sprite()->name(), "emoji_{abcd}");
}

TEST_F(EmojiTextTest, TagShapes) {
    // A tag has exactly four characters between its braces, so three or five are plain text.
    // mEmojiNum_ counts whatever has that shape, while mEmojis_ holds known tags only, which is
    // why "{zzzz}" gives 1 and an empty list.
    struct Case {
        const char* raw;
        const char* shown;
        int matches;
        std::vector<int> positions;
    } cases[] = {
        {"{abc} {abcde}", "{abc} {abcde}", 0, {}},
        {"{abcd}{abcd}", "\u2001\u2001", 2, {0, 1}},
        {"a {zzzz} b", "a {zzzz} b", 1, {}},  // unknown tag: counted, left as written
    };
    for (const Case& c : cases) {
        text->SetText(c.raw);
        EXPECT_EQ(text->text(), c.shown) << c.raw;
        EXPECT_EQ(text->mEmojiNum_, c.matches) << c.raw;
        std::vector<int> positions;
        for (const auto& e : text->mEmojis_) positions.push_back(e.mPosIndex_);
        EXPECT_EQ(positions, c.positions) << c.raw;
    }
}

TEST_F(EmojiTextTest, ALinkShowsTheNameAndItsBoxOpensTheDetailInChatMode) {
    text->SetText(std::string("look [") + kLaser + "]");
    // The second space comes in with the link; with links off the name is shown without it.
    EXPECT_EQ(text->text(), "look  [Laser Gun]");
    ASSERT_EQ(text->mHrefs_.size(), 1u);
    // "look" fills positions 0 to 3, so the link starts at 4. Its ten visible glyphs make the end
    // 14, one past the closing bracket.
    EXPECT_EQ(text->mHrefs_[0].mStartIndex_, 4);
    EXPECT_EQ(text->mHrefs_[0].mEndIndex_, 14);  // the brackets and 8 letters
    RunFrames(1);
    ASSERT_EQ(text->mHrefs_[0].mBoxesList_.size(), 1u);
    const engine::Rect box = text->mHrefs_[0].mBoxesList_[0];

    // Just left of the box, so nothing may open.
    Touch({box.x - 20, box.y + box.height / 2});
    EXPECT_TRUE(WindowCalls().lines.empty());
    Touch(box.center());
    EXPECT_EQ(WindowCalls().lines, (std::vector<std::string>{"EquipPopup Laser Gun -1 chat=true"}));
    // Type and index decide whether a piece is the same: level 9 against 2 still matches, index 5
    // against 4 does not.
    EXPECT_TRUE(text->HasRepeatEquipment(R"({"equipType":3,"equipIndex":4,"equipLv":9})"));
    EXPECT_FALSE(text->HasRepeatEquipment(R"({"equipType":3,"equipIndex":5,"equipLv":2})"));
}

TEST_F(EmojiTextTest, ALinkOverTwoLinesGetsABoxPerLine) {
    // At 7 units a glyph, 14 fit into 100, which is just "abcdef", two spaces and "[Laser". The
    // rest of the name wraps, and one box around both lines would also cover text outside the
    // link.
    dynamic_cast<engine::RectTransform*>(text->transform())->SetSizeDelta({100, 200});
    text->SetText(std::string("abcdef [") + kLaser + "]");  // "[Laser" ends the first line
    RunFrames(1);
    ASSERT_EQ(text->mHrefs_.size(), 1u);
    EXPECT_EQ(text->mHrefs_[0].mBoxesList_.size(), 2u);
}

TEST_F(EmojiTextTest, LinksOffStillShowNamesButNothingIsTouchable) {
    // Set before the text, because links are collected while it is parsed.
    text->mIsUseHref_ = false;
    text->SetText(std::string("[") + kLaser + "]");
    EXPECT_EQ(text->text(), "[Laser Gun]");
    EXPECT_TRUE(text->mHrefs_.empty());
    RunFrames(1);
    Touch({0, 0});
    EXPECT_TRUE(WindowCalls().lines.empty());
}

TEST_F(EmojiTextTest, ABadLinkStaysAsWrittenWithOneLogLine) {
    text->SetText("[not a link] [{\"equipType\":11,\"equipIndex\":0,\"equipLv\":1}]");
    EXPECT_EQ(text->text(), "[not a link] [{\"equipType\":11,\"equipIndex\":0,\"equipLv\":1}]");
    EXPECT_TRUE(text->mHrefs_.empty());
    // One line for each of the two bracketed parts.
    EXPECT_EQ(log.Count("[EquipLink] bad equipment link dropped"), 2);
}

TEST_F(EmojiTextTest, OwnBubbleAlignsByLineCount) {
    text->mIsMe_ = true;
    text->SetText("short");
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleRight);
    // Sixty letters of 7 units make 420, more than the 320 of one line although the rect is 600
    // wide, so the bubble counts as more than one line and aligns left.
    text->SetText(std::string(60, 'w'));
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
    text->mIsMe_ = false;
    // With mIsMe_ off, a new text must leave the chosen alignment alone.
    text->SetAlignment(engine::TextAnchor::UpperCenter);
    text->SetText("short");
    EXPECT_EQ(text->alignment(), engine::TextAnchor::UpperCenter);
}

TEST_F(EmojiTextTest, OutlineCoversChosenRangesAndSkipsOneEndingOnTheLastCharacter) {
    auto* outline = text->gameObject()->AddComponent<game::OutLineEx>();
    text->SetText("abc");
    EXPECT_FALSE(outline->enabled());  // a new text switches the outline off
    outline->SetEnabled(true);
    // Taken as a copy, because the rebuilds below change the text's vertices and the plain ones
    // are needed for comparison.
    const std::vector<engine::UIVertex> plain = text->vertices();
    ASSERT_EQ(plain.size(), 18u);  // no ranges: nothing added
    // Ranges include both ends, so this one covers only the last of the three characters and is
    // skipped. A new range shows up once the vertices are rebuilt, hence the dirty call after it.
    outline->AddOutlineDataByIndex(2, 2);
    text->SetVerticesDirty();
    EXPECT_EQ(text->vertices().size(), 18u);
    outline->Clear();
    outline->AddOutlineDataByIndex(0, 1);
    text->SetVerticesDirty();
    const std::vector<engine::UIVertex>& outlined = text->vertices();
    // Range 0 to 1 is two glyphs, or 12 vertices. The total is 18 + 12 + 72 = 102, so the outline
    // adds 84 to the plain text.
    ASSERT_EQ(outlined.size(), 18u + 12u + 3u * 24u);
    for (int i = 0; i < 12; ++i) {  // the glyphs of the range come last, unchanged
        EXPECT_EQ(outlined[outlined.size() - 12 + i].position, plain[static_cast<size_t>(i)].position);
        EXPECT_EQ(outlined[outlined.size() - 12 + i].color.r, plain[static_cast<size_t>(i)].color.r);
    }
    // The shifted copies come first in the list and the glyphs last, so the glyphs are painted
    // over their outline.
    const engine::Vector2 d = outline->effectDistance();
    EXPECT_EQ(outlined[0].position, plain[0].position + engine::Vector3(d.x, d.y, 0));
}

TEST_F(EmojiTextTest, LinesAreTheWidthInUnitsOf320RoundedUp) {
    // A narrow glyph is half the font size wide.
    struct Case {
        int fontSize;
        std::string text;
        int lines;
    };
    // At size 640 one "a" is 320 wide and just fills a line; at 642 it is 321 and needs two. At
    // size 320, "aaa" is 480 wide, which rounds up to two lines.
    const Case cases[] = {{640, "", 0}, {640, "a", 1}, {320, "aa", 1}, {642, "a", 2}, {320, "aaa", 2}};
    for (const Case& c : cases) {
        text->SetFontSize(c.fontSize);
        EXPECT_EQ(EmojiText::GetLinesByText(text, c.text), c.lines) << c.fontSize << " \"" << c.text << "\"";
    }
    // Without a label there is no font to measure with, and the answer is 0 lines.
    EXPECT_EQ(EmojiText::GetLinesByText(nullptr, "a"), 0);
}

}  // namespace
