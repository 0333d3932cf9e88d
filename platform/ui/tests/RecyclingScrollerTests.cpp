/*
 * Checks a list that creates views only for the cells in sight and reuses them while scrolling.
 * The fixture builds a scroll view, a cell template and a delegate that supplies count, size and
 * views, then runs one frame so that the list loads. Tests set or animate the scroll position and
 * read back the visible range, both for plain lists and for looping ones that repeat the data in
 * copies. Positions count from the top of the content.
 */
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiPointer.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine::testing_ui {
namespace {

// Adds nothing of its own; it gives the template a concrete, registered view type.
class RowCell : public RecyclingCellView {};

class RowList : public Behaviour, public IRecyclingScrollerDelegate {
public:
    Ref<GameObject> cellTemplate;
    int count = 0;
    float size = 100;
    std::vector<int> asked;  // data indices handed out, in order
    int GetNumberOfCells(RecyclingScroller*) override { return count; }
    float GetCellViewSize(RecyclingScroller*, int) override { return size; }
    // Notes the request and lets the scroller supply the view, which may be a used one. The
    // template must be set before the scroller asks for its first cell.
    RecyclingCellView* GetCellView(RecyclingScroller* s, int dataIndex, int) override {
        asked.push_back(dataIndex);
        return s->GetCellView(cellTemplate->GetComponent<RecyclingCellView>());
    }
};

// A vertical list at the screen's bottom-left, 300 wide, of equal cells.
class RecyclingScrollerTest : public testsupport::UiFixture {
protected:
    // The order matters at the end: the scroller's settings and the list's template and count are
    // in place before the delegate is attached, and the frame comes last. A test therefore starts
    // with a loaded list.
    void Make(int count, float spacing, float viewHeight, bool loop = false) {
        view = MakeRect("List", RectTransform::Of(canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, viewHeight});
        // Fills the list's rectangle with a graphic, so that presses in the drag tests have
        // something to hit.
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // The content hangs from the top of the view and stretches across it. Its height starts at
        // 0 and has to come from the scroller.
        scroll->SetContent(MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}));
        scroller = view->gameObject()->AddComponent<RecyclingScroller>();
        scroller->spacing = spacing;
        scroller->loop = loop;
        GameObject* cell = GameObject::Create("RowTemplate", nullptr, true);
        cell->AddComponent<RowCell>();
        // The template stays switched off and serves only as the source of the views.
        cell->SetActive(false);
        list = GameObject::Create("Rows")->AddComponent<RowList>();
        list->cellTemplate = cell;
        list->count = count;
        scroller->SetDelegate(list);
        RunFrames(1);
    }

    // Gives the data indices in sight. In a looping list the cell index runs on through the
    // copies, so the remainder maps it back: with five rows, cells 5, 6 and 7 show data 0, 1 and
    // 2. A negative start index gives an empty set.
    std::set<int> VisibleData() const {
        std::set<int> shown;
        for (int c = scroller->StartCellViewIndex(); c >= 0 && c <= scroller->EndCellViewIndex(); ++c)
            shown.insert(c % list->count);
        return shown;
    }

    RectTransform* view = nullptr;
    ScrollRect* scroll = nullptr;
    RecyclingScroller* scroller = nullptr;
    RowList* list = nullptr;
};

TEST_F(RecyclingScrollerTest, ReloadPlacesTheListByItsPositionFactor) {
    Make(20, 0, 400);  // 2000 long: 1600 to scroll
    struct Case {
        float factor;
        float position;
        int first;
    };
    // The factor scales the 1600 that can be scrolled, so 0.5 gives 800 and cell 8 at the top. A
    // factor of 3 is clamped to the end.
    for (const Case& c : {Case{0, 0, 0}, Case{0.5f, 800, 8}, Case{1, 1600, 16}, Case{3, 1600, 16}}) {
        scroller->ReloadData(c.factor);
        EXPECT_FLOAT_EQ(scroller->ScrollPosition(), c.position) << c.factor;
        EXPECT_EQ(scroller->StartDataIndex(), c.first) << c.factor;
    }
}

