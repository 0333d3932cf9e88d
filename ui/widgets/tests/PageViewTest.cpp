/*
 * Runs the pointer tracker InputControl and the pager HVPageView through whole frames and checks
 * what they report. Both fixtures turn events into strings in one vector, so a test can compare
 * their order as well as their number. The pager tests either call its pointer handlers directly,
 * with the content shifted by hand, or send mouse input through InputInjector when speed matters.
 * Positions are given in viewport widths of 720, and slides are given time to finish before a
 * resting place is checked.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/InputControl.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using game::HVPageView;
using game::InputControl;

// Both anchors sit on one point, so the size delta is the rect's actual size. A caller wanting a
// stretched rect spreads the anchors afterwards.
engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent, Vector2 size,
                               Vector2 anchor = {0.5f, 0.5f}) {
    auto* rt = dynamic_cast<engine::RectTransform*>(engine::GameObject::Create(name, parent, true)->transform());
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    return rt;
}

class InputControlTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        tracker = InputControl::Instance();
        tracker->EVENT_MOUSE_DOWN.Add([this](Vector2) { seen.push_back("down"); });
        tracker->EVENT_MOUSE_UP.Add([this](Vector2) { seen.push_back("up"); });
        tracker->EVENT_MOUSE_CLICK.Add([this](Vector2) { seen.push_back("click"); });
        // Only the whole part of the sideways movement is recorded; vertical movement leaves no
        // trace in the strings.
        tracker->EVENT_MOUSE_DRAG.Add([this](Vector2 d) { seen.push_back("drag " + std::to_string(int(d.x))); });
        RunFrames(1);
    }
    // Presses at x 100, moves by each step in turn (one step a frame), then releases.
    void Press(const std::vector<float>& steps) {
        Vector2 p{100, 500};
        engine::InputInjector::Mouse(0, p, true);
        // A frame runs after every injected change, so each step counts as one frame's movement
        // instead of merging with its neighbours.
        RunFrames(1);
        for (float dx : steps) {
            p.x += dx;
            engine::InputInjector::MouseMove(p);
            RunFrames(1);
        }
        engine::InputInjector::Mouse(0, p, false);
        RunFrames(1);
    }
    InputControl* tracker = nullptr;
    std::vector<std::string> seen;
};

TEST_F(InputControlTest, ClicksAndDrags) {
    // What decides is the movement within one frame, not the total: 10 is still a click, 11 starts
    // a drag. The frame that starts the drag reports nothing itself; the frames after it do, even
    // with a movement of 0, and the release then gives no click.
    struct Case {
        std::vector<float> steps;
        std::vector<std::string> events;
    } cases[] = {
        {{10, 10}, {"down", "up", "click"}},
        {std::vector<float>(20, 5), {"down", "up", "click"}},  // 100 pixels, never more than 10 a frame: a click
        {{11, 0, 4}, {"down", "drag 0", "drag 4", "up"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        Press(c.steps);
        EXPECT_EQ(seen, c.events);
    }
    EXPECT_EQ(InputControl::Instance(), tracker);
    // A step of 20 would be a drag, yet an inactive tracker reports nothing, not even the press
    // and the release.
    tracker->SetActive(false);
    seen.clear();
    Press({20});
    EXPECT_TRUE(seen.empty());
}

// Five pages of a 720-wide pager (cells of 120, the current tab two of them), starting on page 2.
class PageViewTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform* root = NewRect("Pager", canvas->transform(), {720, 1280});
        // The root stays inactive until the pager's fields are filled, so that activating it at
        // the end finds the page count, start page, templates and lock flags in place.
        root->gameObject()->SetActive(false);
        engine::RectTransform* view = NewRect("View", root, {0, 0});
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({1, 1});
        engine::RectTransform* content = NewRect("Content", view, {720, 1280}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(view);
        scroll->SetContent(content);
        scroll->SetVertical(false);
        engine::RectTransform* tabbar = NewRect("Tabbar", root, {720, 120}, {0.5f, 0});
        NewRect("SelectTab", tabbar, {240, 120}, {0, 0})->SetPivot({0, 0});
        engine::RectTransform* icon = NewRect("Icon0", tabbar, {100, 100}, {0, 0});
        for (const char* part : {"Icon", "Icon_disable", "Lock", "Label"})
            NewRect(part, icon, {100, 100})->gameObject()->AddComponent<engine::Image>();
        engine::RectTransform* bar = NewRect("Bar0", tabbar, {4, 100}, {0, 0});
        // Pages hang from the content's left edge, so the content's width leaves them where they are put.
        engine::RectTransform* page = NewRect("Page0", content, {720, 1280}, {0, 0.5f});
        pager = root->gameObject()->AddComponent<HVPageView>();
        pager->_pageCount = 5;
        pager->_startPage = 2;
        // One page, one icon and one bar are handed over as templates; by the time a test starts,
        // the pager holds five pages.
        pager->Pages = {page->gameObject()};
        pager->Icons = {icon->gameObject()};
        pager->Bars = {bar->gameObject()};
        // Pages 1 and 4 are locked. A lock does not stop SetCurrentPage, which still goes to page
        // 4, but the tab of page 4 refuses.
        pager->LockFlags = {false, true, false, false, true};
        pager->DontDragPageArea = {tabbar};
        pager->OnPageEnterEvent.Add(
            [this](int p, engine::GameObject*) { events.push_back("enter " + std::to_string(p)); });
        pager->OnPageExitEvent.Add(
            [this](int p, engine::GameObject*) { events.push_back("exit " + std::to_string(p)); });
        pager->OnPageLockEvent.Add(
            [this](int p, engine::GameObject*) { events.push_back("lock " + std::to_string(p)); });
        root->gameObject()->SetActive(true);
        RunFrames(2);
    }
    // Page i rests at -(0.5 + 1.5 i) viewports: page 2 at -3.5 x 720 = -2520, page 4 at -6.5 x 720
    // = -4680.
    float ContentX() const { return pager->_hContainer->content()->localPosition().x; }
    // Moves the transform directly, so the content is displaced without any drag being reported to
    // the pager.
    void SetContentX(float x) {
        auto* c = pager->_hContainer->content();
        c->SetLocalPosition({x, c->localPosition().y, 0});
    }
    Vector2 ScreenOf(engine::GameObject* go) {
        return engine::RectTransformUtility::ScreenCenterOf(dynamic_cast<engine::RectTransform*>(go->transform()));
    }
    // Looks at the object's own flag, not its parents', and counts an empty reference as inactive.
    static bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    HVPageView* pager = nullptr;
    std::vector<std::string> events;
    static constexpr float w = 720;
};

TEST_F(PageViewTest, FivePagesLieOneAndAHalfViewportsApart) {
    // An assertion that stops the test, because the lines below index into the pages.
    ASSERT_EQ(pager->Pages.size(), 5u);
    EXPECT_EQ(pager->Pages[3]->name(), "Page4");
    EXPECT_FLOAT_EQ(pager->_hContainer->content()->rect().width, 8 * w);
    EXPECT_FLOAT_EQ(ContentX(), -3.5f * w);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Active(pager->Pages[static_cast<size_t>(i)]), i == 2) << i;
    // The tab bar of page 2: separators at 120, 240, 480, 600; icon 2 raised and wide; the rest in their cells.
    const float bars[] = {120, 240, 480, 600};
    // Bars before the current tab stand at 120 (i + 1); from the tab on, its extra cell pushes
    // them to 120 (i + 2), so bar 2 is at 480.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(pager->Bars[static_cast<size_t>(i)]->transform())
                            ->anchoredPosition()
                            .x,
                        bars[i]);
    auto anchored = [&](int i) {
        return dynamic_cast<engine::RectTransform*>(pager->Icons[static_cast<size_t>(i)]->transform())
            ->anchoredPosition();
    };
    // The wide tab starts after two cells, at 240, and half of the 130 left over beside 110 is
    // added: 305. Icon 3 below starts after four cells, not three, because the current tab takes
    // two.
    EXPECT_FLOAT_EQ(anchored(2).x, 240 + (240 - 110) / 2.0f);
    EXPECT_FLOAT_EQ(anchored(2).y, 20 * 1.3f);
    EXPECT_FLOAT_EQ(anchored(3).x, 10 + 120 * 4);
    EXPECT_FLOAT_EQ(anchored(0).y, 10);
    // Page 1 is locked, so its icon shows the disabled picture until OpenMenu(1) brings up the
    // normal one.
    EXPECT_TRUE(Active(pager->Icons[1]->transform()->Find("Icon_disable")->gameObject()));
    EXPECT_TRUE(pager->Icons[2]->transform()->Find("Label")->gameObject()->activeSelf());
    EXPECT_FALSE(pager->Icons[0]->transform()->Find("Label")->gameObject()->activeSelf());
    pager->OpenMenu(1);
    EXPECT_TRUE(Active(pager->Icons[1]->transform()->Find("Icon")->gameObject()));
}

TEST_F(PageViewTest, ChangingPagesSlidesAndTellsItsListeners) {
    // Counts the calls, since the expectations inside the listener would pass unnoticed if it
    // never ran.
    int asked = 0;
    pager->AddPageChangeListener([&](int page, bool locked) -> engine::ScrollRect* {
        ++asked;
        EXPECT_EQ(page, 4);
        EXPECT_TRUE(locked);
        return nullptr;
    });
    pager->SetCurrentPage(7);  // clamped to the last page
    EXPECT_EQ(pager->CurrentPage(), 4);
    // No frame has run yet: the events are raised inside SetCurrentPage, the entered page before
    // the one left.
    EXPECT_EQ(events, (std::vector<std::string>{"enter 4", "exit 2"}));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Active(pager->Pages[3]) && Active(pager->Pages[4]));
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(ContentX(), -6.5f * w);
    EXPECT_FALSE(Active(pager->Pages[3]));

    events.clear();
    // 0.3 of a viewport, 216 pixels, short of page 4's rest.
    SetContentX(-6.2f * w);
    pager->SetCurrentPage(4);  // the same page: no events, back into place
    EXPECT_TRUE(events.empty());
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(ContentX(), -6.5f * w);
}

TEST_F(PageViewTest, FromPageZeroToThreeEveryPageOnTheWayShows) {
    pager->SetStartPage(0);
    pager->SetCurrentPage(3);
    // Checked before the slide has run a frame; once it is over, only page 3 may remain active.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Active(pager->Pages[static_cast<size_t>(i)])) << i;
    RunSeconds(0.6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Active(pager->Pages[static_cast<size_t>(i)]), i == 3) << i;
}

TEST_F(PageViewTest, AReleaseTurnsAPageOnlyPastSixTenthsOfAView) {
    struct Case {
        float offset;  // in viewport widths from page 2's rest
        int page;
    } cases[] = {{-0.6f, 2}, {-0.61f, 3}, {0.6f, 2}, {0.61f, 1}, {0, 2}};
    for (const Case& c : cases) {
        // Returns to page 2 each time, as the case before may have turned the page.
        pager->SetStartPage(2);
        const Vector2 p{540, 960};
        pager->OnPointerDown(p);
        // The pointer goes down and up at one point, so only the content's offset decides. A
        // negative offset leads to the next page: -0.6 is 432 pixels and stays, -0.61 is just past
        // that and turns.
        SetContentX(-3.5f * w + c.offset * w);
        pager->OnPointerUp(p);
        EXPECT_EQ(pager->CurrentPage(), c.page) << c.offset;
    }
}

TEST_F(PageViewTest, TabsSwitchPagesButTabFourOnlyRaisesTheLockEvent) {
    const Vector2 tab4 = ScreenOf(pager->Icons[4].get());
    pager->OnPointerDown(tab4);
    pager->OnPointerUp(tab4);
    // The list holds the lock event alone, so no page was entered or left.
    EXPECT_EQ(events, (std::vector<std::string>{"lock 4"}));
    EXPECT_EQ(pager->CurrentPage(), 2);
    const Vector2 tab0 = ScreenOf(pager->Icons[0].get());
    pager->OnPointerDown(tab0);
    pager->OnPointerUp(tab0);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(PageViewTest, ATutorialRectangleRefusesEveryReleaseAfterADrag) {
    // The rectangle contains the press point, so the press is accepted and it is the release that
    // gets refused.
    HVPageView::sTapControlRect_() = engine::Rect(0, 0, 1080, 1920);
    const Vector2 p{540, 960};
    pager->OnPointerDown(p);
    pager->OnDrag({-50, 0});
    // 0.9 of a viewport is well past the six tenths that would otherwise turn to page 3.
    SetContentX(-3.5f * w - 0.9f * w);
    pager->OnPointerUp(p);
    EXPECT_EQ(pager->CurrentPage(), 2);
    HVPageView::sTapControlRect_() = engine::Rect(900, 0, 100, 100);
    pager->OnPointerDown(p);  // outside: ignored
    EXPECT_FALSE(pager->mNeedCaculate);
}

TEST_F(PageViewTest, AFlickTurnsAPageAndAStaleSpeedNeverDoes) {
    // Page 2 has an inner list 600 high (screen y 660 to 1260) over 3000 of content.
    engine::RectTransform* listView = NewRect("Inner", pager->Pages[2]->transform(), {720, 600});
    engine::RectTransform* inner = NewRect("InnerContent", listView, {720, 3000}, {0.5f, 1});
    inner->SetPivot({0.5f, 1});
    auto* innerScroll = listView->gameObject()->AddComponent<engine::ScrollRect>();
    innerScroll->SetViewport(listView);
    innerScroll->SetContent(inner);
    pager->mVScrollRect = innerScroll;
    // Moves by `step` a frame three times and lets go while still moving.
    auto drag = [&](Vector2 from, Vector2 step) {
        engine::InputInjector::Mouse(0, from, true);
        RunFrames(1);
        for (int i = 1; i <= 3; ++i) {
            engine::InputInjector::MouseMove(from + step * static_cast<float>(i));
            RunFrames(1);
        }
        // The release lands one step beyond the last move, so the pointer is still moving when let
        // go; the whole drag covers four steps.
        engine::InputInjector::Mouse(0, from + step * 4.0f, false);
        RunFrames(1);
    };
    drag({540, 1000}, {0, 20});  // up the inner list, still moving when let go
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_GT(inner->localPosition().y, 300);  // moved up from its top-anchored rest
    // The last frame's step of 20 is still stored after the release, which is the leftover speed
    // the tap below must not act on.
    EXPECT_FLOAT_EQ(pager->_dragSpeed, 20);

    const Vector2 below{540, 500};  // a tap on the page below the list: the list's speed decides nothing
    pager->OnPointerDown(below);
    pager->OnPointerUp(below);
    EXPECT_EQ(pager->CurrentPage(), 2);

    drag({540, 500}, {-12, 0});  // 48 sideways, a fifteenth of a view, still moving: a flick to the next page
    // 48 pixels are far below the 432 a slow release needs, so here the speed alone turns the
    // page.
    EXPECT_EQ(pager->CurrentPage(), 3);
}

}  // namespace
