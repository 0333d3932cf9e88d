#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/SweepData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityUIControl.h"
#include "screens/modes/Bg_ActivityLevel_ItemSAComponent.h"
#include "screens/modes/Bg_BossRush_ItemSAComponent.h"
#include "screens/modes/Bg_Scroll_ActivityLevel_ItemSAComponent.h"
#include "screens/modes/Page_ActivitySAComponent.h"
#include "screens/modes/tests/ActivityScreensTest.h"
#include "tests/support/Shown.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {

using testsupport::ShownInHierarchy;

namespace {

constexpr std::uint64_t kHour = 3'600'000;
constexpr std::uint64_t kDay = 24 * kHour;

class ActivityPageTest : public ActivityScreensTest {
protected:
    void SetUp() override {
        ActivityScreensTest::SetUp();
        ActivityUIControl::ResetStaticsForTests();
        Model().mAchieveStage_ = 5;
        ServerClock::SetNetTime(kStartMs);
        // The player on page 4, as the pager leaves it.
        UI_Manager::GetInstance()->GetWindow<UI_MainMenu>("UI_MainMenu")->PageView()->SetCurrentPage(4);
        RunFrames(40);
    }
    void TearDown() override {
        ActivityUIControl::ResetStaticsForTests();
        ActivityScreensTest::TearDown();
    }
    static std::uint64_t Now() { return ServerClock::GetTimeStamp(true); }
    Activity& Add(std::uint32_t id, std::int64_t startFromNow = -1, std::int64_t endFromNow = 2 * kDay) {
        if (!Model().mActivities_) Model().mActivities_ = std::make_shared<std::vector<Activity>>();
        Activity a;
        a.set_id("act" + std::to_string(id));
        a.set_title("Title" + std::to_string(id));
        a.set_activityid(id);
        a.set_maxnumber(3);
        a.set_starttime(Now() + startFromNow * static_cast<std::int64_t>(kHour));
        a.set_endtime(Now() + endFromNow);
        Model().mActivities_->push_back(a);
        return Model().mActivities_->back();
    }
    static Page_ActivitySAComponent* Page() { return engine::Object::FindObjectOfType<Page_ActivitySAComponent>(true); }
    static ActivityUIControl* MapEntry(const std::string& kind) {
        for (auto* c : engine::Object::FindObjectsOfType<ActivityUIControl>(true))
            if (c->gameObject()->name() == "ActivityMap_" + kind) return c;
        return nullptr;
    }
    static void Refresh() { UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshActivities); }
    // The list's entries in order, as (kind, activity id).
    static std::vector<std::pair<char, std::uint32_t>> ListEntries() {
        std::vector<std::pair<char, std::uint32_t>> out;
        engine::Transform* c = Page()->Container();
        for (int i = 0; i < c->childCount(); ++i) {
            engine::GameObject* go = c->GetChild(i)->gameObject();
            if (auto* e = go->GetComponent<Bg_ActivityLevel_ItemSAComponent>())
                out.emplace_back('L', e->mActivity_->activityid());
            else if (auto* i3 = go->GetComponent<Bg_Scroll_ActivityLevel_ItemSAComponent>())
                out.emplace_back('I', i3->mActivity_->activityid());
            else if (auto* b = go->GetComponent<Bg_BossRush_ItemSAComponent>())
                out.emplace_back('B', b->mActivity_->activityid());
        }
        return out;
    }
};

// The packaged page and its entry templates bind every named child.
TEST_F(ActivityPageTest, PackagedTemplatesBindCleanly) {
    for (const char* path :
         {"UI/Pages/Page_Activity", "UI/Activity/Bg_ActivityLevel_Item", "UI/Activity/Bg_Scroll_ActivityLevel_Item",
          "UI/Activity/Bg_BossRush_Item", "UI/Activity/IllegalZone_Level_Item", "UI/Windows/UI_Activity_Ready",
          "UI/Windows/UI_WorldBoss", "UI/Windows/UI_IllegalZone_Main", "UI/Windows/UI_IllegalZone_Ready"}) {
        log.Clear();
        auto prefab = engine::Resources::Load<engine::GameObject>(path);
        ASSERT_TRUE(prefab) << path;
        engine::Ref<engine::GameObject> made(engine::Object::Instantiate(prefab.get()));
        RunFrames(1);
        EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << path << "\n" << log.Text();
        engine::Object::Destroy(made.get());
    }
}