TEST_F(RecyclingScrollerTest, ACellIsVisibleWhenAnyOfItLiesInTheViewport) {
    Make(20, 0, 400);
    EXPECT_EQ(scroller->EndDataIndex(), 3);  // cell 4 only touches the bottom edge
    // One unit further, the view covers 1 to 401: cell 4 comes in by a single unit and cell 0
    // still shows 99.
    scroller->SetScrollPosition(1);
    EXPECT_EQ(scroller->StartDataIndex(), 0);
    EXPECT_EQ(scroller->EndDataIndex(), 4);
    // Cell 0 now ends exactly at the top edge, which no longer counts as visible, so its view
    // lookup returns null.
    scroller->SetScrollPosition(100);
    EXPECT_EQ(scroller->StartDataIndex(), 1);
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(0), nullptr);
    ASSERT_NE(scroller->GetCellViewAtDataIndex(4), nullptr);
    // A cell's place in the content depends only on its index, 4 * 100 down from the top;
    // scrolling moves the content instead.
    EXPECT_FLOAT_EQ(RectTransform::Of(scroller->GetCellViewAtDataIndex(4))->anchoredPosition().y, -400);
}

TEST_F(RecyclingScrollerTest, ViewsThatLeaveAreDeactivatedAndHandedOutAgain) {
    Make(50, 10, 400);
    RecyclingCellView* first = scroller->GetCellViewAtDataIndex(0);
    ASSERT_NE(first, nullptr);
    // Cells start every 110, so the 400 high view shows four of them, the last one cut off.
    const int views = scroller->container()->childCount();
    scroller->JumpToDataIndex(10);
    // The pointer was taken before the jump, so this proves that the same view object was handed
    // out again.
    EXPECT_EQ(first->dataIndex, 10);  // the views of 0 to 3 now show 10 to 13
    EXPECT_EQ(std::vector<int>(list->asked.end() - 4, list->asked.end()), (std::vector<int>{10, 11, 12, 13}));
    // Steps of three overlap the visible range, so some cells stay while others are replaced.
    for (int i = 0; i < 50; i += 3) scroller->JumpToDataIndex(i);
    EXPECT_LE(scroller->container()->childCount(), views + 1);  // one more at most, for a part-way cell

    list->count = 2;
    scroller->ReloadData();
    // Counts active children only, since spare views may remain under the container switched off.
    int active = 0;
    for (int i = 0; i < scroller->container()->childCount(); ++i)
        active += scroller->container()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 2);
}

TEST_F(RecyclingScrollerTest, JumpPutsTheCellPointAtTheViewportPoint) {
    Make(50, 10, 400);  // cell 5 starts at 550
    struct Case {
        float scrollerOffset;
        float cellOffset;
        bool useSpacing;
        float position;
    };
    // The position is the cell's start plus cellOffset of its size, minus scrollerOffset of the
    // view's 400. With spacing, the cell starts half a gap earlier and is a full gap longer. The
    // third case is 545 + 0.5 * 110 - 200 = 400, the last 545 + 110 - 400 = 255.
    for (const Case& c : {Case{0, 0, false, 550}, Case{0, 0, true, 545}, Case{0.5f, 0.5f, true, 400},
                          Case{1, 1, false, 250}, Case{1, 1, true, 255}}) {
        scroller->JumpToDataIndex(5, c.scrollerOffset, c.cellOffset, c.useSpacing);
        EXPECT_FLOAT_EQ(scroller->ScrollPosition(), c.position) << c.scrollerOffset << " " << c.cellOffset;
    }
    // Cell 49 starts near 5390, but the content is 5490 long and can scroll only 5090.
    scroller->JumpToDataIndex(49, 0, 0);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());  // clamped at the end
}

// Five cells of 100 in a 250 high view: one copy is 500 long, the middle copy starts at 500.
TEST_F(RecyclingScrollerTest, LoopingListShowsTheLastCellsAboveTheFirstAndWrapsToTheMiddleCopy) {
    Make(5, 0, 250, true);
    // The count is that of the data, not of the repeated cells.
    EXPECT_EQ(scroller->NumberOfCells(), 5);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 500);
    EXPECT_EQ(scroller->StartCellViewIndex(), 5);
    EXPECT_EQ(VisibleData(), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(0)->cellIndex, 5);

    // The view covers 460 to 710, cells 4 to 7. The range crosses the seam between two copies, so
    // the start index 4 is larger than the end index 2.
    scroller->SetScrollPosition(460);
    EXPECT_EQ(scroller->StartDataIndex(), 4);
    EXPECT_EQ(scroller->EndDataIndex(), 2);
    scroller->SetScrollPosition(120);  // strays into the first copy: moved on by one copy
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 620);
    EXPECT_EQ(scroller->StartDataIndex(), 1);
    // Too far down is moved back by one copy of 500. The same data stays in view, so the wrap does
    // not show.
    scroller->SetScrollPosition(1200);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 700);
    EXPECT_EQ(VisibleData(), (std::set<int>{2, 3, 4}));

    scroller->ReloadData(1);  // the middle copy's end
    // The middle copy ends at 1000, and less the view height of 250 that is 750.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 750);
    EXPECT_EQ(scroller->EndDataIndex(), 4);
}

