#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/TListView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;
using game::TListView;
using Event = TListView::ScrollEventType;

constexpr float kItemWidth = 200;

engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent, Vector2 size) {
    auto* rt = dynamic_cast<engine::RectTransform*>(engine::GameObject::Create(name, parent, true)->transform());
    rt->SetSizeDelta(size);
    return rt;
}

// A horizontal list 600 x 200 of items 200 x 100 laid out edge to edge: item i's centre sits at content x
// 200 i + 100, and content x 300 is the viewport's centre while the content rests at 0.
class ListViewTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform* root = NewRect("List", canvas->transform(), {600, 200});
        engine::RectTransform* view = NewRect("ViewPort", root, {0, 0});
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({1, 1});
        engine::RectTransform* content = NewRect("Content", view, {0, 0});
        auto* group = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        list = root->gameObject()->AddComponent<TListView>();
        list->EnsureScrollEvent().AddListener([this](Event e) { events.push_back(e); });
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            list->AddItem(NewRect("Item" + std::to_string(i), nullptr, {kItemWidth, 100})->gameObject(), -1);
        RunFrames(1);
        events.clear();
    }
    float X() const { return list->GetInnerContainerPosition().x; }
    // A drag of `moves` steps of `dx`, one step every `framesApart` frames, released on the frame after.
    void Drag(float dx, int moves, int framesApart = 1) {
        engine::PointerEventData e;
        e.position = {540, 960};
        list->OnBeginDrag(e);
        for (int i = 0; i < moves; ++i) {
            RunFrames(framesApart);
            e.delta = {dx, 0};
            list->OnDrag(e);
        }
        RunFrames(1);
        e.delta = {0, 0};
        list->OnEndDrag(e);
    }
    int RunToRest(double dt = 1.0 / 60.0) {
        int frames = 0;
        while (list->_autoScrolling && frames < 2000) {
            RunFrames(1, dt);
            ++frames;
        }
        return frames;
    }
    bool Saw(Event e) const { return std::find(events.begin(), events.end(), e) != events.end(); }

    TListView* list = nullptr;
    std::vector<Event> events;
};

