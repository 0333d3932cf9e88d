/*
 * Checks toast windows and DialogLoader against resources written by the fixture. SetUp puts a
 * localization table, the packaged toast windows and a three-line JSON dialogue in place, starts
 * the UI and builds three slots. The dialogue is parsed into TestDialogAsset, which hands its
 * lines to the loader through IDialogAsset. A loader is opened by path, given its controls, and
 * stepped with Show until that returns false.
 */
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf16.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/WidgetTest.h"
#include "ui/links/IDialogAsset.h"
#include "ui/widgets/DialogLoader.h"
#include "ui/widgets/UI_Tips_Common.h"
#include "ui/widgets/UI_Tips_Common_MoveUp.h"

#include <gtest/gtest.h>

namespace dialogtest {

// A dialogue asset as the scenery subsystem's type would read: lines in the packaged JSON form.
struct TestClip {
    int mDialogPos_ = 0;
    std::string mName_;
    engine::Ref<engine::GameObject> mShowPrefab_;
    std::string mShowPrefabAddData_;
    std::string mContent_;
    static void Reflect(engine::TypeBuilder<TestClip>& t) {
        t.Field("mDialogPos_", &TestClip::mDialogPos_);
        t.Field("mName_", &TestClip::mName_);
        t.Field("mShowPrefab_", &TestClip::mShowPrefab_);
        t.Field("mShowPrefabAddData_", &TestClip::mShowPrefabAddData_);
        t.Field("mContent_", &TestClip::mContent_);
    }
};

// Deriving from both bases lets one object be loaded as a data asset and read as a dialogue.
// mDialogs builds its views anew on each call, in line order, and the braces fill DialogClipView
// by position, so the order of that type's fields matters here.
class TestDialogAsset : public engine::DataAsset, public game::IDialogAsset {
public:
    std::vector<TestClip> lines;
    std::vector<game::DialogClipView> mDialogs() const override {
        std::vector<game::DialogClipView> out;
        for (const TestClip& c : lines)
            out.push_back({c.mDialogPos_, c.mName_, c.mShowPrefab_, c.mShowPrefabAddData_, c.mContent_});
        return out;
    }
    static void Reflect(engine::TypeBuilder<TestDialogAsset>& t) { t.Field("lines", &TestDialogAsset::lines); }
};

}  // namespace dialogtest

// The $type entry in kDialog names this type without its namespace, and loading that JSON depends
// on the registration.
ENGINE_REGISTER_TYPE(dialogtest::TestDialogAsset)

namespace {

using game::DialogLoader;

// mDialogPos_ picks the slot for a line. The first two lines name the same picture, which lets a
// test see its instance being reused. Who_Pilot and Line_One have entries in the table below; the
// other names and texts have none.
constexpr const char* kDialog = R"({"$type": "TestDialogAsset", "lines": [
  {"mDialogPos_": 0, "mName_": "Who_Pilot", "mContent_": "Line_One", "mShowPrefab_": {"$asset": "Pics/Face"}},
  {"mDialogPos_": 1, "mName_": "Boss", "mContent_": "ABCDEFGHIJ", "mShowPrefab_": {"$asset": "Pics/Face"},
   "mShowPrefabAddData_": "talk"},
  {"mDialogPos_": 2, "mName_": "Narrator", "mContent_": "The end"}]})";
constexpr const char* kLocalization = "KEY,English\nWho_Pilot,Pilot\nLine_One,We are in\nTip_Saved,Saved!\n";

class ToastsAndDialogTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        res.Write("Localization.csv", kLocalization);
        CopyPackaged("VELKData/GameActions");
        AddPackagedWindow("UI_Tips_Common", "UI/Windows/UI_Tips_Common");
        AddPackagedWindow("UI_Tips_Common_MoveUp", "UI/Windows/UI_Tips_Common_MoveUp");
        res.Write("DialogMsg/0_0.json", kDialog);
        res.Write("Pics/Face.json", R"({"name": "Face", "rect": {}})");
        StartUi();
        for (int s = 0; s < 3; ++s) {
            engine::GameObject* root = Make("Slot" + std::to_string(s));
            auto* text = engine::GameObject::Create("Text", root->transform(), true)->AddComponent<engine::Text>();
            // The 300 x 100 box enters the font sizes of 40 and 27 that the tests expect, so they
            // change with it.
            dynamic_cast<engine::RectTransform*>(text->transform())->SetSizeDelta({300, 100});
            auto* name = engine::GameObject::Create("Name", root->transform(), true)->AddComponent<engine::Text>();
            engine::GameObject* holder = engine::GameObject::Create("Holder", root->transform());
            slots[s] = {root, text, name, holder};
        }
        // The portrait sits in slot 1 because the line for that slot asks for the talk animation
        // through mShowPrefabAddData_.
        portrait =
            engine::GameObject::Create("Portrait", slots[1].root->transform())->AddComponent<engine::SkeletonGraphic>();
        auto* skeleton = engine::DataAsset::CreateInstance<engine::SkeletonDataAsset>();
        skeleton->animations = {{"idle", 1.0f}, {"talk", 2.0f}};
        portrait->skeletonDataAsset = skeleton;
    }
    DialogLoader::SlotControls slots[3];
    engine::SkeletonGraphic* portrait = nullptr;
};