// The page is the menu's page 4 and shows its lock; the list follows the sort keys (weights, +100000 below the
// unlock stage, +10000 before the start), skips ended activities and those without a table row.
TEST_F(ActivityPageTest, ListIsBuiltInSortKeyOrderWithTheEntryKindOfEachId) {
    ASSERT_TRUE(Page());
    EXPECT_TRUE(Page()->Bg_Locked_Mask->gameObject()->activeSelf());
    EXPECT_EQ(Page_ActivitySAComponent::ActivityMenuOpenStatus, Page_ActivitySAComponent::kLockedStatus);
    EXPECT_FALSE(gm->mActivityMenuOpenTag_);
    Add(5);              // 5 + 700 + 100000 (stage 5 < 6)
    Add(0, 2);           // 0 + 900 + 10000: starts in two hours
    Add(6);              // 6 + 800
    Add(3);              // 3 + 600
    Add(2, -1, -kHour);  // ended: no entry
    Add(99);             // no table row: no entry, one line
    log.Clear();
    Refresh();
    RunFrames(1);
    using E = std::vector<std::pair<char, std::uint32_t>>;
    EXPECT_EQ(ListEntries(), (E{{'I', 3}, {'B', 6}, {'L', 0}, {'B', 5}}));
    EXPECT_TRUE(log.Contains("activity 99 has no activity-level row")) << log.Text();
    // The model's list itself was sorted in place (99 has only its weight).
    std::vector<std::uint32_t> order;
    for (const auto& a : *Model().mActivities_) order.push_back(a.activityid());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 3, 6, 99, 0, 5}));

    // An empty list destroys the entries and leaves the page as it was.
    Model().mActivities_->clear();
    Refresh();
    RunFrames(1);
    EXPECT_TRUE(ListEntries().empty());
    EXPECT_TRUE(Page()->gameObject()->activeSelf());
}

// However long the list, it starts at the top of the page: the pager's vertical scroll view on the page is the
// list whose content holds the entries, and the first entry's top is the view's top.
TEST_F(ActivityPageTest, TheListStartsAtTheTopOfThePageAndThePagerScrollsIt) {
    for (const std::uint32_t id : {0u, 1u, 3u, 5u, 6u, 8u, 11u}) Add(id);
    Refresh();
    RunFrames(2);
    const engine::ScrollRect* list =
        UI_Manager::GetInstance()->GetWindow<UI_MainMenu>("UI_MainMenu")->PageView()->mVScrollRect.get();
    ASSERT_TRUE(list && list->content() && list->viewRect());
    engine::Transform* container = Page()->Container();
    ASSERT_GE(container->childCount(), 5);
    EXPECT_TRUE(container->IsChildOf(list->content()));
    const auto top = [](const engine::Component* c) { return engine::RectTransform::Of(c)->GetWorldCorners()[1].y; };
    EXPECT_NEAR(top(container->GetChild(0)), top(list->viewRect()), 1.0f);
    EXPECT_LE(top(container->GetChild(container->childCount() - 1)), top(container->GetChild(0)));
}

