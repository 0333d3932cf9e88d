/*
 * Checks that a generated window holder finds its child controls and that the hand-written class
 * on top of it can use them. The fixture writes a window template into a temporary resource root,
 * and each test loads and instantiates it under the canvas. The tests then read the bound fields,
 * tap through the event system, or damage the window and bind again to see what is logged.
 */
#include "ui_holders/UI_SampleDialog_Generated.h"

#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/TempResRoot.h"
#include "tests/support/TestData.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace game {

// The window's hand-written half; the generated half holds and binds the child controls.
class UI_SampleDialog : public UI_SampleDialog_Generated {
public:
    int closes = 0;

protected:
    // The check lets a window whose button was not bound start without a handler. The listener
    // captures this, so it counts on the very dialog that the test reads.
    void Start() override {
        if (Btn_Close) Btn_Close->onClick().AddListener([this] { ++closes; });
    }
};

}  // namespace game

// The tests never add this component themselves; they expect it on the window that comes out of
// the template.
ENGINE_REGISTER_TYPE(game::UI_SampleDialog)

namespace engine::testing_ui {
namespace {

// The sample window is test data of this module, put under a private resource root.
class HolderGeneratorTest : public testsupport::UiFixture {
protected:
    // The template has to exist before a test body calls Resources::Load, which names it without
    // the .json ending. The member res is already constructed when this body runs.
    HolderGeneratorTest() {
        res.Write("UI/UI_SampleDialog.json", testsupport::ReadTestData("platform/ui/tests/data/UI_SampleDialog.json"));
    }
    // A member, so the root lasts for the whole test and goes before the base fixture is torn
    // down.
    testsupport::TempResRoot res;
};

TEST_F(HolderGeneratorTest, GeneratedHolderBindsEveryNamedControl) {
    EXPECT_EQ(game::UI_SampleDialog::NAME, "UI_SampleDialog");
    Ref<GameObject> original = Resources::Load<GameObject>("UI/UI_SampleDialog");
    ASSERT_TRUE(original);
    GameObject* window = Object::Instantiate(original, RectTransform::Of(canvas));
    auto* dialog = window->GetComponent<game::UI_SampleDialog>();
    ASSERT_NE(dialog, nullptr);
    // No frame has run and the test has not called BindUIComponents, so the fields were filled
    // while the window was being created.
    EXPECT_TRUE(dialog->Bg_Frame);
    EXPECT_TRUE(dialog->Text_Title);
    EXPECT_TRUE(dialog->Img_Icon);
    ASSERT_TRUE(dialog->Btn_Close);
    EXPECT_EQ(dialog->Text_Title->text(), "Sample");
    EXPECT_EQ(log.ErrorCount(), 0u);

    dialog->ClearUIComponents();
    EXPECT_FALSE(dialog->Btn_Close);
    EXPECT_FALSE(dialog->Text_Title);
}

TEST_F(HolderGeneratorTest, OpenedTemplateIsPressedThroughTheEventSystem) {
    GameObject* window =
        Object::Instantiate(Resources::Load<GameObject>("UI/UI_SampleDialog"), RectTransform::Of(canvas));
    auto* dialog = window->GetComponent<game::UI_SampleDialog>();
    ASSERT_NE(dialog, nullptr);
    RunFrames(1);  // Start wires the handler
    // The frame's bottom edge is at 960 - 200; the 80 px button stands 20 px above it.
    EXPECT_EQ(UiPointer::ScreenPointOf(dialog->Btn_Close.get()), Vector2(540, 820));
    // The point checked above is the button's centre: 960 - 200 + 20 + 40 = 820.
    UiPointer::Tap(dialog->Btn_Close.get());
    EXPECT_EQ(dialog->closes, 1);
    // A tap on the title misses the button.
    UiPointer::Tap(UiPointer::ScreenPointOf(dialog->Text_Title.get()));
    EXPECT_EQ(dialog->closes, 1);
}

TEST_F(HolderGeneratorTest, MissingOrMistypedChildLogsOneLineAndStaysEmpty) {
    GameObject* window =
        Object::Instantiate(Resources::Load<GameObject>("UI/UI_SampleDialog"), RectTransform::Of(canvas));
    auto* dialog = window->GetComponent<game::UI_SampleDialog>();
    ASSERT_NE(dialog, nullptr);
    // The two kinds of damage differ: here the whole child object goes, while below the object
    // stays and loses only its Text. Both are immediate, so the binding that follows already meets
    // them.
    Object::DestroyImmediate(window->transform()->Find("Bg_Frame/Btn_Close")->gameObject());
    Object::DestroyImmediate(window->transform()->Find("Bg_Frame/Text_Title")->GetComponent<Text>());
    // Drops earlier lines so that the counts below belong to this one binding call.
    log.Clear();
    dialog->BindUIComponents();
    EXPECT_FALSE(dialog->Btn_Close);
    EXPECT_FALSE(dialog->Text_Title);
    EXPECT_TRUE(dialog->Img_Icon);
    EXPECT_EQ(log.Count("[UI_SampleDialog] child \"Btn_Close\" is missing"), 1u);
    EXPECT_EQ(log.Count("[UI_SampleDialog] child \"Text_Title\" has no Text"), 1u);
    // One line per damaged child and nothing further: the intact controls bind without an error.
    EXPECT_EQ(log.ErrorCount(), 2u);
}

}  // namespace
}  // namespace engine::testing_ui