TEST_F(RecyclingScrollerTest, LoopingJumpTakesTheClosestCopyOrTheAskedDirection) {
    Make(5, 0, 250, true);
    scroller->JumpToDataIndex(4);  // 400 is closer than 900
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 400);
    EXPECT_EQ(scroller->StartDataIndex(), 4);

    struct Case {
        RecyclingScroller::LoopJumpDirection direction;
        float halfway;
    };
    using Dir = RecyclingScroller::LoopJumpDirection;
    // Each glide starts at 500. Closest and Up head for 400 and pass 450 halfway, while Down heads
    // for 900 and passes 700.
    for (const Case& c : {Case{Dir::Closest, 450}, Case{Dir::Up, 450}, Case{Dir::Down, 700}}) {
        // Puts the list back to the middle copy's start, because the previous case left it at
        // another position.
        scroller->ReloadData(0);
        bool done = false;
        scroller->JumpToDataIndex(
            4, 0, 0, false, RecyclingScroller::TweenType::linear, 1.0f, [&] { done = true; }, c.direction);
        RunSeconds(0.5);
        // The tween is linear over one second, so half a second is the midpoint; the tolerance
        // allows for whole frames.
        EXPECT_NEAR(scroller->ScrollPosition(), c.halfway, 10) << static_cast<int>(c.direction);
        // Brings the total to 1.1 seconds, past the end of the tween.
        RunSeconds(0.6);
        EXPECT_TRUE(done);
        EXPECT_EQ(scroller->StartDataIndex(), 4);
        // The glide down to 900 must end a copy earlier, at 400, so every direction finishes
        // inside the same range.
        EXPECT_GE(scroller->ScrollPosition(), 250);
        EXPECT_LE(scroller->ScrollPosition(), 750);
    }
}

TEST_F(RecyclingScrollerTest, DraggingStopsAGlidingJump) {
    Make(50, 0, 400);
    bool done = false;
    scroller->JumpToDataIndex(40, 0, 0, true, RecyclingScroller::TweenType::linear, 1.0f, [&] { done = true; });
    // Lets the glide get under way, so that the press meets a moving list.
    RunSeconds(0.25);
    UiPointer::Press({150, 200});
    UiPointer::Move({150, 230});
    RunFrames(1);
    // Taken after a frame with the finger down. A glide still running would cover about 2000 more
    // in the next half second.
    const float held = scroller->ScrollPosition();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), held);  // the finger holds the list
    EXPECT_FALSE(done);
    UiPointer::Release({150, 230});
}

TEST_F(RecyclingScrollerTest, LoopingListKeepsFollowingTheFingerAcrossAWrap) {
    Make(5, 0, 250, true);
    // Close below 750, so the wrap falls in the middle of the drag and not at its start.
    scroller->SetScrollPosition(700);
    // Upwards in steps of 30, a frame each: the content passes 750 and comes back a copy mid-drag.
    UiPointer::Press({150, 20});
    // Seven moves, of which the first only begins the drag. The other six scroll 6 * 30 = 180, and
    // the wrap takes off 500, which leaves 380 and cell 3 at the top.
    for (float y = 50; y <= 230; y += 30) {
        UiPointer::Move({150, y});
        RunFrames(1);
    }
    UiPointer::Release({150, 230});
    EXPECT_NEAR(scroller->ScrollPosition(), 700 + 180 - 500, 1e-3);  // the first step starts the drag
    EXPECT_EQ(scroller->StartDataIndex(), 3);
}

}  // namespace
}  // namespace engine::testing_ui

// Both types are created through AddComponent by the fixture, and as in the other test files they
// are registered at global scope under their full names.
ENGINE_REGISTER_TYPE(engine::testing_ui::RowCell)
ENGINE_REGISTER_TYPE(engine::testing_ui::RowList)
