/*
 * Checks that localised labels pass the right text and alignment to their text component. The
 * fixture builds one narrow label on a game object, and the tests assign keys, switch to Arabic
 * and read the component back. The rich-text alignment mapping is a static function, so it is
 * tested without an object.
 */
#include "framework/TextExtensions.h"
#include "framework/localisation/Localizer.h"
#include "framework/localisation/LocalizerRichTextLabel.h"
#include "framework/localisation/LocalizerUITextGUI.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::GameObject;

class LocalizerLabelTest : public testsupport::FrameworkTest {
protected:
    void SetUp() override {
        testsupport::FrameworkTest::SetUp();
        GameObject* go = GameObject::Create("Label", nullptr, true);
        // Width 20 with font size 10 leaves room for 20 × 1.85 / 10 − 1 = 2.7 characters, which
        // forces early wrapping.
        go->GetComponent<engine::RectTransform>()->SetSizeDelta({20, 30});
        text = go->AddComponent<engine::Text>();
        text->SetFontSize(10);
        label = go->AddComponent<LocalizerUITextGUI>();
    }
    engine::Text* text = nullptr;
    LocalizerUITextGUI* label = nullptr;
};

TEST_F(LocalizerLabelTest, ShowsTheKeyTextWithLineBreaks) {
    label->SetLocalizerTextID("Text_OK");
    EXPECT_EQ(text->text(), "OK");
    EXPECT_EQ(label->GetLocalizeredText(), "OK");

    label->SetLocalizerTextID("no_such_key");
    EXPECT_EQ(text->text(), "OK");  // a missing key keeps the current text
    // An empty label is the one case in which a missing key is shown itself.
    text->SetText("");
    label->SetLocalizerTextID("no_such_key");
    EXPECT_EQ(text->text(), "no_such_key");

    CsvTable table;
    Localizer::LoadData("KEY,English\ntag,a</n>b\n", table);
    EXPECT_EQ((*table.Find("tag"))[0], "a</n>b");  // only labels turn "</n>" into a break
}

TEST_F(LocalizerLabelTest, RightToLeftReflowAndAlignment) {
    // The language has to change before the key is assigned, because the label does not listen for
    // language changes.
    Localizer::Language("AR");
    label->SetLocalizerTextID("Text_Loading");
    EXPECT_NE(text->text().find('\n'), std::string::npos);  // 20 px at size 10: a few characters a line
    label->SetWrap(false);
    // Assigning the same key again is not skipped, so the text is looked up anew and this time set
    // without the re-flow.
    label->SetLocalizerTextID("Text_Loading");
    EXPECT_EQ(text->text(), "جار التحميل، يرجى الانتظار…");

    text->SetAlignment(engine::TextAnchor::LowerCenter);
    // The setter acts on a change from false to true while the language is AR, so the starting
    // alignment must be in place first.
    label->SetAR_force_align_right(true);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::LowerRight);

    VornEngineTextExtention::SetText(text, "aa bb");
    EXPECT_EQ(text->text(), "aa \nbb");
}

TEST(LocalizerRichTextLabelTest, RightAlignmentKeepsTheBand) {
    using A = engine::TextAlignmentOptions;
    struct Case {
        A from;
        A to;
    };
    // The pairs cover six bands with various horizontal parts; the last value has a bit outside
    // them and must fall back to the middle right.
    for (const Case& c :
         {Case{A::TopLeft, A::TopRight}, Case{A::Center, A::Right}, Case{A::BottomJustified, A::BottomRight},
          Case{A::Baseline, A::BaselineRight}, Case{A::MidlineLeft, A::MidlineRight}, Case{A::Capline, A::CaplineRight},
          Case{static_cast<A>(0x4000 | 0x01), A::Right}})
        EXPECT_EQ(LocalizerRichTextLabel::RightOf(c.from), c.to) << static_cast<int>(c.from);
}

}  // namespace
}  // namespace game