// With the activity-menu flag cleared (the page's lock clears it) a map entry shows no name, pictures or mark,
// counts as unlocked and a press opens its window; an entry without a server activity hides.
TEST_F(ActivityPageTest, MapEntriesFindTheirActivityAndOpenItsWindow) {
    Add(3);
    Add(0);
    Refresh();
    RunFrames(1);
    ActivityUIControl* zone = MapEntry("IllegalZone");
    ActivityUIControl* chase = MapEntry("Chase");
    ActivityUIControl* boss = MapEntry("WorldBoss");
    ASSERT_TRUE(zone && chase && boss);
    EXPECT_TRUE(ShownInHierarchy(zone->gameObject()));
    EXPECT_FALSE(boss->gameObject()->activeSelf());
    EXPECT_TRUE(zone->mIsUnlock);
    EXPECT_FALSE(zone->mNameText->gameObject()->activeSelf());
    EXPECT_FALSE(zone->mLockIcon->gameObject()->activeSelf());
    zone->mBtn->onClick().Invoke();
    EXPECT_TRUE(Window("UI_IllegalZone_Main"));
    chase->mBtn->onClick().Invoke();
    EXPECT_TRUE(Window("UI_Activity_Ready"));
}

// A finished sweep is collected by the first press (once), and only the second opens the window.
TEST_F(ActivityPageTest, AFinishedSweepPaysOnTheFirstPressAndOpensOnTheSecond) {
    Add(3);
    Refresh();
    RunFrames(1);
    auto sweep = std::make_shared<SweepData>();
    sweep->Init(0, static_cast<std::int64_t>(Now() / 1000) - 120, 60, SweepType::ST_illegalZone, 0);
    ASSERT_TRUE(Model().AddSweepDataByType(SweepType::ST_illegalZone, sweep));
    ActivityUIControl* zone = MapEntry("IllegalZone");
    ASSERT_TRUE(zone && zone->GetSweepIsComplete());
    zone->mBtn->onClick().Invoke();
    EXPECT_FALSE(Window("UI_IllegalZone_Main"));
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_illegalZone));
    RunFrames(2);
    const int paid = Model().GoldCount();
    zone->mBtn->onClick().Invoke();
    EXPECT_TRUE(Window("UI_IllegalZone_Main"));
    RunFrames(2);
    EXPECT_EQ(Model().GoldCount(), paid);
}

// With the flag set, an entry locked before its start shows the opening text and unlocks by itself within 60
// frames of the start (raising the new-unlock mark); an ended activity's entry hides within 60 frames.
TEST_F(ActivityPageTest, MapEntryUnlocksAfterItsStartAndHidesAfterItsEnd) {
    Activity& a = Add(6);
    a.set_starttime(Now() + 1000);
    a.set_endtime(Now() + 3000);
    Refresh();
    RunFrames(1);
    ActivityUIControl* rush = MapEntry("BossRush");
    ASSERT_TRUE(rush);
    gm->mActivityMenuOpenTag_ = true;
    rush->Refresh();
    EXPECT_FALSE(rush->mIsUnlock);
    ASSERT_TRUE(rush->mLockTipText);
    EXPECT_TRUE(rush->mLockTipText->Text_Lock_Tips2->gameObject()->activeSelf());
    EXPECT_FALSE(ActivityUIControl::IsShowNewUnlockMark);
    rush->mBtn->onClick().Invoke();
    EXPECT_FALSE(Window("UI_Activity_Ready"));
    ServerClock::SetNetTime(kStartMs + 1500);
    RunFrames(61);
    EXPECT_TRUE(rush->mIsUnlock);
    EXPECT_TRUE(ActivityUIControl::IsShowNewUnlockMark);
    EXPECT_TRUE(ShownInHierarchy(rush->gameObject()));
    ServerClock::SetNetTime(kStartMs + 4000);
    RunFrames(61);
    EXPECT_FALSE(rush->gameObject()->activeSelf());
}