// Nothing here closes the toasts: each is still up after 1 second and gone by 2.5. The cast limits
// the text checks to UI_Tips_Common, where a key in the table is translated and a text without an
// entry is shown as given.
TEST_F(ToastsAndDialogTest, AToastShowsItsTextAndItsEnterActionsTakeItAway) {
    for (const char* window : {"UI_Tips_Common", "UI_Tips_Common_MoveUp"}) {
        auto* toast = ui->CreateAndAddWindowByName<game::UI_WindowBase>(window, "TopMost",
                                                                        game::UI_Manager::UIAddType::eSuperposition);
        ASSERT_NE(toast, nullptr) << window;
        if (auto* tip = dynamic_cast<game::UI_Tips_Common*>(toast)) {
            tip->SetTipsText("Tip_Saved");
            EXPECT_EQ(tip->Text_TMP_Tips->text(), "Saved!");
            tip->SetTipsText("not a key");
            EXPECT_EQ(tip->Text_TMP_Tips->text(), "not a key");
        }
        RunSeconds(1);
        EXPECT_NE(ui->GetWindow<engine::GameObject>(window, "TopMost"), nullptr) << window;
        RunSeconds(1.5);
        EXPECT_EQ(ui->GetWindow<engine::GameObject>(window, "TopMost"), nullptr) << window;
    }
}

// The result is one below the size that fits. For 60 letters in 300 x 100, size 21 takes 14 a
// line, so 5 lines and a height of 105, which is too much; size 20 takes 15 a line, so 4 lines and
// 80, and 19 is returned.
TEST_F(ToastsAndDialogTest, FontFitForLinesWithoutSpaces) {
    struct Case {
        int characters;
        float width, height;
        int size;
    } cases[] = {
        {60, 300, 100, 19},   // 4 lines of 15 first fit at 20
        {30, 300, 100, 27},   // fits at 28 at once
        {5000, 300, 100, 1},  // never fits: the smallest size, no division by zero
        {10, 0, 100, 14},     // a box without area
        {10, 300, 0, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogLoader::FitSizeWithoutSpaces(c.characters, c.width, c.height, 1), c.size) << c.characters;
}

// Passing -1 moves on to the next line. A slot's root is switched on for its own line and off
// again for the next one. The third line still returns true; the end shows on the call after it,
// and further calls keep returning false.
TEST_F(ToastsAndDialogTest, LinesPlayInTheirSlotsUntilTheEnd) {
    DialogLoader loader("DialogMsg/0_0");
    loader.SetControl(0.5f, slots[0], slots[1], slots[2]);
    for (const auto& s : slots) EXPECT_FALSE(s.root->activeSelf());

    ASSERT_TRUE(loader.Show(-1, false));
    EXPECT_TRUE(slots[0].root->activeSelf());
    EXPECT_EQ(slots[0].name->text(), "Pilot");
    EXPECT_EQ(slots[0].text->fontSize(), 40);  // "We are in" by best fit in 300 x 100: the largest size
    engine::GameObject* face = loader.mCurShow_[0].get();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->transform()->parent(), slots[0].showHolder->transform());

    ASSERT_TRUE(loader.Show(-1, false));
    EXPECT_FALSE(slots[0].root->activeSelf());
    EXPECT_FALSE(slots[2].root->activeSelf());
    EXPECT_EQ(loader.mCurShow_[1].get(), face);  // the same template: the same instance, moved
    EXPECT_EQ(face->transform()->parent(), slots[1].showHolder->transform());
    EXPECT_EQ(slots[1].text->fontSize(), 27);  // 10 letters without a space fit at 28
    ASSERT_NE(portrait->animationState(), nullptr);
    EXPECT_EQ(portrait->animationState()->GetCurrent(0)->animationName(), "talk");

    ASSERT_TRUE(loader.Show(-1, false));
    EXPECT_FALSE(loader.Show(-1, false));
    EXPECT_TRUE(loader.IsEnd());
    EXPECT_FALSE(loader.Show(-1, false));
}

// Half of the 0.5 seconds types about half of the nine characters, 4 or 5; the bounds allow 3 to 7
// to leave room for frame steps. The time scale is global, so it is put back to 1 afterwards.
TEST_F(ToastsAndDialogTest, TypingRunsAtItsRateOnRealTimeAndATapCompletesIt) {
    DialogLoader loader("DialogMsg/0_0");
    loader.SetControl(0.5f, slots[0], slots[1], slots[2]);
    loader.Show(-1, false);
    EXPECT_EQ(slots[0].text->text(), "");
    engine::Time::SetTimeScale(0);  // typing is on real time
    RunSeconds(0.25);
    const int typed = engine::Utf16::Length(slots[0].text->text());
    EXPECT_GT(typed, 2);
    EXPECT_LT(typed, 8);
    EXPECT_TRUE(loader.IsTextActionPlaying());
    loader.Skip();
    EXPECT_EQ(slots[0].text->text(), "We are in");
    EXPECT_FALSE(loader.IsTextActionPlaying());
    engine::Time::SetTimeScale(1);

    DialogLoader defaults("DialogMsg/0_0");  // controls bound without SetControl: its duration stays 5 s
    // With just this text bound, Show has to get through a line whose root, name and picture
    // holder are unset.
    defaults.mTextControl_[0] = slots[0].text;
    defaults.Show(-1, false);
    EXPECT_DOUBLE_EQ(defaults.mTextingTweener_.Duration(), 5.0);
}

// The first path has no file, and the second holds a game object template instead of a dialogue.
// Either way the first Show already returns false.
TEST_F(ToastsAndDialogTest, AMissingAssetIsAnEmptyDialogue) {
    for (const char* path : {"DialogMsg/none", "Pics/Face"}) {
        DialogLoader loader(path);
        EXPECT_FALSE(loader.Show(-1, false));
        EXPECT_TRUE(loader.IsEnd());
    }
}

}  // namespace
