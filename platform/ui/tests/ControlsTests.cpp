/*
 * Tests the toggle group, slider, input field and recycling scroller on the fixture's canvas.
 * Pointer input goes through UiPointer and takes effect at once, so those checks need no frames.
 * The scroller test runs frames, because its first load and its animated jump happen over time.
 */
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing_ui {
namespace {

class ControlsTest : public testsupport::UiFixture {
protected:
    // Anchors and pivot are all zero, so `pos` is the control's lower-left corner, counted from
    // that of the canvas. The tests work out their press points from this. The Image gives the
    // pointer something to hit.
    template <class T>
    T* Control(const std::string& name, Vector2 pos, Vector2 size) {
        RectTransform* rt = MakeRect(name, RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, pos, size);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<T>();
    }
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndNotifiesOnlyChanges) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    auto* a = Control<Toggle>("A", {0, 0}, {50, 50});
    auto* b = Control<Toggle>("B", {100, 0}, {50, 50});
    // Toggles start on. Switching b off before the group takes both leaves a as the one that is
    // on, which is why setting a on below raises no event.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> calls;
    a->onValueChanged().AddListener([&](bool on) { calls.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged().AddListener([&](bool on) { calls.push_back(std::string("b") + (on ? "1" : "0")); });
    a->SetIsOn(true);
    EXPECT_TRUE(calls.empty());
    UiPointer::Tap(b);
    // The toggle that goes off reports before the one that goes on.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1"}));
    UiPointer::Tap(b);  // no switch-off: stays on
    EXPECT_TRUE(b->isOn());
    // The same tap that left b on above may now switch off the last toggle of the group.
    group->SetAllowSwitchOff(true);
    UiPointer::Tap(b);
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* s = Control<Slider>("S", {0, 0}, {200, 20});
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    std::vector<float> values;
    s->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // 3.4 rounds to 3 and raises the first event; 42 is clamped to 10 and raises the second.
    s->SetValue(3.4f);
    s->SetValue(3.2f);  // rounds to the same value: no event
    s->SetValue(42);
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    UiPointer::Press({50, 10});
    EXPECT_FLOAT_EQ(s->value(), 2);  // 0.25 of 10, rounded half to even
    // x 150 of 200 is 0.75, so 7.5 rounds to 8. Rounding half up would give 8 as well; it is the
    // press at 2.5 that tells the two rules apart.
    UiPointer::Move({150, 10});
    UiPointer::Release({150, 10});
    EXPECT_FLOAT_EQ(s->value(), 8);
}

TEST_F(ControlsTest, InputFieldLimitsInUtf16UnitsAndEndsEditOnSubmit) {
    auto* field = Control<InputField>("In", {0, 0}, {300, 60});
    field->SetCharacterLimit(4);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });
    UiPointer::Tap(field);
    EXPECT_TRUE(field->isFocused());
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the \x80 escape. With a limit of 4, a takes one unit, the emoji two and b one, so c is
    // dropped.
    field->Type(
        "a\xF0\x9F\x98\x80"
        "bc");  // the emoji counts two
    EXPECT_EQ(field->text(),
              "a\xF0\x9F\x98\x80"
              "b");
    field->Backspace();
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
    BaseEventData submit;
    field->OnSubmit(submit);
    EXPECT_FALSE(field->isFocused());
    // One Type call raises one change however many characters it brings, and Backspace raises the
    // other. Submitting changes no text and only ends the edit.
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(ends, std::vector<std::string>{"a\xF0\x9F\x98\x80"});
}

// A list of 20 cells of 100 (cell 3 is 250) with 10 spacing in a 400 high viewport.
class TestCell : public RecyclingCellView {};

// Feeds the scroller its cell count, sizes and views. The view's name carries the data index, so
// the test can tell which cell a view stands for.
class ListDelegate : public Behaviour, public IRecyclingScrollerDelegate {
public:
    Ref<GameObject> cellTemplate;
    int created = 0;
    int GetNumberOfCells(RecyclingScroller*) override { return 20; }
    float GetCellViewSize(RecyclingScroller*, int i) override { return i == 3 ? 250.0f : 100.0f; }
    RecyclingCellView* GetCellView(RecyclingScroller* s, int i, int) override {
        RecyclingCellView* v = s->GetCellView(cellTemplate->GetComponent<RecyclingCellView>());
        // Set on every request, because a reused view still has the name of the cell it showed
        // before.
        v->gameObject()->SetName("Cell_" + std::to_string(i));
        return v;
    }
};

TEST_F(ControlsTest, RecyclingScrollerShowsOnlyVisibleCellsAndReusesViews) {
    RectTransform* view = MakeRect("List", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // Anchored to the top edge with the pivot at the top, the content grows downwards as its
    // height is set.
    scroll->SetContent(MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}));
    auto* scroller = view->gameObject()->AddComponent<RecyclingScroller>();
    scroller->spacing = 10;
    GameObject* cell = GameObject::Create("CellTemplate", nullptr, true);
    cell->AddComponent<TestCell>();
    cell->SetActive(false);
    auto* list = GameObject::Create("Delegate")->AddComponent<ListDelegate>();
    list->cellTemplate = cell;
    scroller->SetDelegate(list);
    RunFrames(1);  // reloads at its next update

    // 1900 + 250 + 190 = 2340: there is a gap between cells but none after the last.
    EXPECT_FLOAT_EQ(RectTransform::Of(scroll->content())->rect().height, 19 * 100 + 250 + 19 * 10);
    EXPECT_EQ(scroller->StartDataIndex(), 0);
    EXPECT_EQ(scroller->EndDataIndex(), 3);  // cell 3 starts at 330, inside the 400 view
    ASSERT_NE(scroller->GetCellViewAtDataIndex(2), nullptr);
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(2)->name(), "Cell_2");
    // Taken before the jump as the baseline for the reuse check below.
    const int views = static_cast<int>(scroll->content()->childCount());

    // Cell 10 starts at 1250, so the 400 view covers cells 10 to 13, four of them as before.
    scroller->JumpToDataIndex(10);
    EXPECT_EQ(scroller->StartDataIndex(), 10);
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(0), nullptr);
    EXPECT_LE(scroll->content()->childCount(), views + 1);  // old views were reused

    bool done = false;
    // The jump lasts half a second, so the callback must not have run yet; 0.6 seconds of frames
    // carry it past the end.
    scroller->JumpToDataIndex(0, 0, 0, true, RecyclingScroller::TweenType::linear, 0.5f, [&done] { done = true; });
    EXPECT_FALSE(done);
    RunSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0);
    EXPECT_EQ(scroller->StartDataIndex(), 0);

    // An argument of 1 reloads with the list scrolled to its end, so the last cell is 19.
    scroller->ReloadData(1);
    EXPECT_EQ(scroller->EndDataIndex(), 19);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
}

}  // namespace
}  // namespace engine::testing_ui

ENGINE_REGISTER_TYPE(engine::testing_ui::TestCell)
ENGINE_REGISTER_TYPE(engine::testing_ui::ListDelegate)