// The world boss's red mark is hidden in its last day; the badge's IsShowActivityMark follows the seen entries.
TEST_F(ActivityPageTest, WorldBossMarkIsHiddenInItsLastDay) {
    Activity& boss = Add(5, -1, 2 * kDay);
    Model().mAchieveStage_ = 10;
    Refresh();
    RunFrames(1);
    ActivityUIControl* entry = MapEntry("WorldBoss");
    ASSERT_TRUE(entry);
    gm->mActivityMenuOpenTag_ = true;
    entry->Refresh();
    ASSERT_TRUE(entry->mIsUnlock);
    EXPECT_TRUE(entry->mMark->activeSelf());
    EXPECT_TRUE(ActivityUIControl::IsShowActivityMark());
    boss.set_endtime(Now() + kDay - 1);
    entry->Refresh();
    EXPECT_FALSE(entry->mMark->activeSelf());
    EXPECT_FALSE(ActivityUIControl::IsShowActivityMark());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// List entries: with the flag set a future activity shows its mask and unlocks by itself within 60 frames; the
// boss entry of the world boss (column 22 not 1) shows only the enter button and the tries; the boss rush (1)
// shows its start; a gold VIP sees no bubble.
TEST_F(ActivityPageTest, ListEntriesLockUnlockAndShowTheirButtons) {
    Add(0).set_starttime(Now() + 1000);
    Add(5);
    Add(6);
    Model().mAchieveStage_ = 10;
    Refresh();
    RunFrames(1);
    Bg_ActivityLevel_ItemSAComponent* level = nullptr;
    Bg_BossRush_ItemSAComponent* boss = nullptr;
    Bg_BossRush_ItemSAComponent* rush = nullptr;
    engine::Transform* c = Page()->Container();
    for (int i = 0; i < c->childCount(); ++i) {
        engine::GameObject* go = c->GetChild(i)->gameObject();
        if (auto* e = go->GetComponent<Bg_ActivityLevel_ItemSAComponent>()) level = e;
        if (auto* b = go->GetComponent<Bg_BossRush_ItemSAComponent>())
            (b->mActivity_->activityid() == 5 ? boss : rush) = b;
    }
    ASSERT_TRUE(level && boss && rush);
    EXPECT_TRUE(boss->Btn_Activity_Enter->gameObject()->activeSelf());
    EXPECT_FALSE(boss->Btn_Activity_Start->gameObject()->activeSelf());
    EXPECT_TRUE(boss->Text_Atitvity_PlayTime->gameObject()->activeSelf());
    EXPECT_TRUE(rush->Btn_Activity_Start->gameObject()->activeSelf());
    EXPECT_FALSE(rush->Btn_Activity_Enter->gameObject()->activeSelf());
    EXPECT_EQ(level->Text_EnergyNum->text(), "X10");
    EXPECT_TRUE(level->Vip_Bubble->gameObject()->activeSelf());

    gm->mActivityMenuOpenTag_ = true;
    level->CheckActivityUnlock();
    EXPECT_FALSE(level->mIsUnlock);
    EXPECT_TRUE(level->Bg_ActivityLevel_Mask->gameObject()->activeSelf());
    EXPECT_TRUE(level->Text_OpenTime->gameObject()->activeSelf());
    ServerClock::SetNetTime(kStartMs + 2000);
    RunFrames(61);
    EXPECT_TRUE(level->mIsUnlock);
    EXPECT_FALSE(level->Bg_ActivityLevel_Mask->gameObject()->activeSelf());

    Model().mMedalGotTag_ = 2;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kCheckOpen);
    EXPECT_FALSE(level->Vip_Bubble->gameObject()->activeSelf());
}

// Without the server clock the end time reads the "99" parts and the start is off.
TEST_F(ActivityPageTest, ListEntryWithoutTheClock) {
    Add(1);
    ServerClock::SetNetTime(0);
    Refresh();
    RunFrames(1);
    engine::Transform* c = Page()->Container();
    ASSERT_EQ(c->childCount(), 1);
    auto* level = c->GetChild(0)->GetComponent<Bg_ActivityLevel_ItemSAComponent>();
    ASSERT_TRUE(level);
    EXPECT_NE(level->Text_Activity_EndTime->text().find("99"), std::string::npos);
    EXPECT_FALSE(level->Btn_Activity_Start->interactable());
}

}  // namespace
}  // namespace game
