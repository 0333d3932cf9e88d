/*
 * Builds small canvases by hand, drives scroll, slider and input helpers, and checks the state
 * they leave behind. The carousel tests share one path: MakeCarousel sets up the view and stores
 * its content in a field, SetX puts that content at an offset, frames run, and X reads where the
 * helper has moved it. SetX and X dereference that field, so MakeCarousel has to come first. The
 * remaining tests build their own objects, and two of them call drag handlers directly.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "tests/support/UiTest.h"
#include "ui/widgets/CheckInputLength.h"
#include "ui/widgets/ScrollRectCenter.h"
#include "ui/widgets/ScrollRectScaleCenter.h"
#include "ui/widgets/SliderShowEffect.h"
#include "ui/widgets/TaskScrollRectDrag.h"
#include "ui/widgets/UI_NestedScrollRect.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent, Vector2 size) {
    auto* rt = dynamic_cast<engine::RectTransform*>(engine::GameObject::Create(name, parent, true)->transform());
    rt->SetSizeDelta(size);
    return rt;
}

class ScrollHelpersTest : public testsupport::UiTest {
protected:
    // A horizontal scroll view one cell (420) wide over `cells` cells; the helper is added inactive-first so it
    // wakes after the scroll view is set up.
    template <class Helper>
    Helper* MakeCarousel(int cells) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform* view = NewRect("View", canvas->transform(), {420, 300});
        view->gameObject()->SetActive(false);
        engine::RectTransform* content = NewRect("Content", view, {420.0f * static_cast<float>(cells), 300});
        // Anchoring and pivoting the content on its left edge makes x independent of the total
        // width: cell n is in view at x = -420 * n, so cell 2 is at -840 with three cells or five.
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        for (int i = 0; i < cells; ++i)
            NewRect("Cell" + std::to_string(i), content, {420, 300})->gameObject()->AddComponent<engine::Image>();
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(view);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        auto* helper = view->gameObject()->AddComponent<Helper>();
        view->gameObject()->SetActive(true);
        // The local variable hides the field of the same name, so this-> is what makes the
        // assignment reach the one SetX and X use.
        this->content = content;
        return helper;
    }
    void SetX(float x) { content->SetLocalPosition({x, content->localPosition().y, 0}); }
    float X() const { return content->localPosition().x; }

    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollHelpersTest, AReleasedCarouselComesToRestOnTheNearestCellInsideItsRange) {
    constexpr float w = 420;
    // centres tells whether a release at x leads to a centring move, and target is compared only
    // when it does. With three cells the last one rests at -840, so -2.2 * 420 = -924 lies past
    // the end.
    struct Case {
        int cells;
        float x;
        bool centres;
        float target;
    } cases[] = {
        {5, -1.5f * w, true, -2 * w},  // a tie goes to the farther cell
        {5, -1.49f * w, true, -1 * w},
        {5, 30, false, 0},         // left of the first cell: the scroll view's elasticity takes it back
        {3, -2.2f * w, false, 0},  // past the last
    };
    for (const Case& c : cases) {
        // Each case gets a new scene. GoogleTest also runs SetUp before the body and TearDown
        // after it, so both have to bear being called twice in a row.
        SetUp();
        auto* center = MakeCarousel<game::ScrollRectCenter>(c.cells);
        RunFrames(1);
        SetX(c.x);
        engine::PointerEventData e;
        center->OnEndDrag(e);
        RunFrames(300);
        // The two flags differ at rest: _isUpdatting has dropped in each case, while _isCentering
        // stays set after a finished centring and so still tells whether one took place.
        EXPECT_FALSE(center->_isUpdatting) << c.x;
        EXPECT_EQ(center->_isCentering, c.centres) << c.x;
        if (c.centres) {
            EXPECT_NEAR(X(), c.target, 0.01f) << c.x;
        }
        TearDown();
    }
}

TEST_F(ScrollHelpersTest, TheShownCellIsReportedEveryThirdFrame) {
    auto* center = MakeCarousel<game::ScrollRectCenter>(5);
    std::vector<std::pair<int, int>> changes;
    center->SetOnIndexChanged([&](int from, int to) { changes.emplace_back(from, to); });
    SetX(-420 * 2);
    RunFrames(3);
    center->ScrollToIndex(3);
    RunFrames(300);
    EXPECT_NEAR(X(), -420 * 3, 0.01f);
    // The first report comes from -1; n = |trunc((x - 210) / 420)|, so x = -840 reads cell 2.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes.front(), std::make_pair(-1, 2));
    // At rest on -1260 the same formula gives (-1260 - 210) / 420 = -3.5, which truncates to cell
    // 3.
    EXPECT_EQ(changes.back().second, 3);
    EXPECT_EQ(center->CurIndex(), 3);
}

// Scale and colour take the same values. Half a cell away (210 of 420) gives 0.75; cell 2 is 630
// away and cell 3 is 1050 away, yet both stand at 0.5, so the fall stops there instead of running
// on to zero.
TEST_F(ScrollHelpersTest, CarouselCellsShrinkAndDarkenWithDistance) {
    auto* carousel = MakeCarousel<game::ScrollRectScaleCenter>(4);
    for (int i = 0; i < 4; ++i) carousel->AddCell(content->GetChild(i)->gameObject());
    SetX(-210);  // half a cell from cell 0 and from cell 1
    RunFrames(1);
    EXPECT_FLOAT_EQ(content->GetChild(0)->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(content->GetChild(1)->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(content->GetChild(2)->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(content->GetChild(3)->GetComponent<engine::Image>()->color().r, 0.5f);
    EXPECT_FLOAT_EQ(content->GetChild(0)->GetComponent<engine::Image>()->color().g, 0.75f);
}

// The direction of the delta decides which view is enabled, and the choice is made again on the
// second OnDrag, so one drag can change hands midway. OnEndDrag has to enable both, or the next
// drag would find one view still switched off.
TEST_F(ScrollHelpersTest, NestedScrollViewsHandDragsOnByAngle) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* outerView = NewRect("Outer", canvas->transform(), {600, 600});
    auto* outer = outerView->gameObject()->AddComponent<engine::ScrollRect>();
    outer->SetContent(NewRect("OuterContent", outerView, {2000, 600}));
    engine::RectTransform* innerView = NewRect("Inner", outer->content(), {600, 600});
    auto* inner = innerView->gameObject()->AddComponent<engine::ScrollRect>();
    inner->SetContent(NewRect("InnerContent", innerView, {600, 2000}));
    auto* nested = innerView->gameObject()->AddComponent<game::UI_NestedScrollRect>();
    EXPECT_EQ(nested->anotherScrollRect.get(), outer);
    engine::PointerEventData e;
    nested->OnBeginDrag(e);
    e.delta = {30, 5};  // sideways: the outer, horizontal one takes it
    nested->OnDrag(e);
    EXPECT_TRUE(outer->enabled());
    EXPECT_FALSE(inner->enabled());
    e.delta = {5, -30};
    nested->OnDrag(e);
    EXPECT_FALSE(outer->enabled());
    EXPECT_TRUE(inner->enabled());
    nested->OnEndDrag(e);
    EXPECT_TRUE(outer->enabled() && inner->enabled());
}

TEST_F(ScrollHelpersTest, InputLengthsByWeight) {
    auto* field = Make("Field")->AddComponent<engine::InputField>();
    field->SetCharacterLimit(10);
    engine::GameObject* holder = Make("Check");
    // The holder is inactive while input and limit are assigned, because waking reads the field
    // and replaces the 4.
    holder->SetActive(false);
    auto* check = holder->AddComponent<game::CheckInputLength>();
    check->input = field;
    check->CHARACTER_LIMIT = 4;
    holder->SetActive(true);
    EXPECT_EQ(check->CHARACTER_LIMIT, 10);  // the field's own limit
    // type picks how characters are weighed against the limit of 10, and the text is cut before
    // the one that would exceed it. Under type 1 an accented letter weighs 2, so five make 10 and
    // the a is dropped; a question mark weighs 2 as well, leaving five of six. Under type 2, two
    // letters and four Chinese characters make 2 + 8 = 10. Type 7 leaves an empty text.
    struct Case {
        int type;
        const char* text;
        const char* cut;
    } cases[] = {
        {1, "abcdefghijkl", "abcdefghij"},
        {1, "\u00e9\u00e9\u00e9\u00e9\u00e9a", "\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {1, "??????", "?????"},
        {3, "\u00e9\u00e9\u00e9\u00e9\u00e9a", "\u00e9\u00e9\u00e9\u00e9\u00e9a"},  // below 0x100: weight 1
        {3, "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d", "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"},
        {4, "\u00e9\u00e9\u00e9\u00e9\u00e9a", "\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {2, "ab\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d", "ab\u4e2d\u4e2d\u4e2d\u4e2d"},
        {7, "abc", ""},
    };
    for (const Case& c : cases) {
        field->SetText(c.text);
        check->m_SplitType = static_cast<game::CheckInputLength::SplitType>(c.type);
        check->Check();
        EXPECT_EQ(field->text(), c.cut) << c.type << " " << c.text;
    }
}

TEST_F(ScrollHelpersTest, AShineOnAnEmptySliderStartsOverAtOneHundred) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform* sliderRect = NewRect("Slider", canvas->transform(), {400, 20});
    auto* slider = sliderRect->gameObject()->AddComponent<engine::Slider>();
    slider->SetValue(0);
    engine::RectTransform* shine = NewRect("Shine", sliderRect, {20, 20});
    shine->SetAnchoredPosition({-10, 0});
    auto* effect = shine->gameObject()->AddComponent<game::SliderShowEffect>();
    effect->mSlider_ = slider;
    effect->mSpeed_ = 60;
    // From -10, 100 frames of 1 unit end at 90. Another 20 would reach 110 without a restart,
    // hence the later check for less than 100.
    RunFrames(100);  // 1 per frame: 90 past the start
    EXPECT_NEAR(shine->anchoredPosition().x, 90 - 10 + 10, 1e-3f);
    RunFrames(20);
    EXPECT_LT(shine->anchoredPosition().x, 100);
}

// Beginning the drag raises the event through the UI manager once, with no frame run. The listener
// has to be registered first, or nothing is counted.
TEST_F(ScrollHelpersTest, ATaskListDragHidesTheRewardBubble) {
    game::UI_Manager* ui = StartUiManager();
    int hidden = 0;
    ui->RegisterRefreshEvent(
        Make("Task"), [&](const std::string&) { ++hidden; }, "ExpRewards_Info_Hide");
    engine::PointerEventData e;
    Make("List")->AddComponent<game::TaskScrollRectDrag>()->OnBeginDrag(e);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