TEST_F(ListViewTest, DragsAndFlingsComeToRestOnAnItem) {
    struct Case {
        const char* what;
        float dx;
        int moves, framesApart, itemLimit;
        float restX;
        int centre;
    } cases[] = {
        // Samples spanning a second give no inertia: the snap takes the item nearest the centre.
        {"slow drag", -50, 5, 10, -1, -200, 2},
        // 5 x -20 in 0.1 s: 1000 px/s, 500 of inertia: item 4 comes to the centre.
        {"fling", -20, 5, 1, -1, -600, 4},
        // 2600 px/s would carry item 9 to the centre; three items past item 2 is as far as it may go.
        {"fling past seven items, no limit", -52, 5, 1, -1, -1600, 9},
        {"fling past seven items, limit 3", -52, 5, 1, 3, -800, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        Fill(20);
        list->SetAttenuatingScrollMaxItemCount(c.itemLimit);
        Drag(c.dx, c.moves, c.framesApart);
        RunToRest();
        EXPECT_FLOAT_EQ(X(), c.restX) << c.what;
        EXPECT_EQ(list->GetCenterItemIndexInCurrentView(), c.centre) << c.what;
        EXPECT_TRUE(Saw(Event::eScrollBegan) && Saw(Event::eScrollEnded) && Saw(Event::eAutoScrollEnded)) << c.what;
        TearDown();
    }
}

TEST_F(ListViewTest, ABounceEnabledListDragsAtHalfSpeedPastAnEndAndSpringsBack) {
    struct Case {
        const char* what;
        int jumpTo;
        float dx;
        float draggedTo, restX;
        Event bounce;
    } cases[] = {
        // Item 0 may come to the centre (content x 200); past it the finger moves the content half as far.
        {"start", 0, 60, 380, 200, Event::eBounceLeft},
        {"end", 19, -60, -3780, -3600, Event::eBounceRight},
    };
    for (const Case& c : cases) {
        SetUp();
        Fill(20);
        list->SetBounceEnabled(true);
        list->JumpToItem(c.jumpTo, {0.5f, 0.5f}, {0.5f, 0.5f});
        events.clear();
        engine::PointerEventData e;
        list->OnBeginDrag(e);
        for (int i = 0; i < 5; ++i) {
            RunFrames(1);
            e.delta = {c.dx, 0};
            list->OnDrag(e);
        }
        EXPECT_FLOAT_EQ(X(), c.draggedTo) << c.what;  // one step at full speed, four at half
        EXPECT_TRUE(Saw(c.bounce)) << c.what;
        RunFrames(1);
        e.delta = {};
        list->OnEndDrag(e);
        EXPECT_TRUE(list->_autoScrolling) << c.what;
        const int frames = RunToRest();
        EXPECT_FLOAT_EQ(X(), c.restX) << c.what;
        EXPECT_EQ(frames, 63) << c.what;  // the 1 s bounce-back: ceil(1 / 0.016) steps
        TearDown();
    }
}

TEST_F(ListViewTest, WithoutBounceTheContentStopsAtItsBoundary) {
    Fill(20);
    Drag(60, 5);
    EXPECT_FLOAT_EQ(X(), 200);
    RunToRest();
    EXPECT_FLOAT_EQ(X(), 200);
    EXPECT_EQ(list->GetCenterItemIndexInCurrentView(), 0);
}

TEST_F(ListViewTest, AnAutoScrollRunningOutOfItsBoundaryBrakes) {
    Fill(20);
    list->SetBounceEnabled(true);
    list->StartAutoScroll({400, 0}, 1.0f, false);  // 200 inside, then out
    int frames = 0;
    while (!Saw(Event::eAutoScrollEnded) && frames++ < 100) RunFrames(1);
    // Out of the boundary at 204.8 (frame 32), braking from there on: the rest of the second runs 20 times
    // faster (two more frames) and the movement past 204.8 counts 0.05: 211.2, then 214.56 at the end.
    EXPECT_EQ(frames, 34);
    EXPECT_NEAR(X(), 214.56f, 1e-3f);
    EXPECT_TRUE(list->_autoScrolling);  // the bounce-back has begun
    RunToRest();
    EXPECT_FLOAT_EQ(X(), 200);
}

TEST_F(ListViewTest, AnAutoScrollEndsOnItsPlainProgressAndLastsAsLongAtAnyFrameRate) {
    struct Case {
        double dt;
        int frames;
    } cases[] = {{1.0 / 30, 32}, {1.0 / 60, 63}, {1.0 / 120, 125}};
    for (const Case& c : cases) {
        SetUp();
        Fill(20);
        list->SetAttenuatingAutoScrollFunc([](float p) { return 0.9f * p; });  // never reaches 1
        list->StartAutoScroll({-400, 0}, 1.0f, true);
        const int frames = RunToRest(c.dt);
        EXPECT_EQ(frames, c.frames) << c.dt;
        // A second of auto-scroll lasts 0.016 per 1/60 s at every rate: 1.0417 s, to within one frame.
        EXPECT_NEAR(frames * c.dt, 1.0 / 60 / 0.016, c.dt) << c.dt;
        EXPECT_FLOAT_EQ(X(), -400) << c.dt;
        TearDown();
    }
}

TEST_F(ListViewTest, JumpToAnItemAndTheClosestItem) {
    Fill(10);
    list->JumpToItem(6, {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(X(), -1000);
    EXPECT_EQ(list->GetCenterItemIndexInCurrentView(), 6);
    list->JumpToItem(0, {0, 0.5f}, {0, 0.5f});  // item 0's left edge at the view's left edge
    EXPECT_FLOAT_EQ(X(), 0);
    list->JumpToItem(42, {0.5f, 0.5f}, {0.5f, 0.5f});  // no such item
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ListViewTest, TheClosestItemOnEqualAndUnevenSpacing) {
    struct Case {
        std::vector<float> at;
        float target;
        int closest;
    } cases[] = {
        {{0, 2, 4}, 1, 0},                                         // a tie goes to the lower index
        {{0, 2, 4, 6}, 4.9f, 2},    {{0, 1, 2, 3, 100}, 2.9f, 3},  // a plain bisection answers 2
        {{0, 1, 2, 3, 100}, 60, 4}, {{0, 10, 11, 12, 13, 14}, 4, 0}, {{50}, -10, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        list->m_Content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetEnabled(false);
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            engine::RectTransform* item = NewRect("I", list->m_Content.get(), {0, 0});
            item->SetAnchoredPosition({c.at[i], 0});
        }
        list->UpdateItems();
        EXPECT_EQ(list->GetIndex(list->GetClosestItemToPosition({c.target, 0}, {0, 0})), c.closest) << c.target;
        TearDown();
    }
}

TEST_F(ListViewTest, FewSamplesOrSamplesAtOneInstantGiveNoVelocity) {
    Fill(20);
    engine::PointerEventData e;
    list->OnBeginDrag(e);
    e.delta = {-30, 0};
    for (int i = 0; i < 8; ++i) list->OnDrag(e);  // all in one instant
    EXPECT_EQ(list->_touchMoveDisplacements.size(), 6u);
    EXPECT_EQ(list->TouchMoveVelocity(), Vector2::zero());
}

TEST_F(ListViewTest, ItemsAddAndRemoveInListAndChildOrder) {
    Fill(3);
    engine::RectTransform* x = NewRect("X", nullptr, {kItemWidth, 100});
    list->AddItem(x->gameObject(), 7);
    EXPECT_EQ(log.Count("给定索引超出ListView元素数量，被自动裁剪为【3】"), 1u);
    EXPECT_EQ(list->GetIndex(x), 3);
    EXPECT_EQ(x->GetSiblingIndex(), 3);
    list->mDefaultAddOnTop = true;
    engine::RectTransform* y = NewRect("Y", nullptr, {kItemWidth, 100});
    list->AddItem(y->gameObject(), -1);
    EXPECT_EQ(list->GetIndex(y), 0);
    EXPECT_EQ(y->GetSiblingIndex(), 0);

    EXPECT_FALSE(list->RemoveItem(5));
    EXPECT_EQ(log.Count("没有索引为【5】的元素，移除失败"), 1u);
    std::vector<std::string> removed;
    list->RemoveMethod.AddListener([&](engine::GameObject* go) { removed.push_back(go->name()); });
    EXPECT_EQ(list->RemoveAllItems(), 5);
    EXPECT_EQ(removed, (std::vector<std::string>{"X", "Item2", "Item1", "Item0", "Y"}));
}

TEST_F(ListViewTest, AddAndRemoveAnimationsRunOnScaledTime) {
    Fill(2);
    list->SetAnimationTime(0.3f);
    engine::Ref<engine::RectTransform> x = NewRect("X", nullptr, {kItemWidth, 100});
    list->AddItem(x->gameObject(), -1);
    RunFrames(9);
    EXPECT_GT(x->sizeDelta().x, 0);
    EXPECT_LT(x->sizeDelta().x, kItemWidth);
    RunFrames(20);
    EXPECT_EQ(x->sizeDelta().x, kItemWidth);
    EXPECT_EQ(x->localScale(), engine::Vector3(1, 1, 0));

    EXPECT_TRUE(list->RemoveItem(x->gameObject()));
    EXPECT_EQ(list->GetIndex(x.get()), -1);  // out of the lists at once
    EXPECT_NE(x->parent(), nullptr);         // still shrinking
    RunFrames(30);
    EXPECT_FALSE(x);  // given to the removal listener, which destroys it
}

TEST_F(ListViewTest, NormalisedPositionAndLocate) {
    Fill(10);  // 2000 wide, 1400 hidden
    list->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(X(), -700);
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0.5f);
    list->SetHorizontalNormalizedPosition(0.5f + 0.005f / 1400);  // 0.005 away: nothing changes
    EXPECT_FLOAT_EQ(X(), -700);
    struct Case {
        int index;
        float position;
    } cases[] = {{0, 0}, {1, 0.2f}, {10, 1}, {-3, 0}};
    for (const Case& c : cases) {
        list->LocateTo(c.index);
        EXPECT_NEAR(list->horizontalNormalizedPosition(), c.position, 1e-5f) << c.index;
    }
}

TEST_F(ListViewTest, AShortContentReadsItsSideOfTheView) {
    Fill(2);  // 400 wide in a 600 view
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0);
    list->m_Content->SetAnchoredPosition({-50, 0});
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 1);
}

}  // namespace
