// The reward windows over the packaged main road: every claim pays once whatever the player or the device does
// (a double tap, two claim paths at once, the process killed at any file operation of its save), and a day of
// claims outlives a restart, with new tasks the day after.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyExpAward.h"
#include "model/records/DailyTaskData.h"
#include "model/records/StageAward.h"
#include "model/records/WeekTaskData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/UI_Task_Achievement.h"
#include "screens/modes/UI_Task_Popup.h"
#include "screens/modes/UI_TimeReward.h"
#include "screens/modes/UI_TimingLogin.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"
#include "ui/links/ItemEnums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::GameManager;
using game::GameRunningData;
using game::UI_Manager;

// 2026-01-01 12:30 UTC, the device's zone: the noon gift is claimable.
constexpr std::int64_t kStartMs = 1'767'270'600'000;
// The first two numbers of the award ReadyChest builds when no chest is configured: {11, 4, 100}.
constexpr int kItems = 11;
constexpr int kGoldRow = 4;

// Fetched anew at each call, so the helpers follow the manager across restarts. A reference kept
// from before a quit must not be used after it, and neither this nor Model() may be called between
// a quit and the next start.
GameManager& Gm() {
    return *GameManager::GetInstance();
}
GameRunningData& Model() {
    return *Gm().GetRunningData();
}

// Gold, gems and every stored item: what any reward raises.
std::int64_t Wealth() {
    // A plain sum over unlike things, good only for comparing before and after: 100 gold and 2
    // gems raise it by 102. Spending an item lowers it.
    std::int64_t sum = Model().GoldCount() + Model().DiamondCount();
    for (const auto& [row, item] : Model().GetAllItemDic())
        if (item) sum += item->mCount_();
    return sum;
}

// Opens a window as a popup and gives it three frames before it is used. The result is null when
// the opening callback did not run, which each caller asserts on.
template <class W>
W* Open(const char* name) {
    W* window = nullptr;
    game::OpenWindow<W>(name, "PopUp", [&](W& w) { window = &w; });
    apptest::StepFrames(3);
    return window;
}

// Closes the windows the claims open and the got-item dialogs, skipping those that are not up,
// then steps two frames before the test goes on.
void CloseAll() {
    for (const char* name : {"UI_GotItem", "UI_GotItem_HaveDesc", game::UI_Task_Popup::kName,
                             game::UI_Task_Achievement::kName, game::UI_TimeReward::kName, game::UI_TimingLogin::kName})
        if (UI_Manager::GetInstance()->IsWindowExist(name))
            UI_Manager::GetInstance()->RemoveWindowByName("PopUp", name, true);
    apptest::StepFrames(2);
}

// The packaged task the test finishes (the save keeps tasks by their table rows).
template <class Map>
void Finish(Map& list) {
    // A failed ASSERT records the failure but returns only from this helper; the caller runs on.
    ASSERT_TRUE(apptest::FinishTask(list));
}

// Looks the task up again instead of keeping a pointer, so it also works after a restart. It
// relies on FinishableTask choosing the same task once that one is claimed; no task counts as
// unclaimed.
template <class Map>
bool Claimed(Map& list) {
    const auto* task = apptest::FinishableTask(list);
    return task && task->mGotTag_;
}

// Makes the first chest claimable. A configured chest is kept and one is built only when the list
// is empty. All claimed marks are cleared, and the activity value is raised to the need but never
// lowered: with a need of 20, 0 becomes 20 and 50 stays 50.
void ReadyChest() {
    auto& chests = Model().GetDailyExpAwardList();
    if (chests.empty()) {
        game::DailyExpAward a;
        a.mIndex_ = 0;
        a.mNeedExp_ = 20;
        a.mAwardList_ = {{kItems, kGoldRow, 100}};
        chests.push_back(a);
    }
    Gm().mDailyTaskRewardIndexes.clear();
    Gm().mDailyTaskActiveValue = std::max(Gm().mDailyTaskActiveValue, chests.front().mNeedExp_);
}

// The achievements already reached, made unclaimed again; false when the road reached none.
bool ReachedAchievements(bool unclaim) {
    // One walk serves both arming and checking. With `unclaim` it resets the marks and tells
    // whether there was anything to reset; without it, it tells whether all reached achievements
    // are claimed, and an empty set counts as not claimed.
    bool any = false;
    bool allClaimed = true;
    for (auto& a : Model().GetStageAwardList()) {
        // Only stages below the reached one count: with mAchieveStage_ at 3, those are 0, 1 and 2.
        // Entries without an award are left out, as claiming them would pay nothing.
        if (!a || a->mStage_ < 0 || a->mStage_ >= Model().mAchieveStage_ || a->mAwardList_.empty()) continue;
        if (unclaim) a->mGotTag_ = false;
        any = true;
        allClaimed = allClaimed && a->mGotTag_;
    }
    return unclaim ? any : any && allClaimed;
}

// Moves the start of the idle time back. The clock is in milliseconds and the start in seconds,
// hence the division; three hours put it 10800 seconds before now.
void IdleFor(std::int64_t seconds) {
    Gm().mOfflineRewardSeconds_ = Gm().GetTimeStamp(true) / 1000 - seconds;
}

// Gives the noon gift some gold if it has none (a protobuf field that was never set also reads 0)
// and clears its last claim time, 0 being what the claim's `marked` reads as unclaimed. The
// recheck comes last, so it sees both changes.
void NoonGiftConfigured() {
    if (!Model().mPaymentKAC_) Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
    if (Model().mPaymentKAC_->timinglogin1().gold() == 0) Model().mPaymentKAC_->mutable_timinglogin1()->set_gold(100);
    Gm().SetLastTimingLoginTimestamp(GameManager::TimingloginType::eNoon, 0);
    Gm().CheckAndResetTimingloginTimeInfo();
}

// One reward as a set of functions. They reach the model when called and hold no window or task,
// so the same entry serves across restarts. An ASSERT that fails inside one leaves only that
// function; the test carries on to its checks of `paid` and `marked`.
struct Claim {
    const char* name;
    std::function<void()> arm;     // makes it claimable, in the model only
    std::function<void()> tap;     // a double tap, then the window's other path to the same claim
    std::function<bool()> marked;  // read after a restart
    // What the claim raises, by default Wealth. The daily task measures the activity value
    // instead. The ticket claim measures gold alone, because the ticket itself counts in Wealth
    // and using it up would blur the difference.
    std::function<std::int64_t()> paid = Wealth;
};

// The names are also keys: the day-of-claims test finds and skips entries by them, so renaming one
// means changing it there too.
std::vector<Claim> Claims() {
    using Popup = game::UI_Task_Popup;
    return {
        {"noon gift", NoonGiftConfigured,
         [] {
             auto* w = Open<game::UI_TimingLogin>(game::UI_TimingLogin::kName);
             ASSERT_TRUE(w);
             ASSERT_TRUE(w->NoonSupply());
             // The button is copied out first, so the second tap does not go back through a panel
             // the first claim may have changed.
             auto claim = w->NoonSupply()->Btn_Claim;
             claim->onClick().Invoke();
             claim->onClick().Invoke();
         },
         [] { return Gm().GetLastTimingLoginTimestamp(GameManager::TimingloginType::eNoon) != 0; }},
        {"daily task", [] { Finish(Model().GetDailyTaskDic()); },
         [] {
             auto* w = Open<Popup>(Popup::kName);
             ASSERT_TRUE(w);
             const auto* task = apptest::FinishableTask(Model().GetDailyTaskDic());
             // The row is matched by the address of its task in the model, so the double tap lands
             // on the task that was armed and not on another claimable row.
             for (auto* row : w->dailyTaskItemList)
                 if (row->mTaskData == task) {
                     row->OnClaim();
                     row->OnClaim();
                 }
             // The second path to the same task: claim-all must not pay again what the row already
             // paid.
             w->ClaimAllDaily();
         },
         [] { return Claimed(Model().GetDailyTaskDic()); },
         [] { return static_cast<std::int64_t>(Gm().mDailyTaskActiveValue); }},
        {"task chest", ReadyChest,
         [] {
             auto* w = Open<Popup>(Popup::kName);
             ASSERT_TRUE(w);
             ASSERT_FALSE(w->dailyExpItemList.empty());
             // The first item of the window is tapped, and `marked` looks for index 0, so both
             // mean the chest at the front of the list that ReadyChest prepared.
             w->dailyExpItemList[0]->OnClick();
             w->dailyExpItemList[0]->OnClick();
             w->GetAllDailyRewards();
         },
         [] {
             const auto& got = Gm().mDailyTaskRewardIndexes;
             return std::find(got.begin(), got.end(), 0) != got.end();
         }},
        {"weekly claim-all", [] { Finish(Model().GetWeekTaskData()); },
         [] {
             auto* w = Open<Popup>(Popup::kName);
             ASSERT_TRUE(w);
             w->ClaimAllWeekly();
             w->ClaimAllWeekly();
         },
         [] { return Claimed(Model().GetWeekTaskData()); }},
        {"achievement claim-all", [] { ASSERT_TRUE(ReachedAchievements(true)); },
         [] {
             auto* w = Open<game::UI_Task_Achievement>(game::UI_Task_Achievement::kName);
             ASSERT_TRUE(w);
             w->ClaimAll();
             w->ClaimAll();
         },
         [] { return ReachedAchievements(false); }},
        {"idle reward", [] { IdleFor(3 * 3600); },
         [] {
             auto* w = Open<game::UI_TimeReward>(game::UI_TimeReward::kName);
             ASSERT_TRUE(w);
             // After the double tap the doubled claim is tried on the same idle time. `marked`
             // then expects less than an hour of idling, which holds only if the three armed hours
             // were used up.
             w->PlainClaim();
             w->PlainClaim();
             w->DoubledClaim();
         },
         [] { return Gm().GetTimeStamp(true) / 1000 - Gm().mOfflineRewardSeconds_ < 3600; }},
        {"idle reward doubled by a ticket",
         [] {
             IdleFor(3 * 3600);
             // Each arming adds a ticket, so a run that arms twice holds one more; this is another
             // reason the claim is measured in gold.
             Model().AddItemToStorage(game::ItemType::eMovieTicket, 1, false);
         },
         [] {
             auto* w = Open<game::UI_TimeReward>(game::UI_TimeReward::kName);
             ASSERT_TRUE(w);
             // The ticket path is tapped twice and then the plain one, the reverse of the entry
             // above, so neither order may pay a second time.
             w->OnVideo();
             w->OnVideo();
             w->PlainClaim();
         },
         [] { return Gm().GetTimeStamp(true) / 1000 - Gm().mOfflineRewardSeconds_ < 3600; },
         [] { return static_cast<std::int64_t>(Model().GoldCount()); }},
    };
}

class ClaimsRoadTest : public apptest::RoadTest {
protected:
    // A later start, a minute after the clock the last run stopped at.
    static bool Restart(std::int64_t laterMs = 60'000) {
        // Time goes on from where the last run's clock stopped, so a restart never moves it
        // backwards.
        const std::int64_t at = engine::Clock::UtcNowMs() + laterMs;
        game::RoadLog road;
        return apptest::RestartToMenu(road, apptest::PayingDevice(), at);
    }
    // The armed state reaches the file before the claim.
    static void Arm(const Claim& c) {
        // The order matters: the model is changed first, then synced, then written out. The
        // restart that follows can find the reward unclaimed only if all of this is done before
        // the quit.
        c.arm();
        Gm().Sync();
        Gm().SaveLink().SaveArchiveData(true);
        Gm().SaveLink().SaveIfDirty();
    }
};

TEST_F(ClaimsRoadTest, EveryClaimReachesTheFileWithItsGrantOrNotAtAll) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, apptest::PayingDevice(), kStartMs));
    // The road is played once. Every later run continues from the files of the run before, which
    // is why each one arms its claim again.
    engine::Runtime::Quit();
    for (const Claim& claim : Claims()) {
        SCOPED_TRACE(claim.name);
        // The clean run (kill 0) notes the file operations of the claim that change the disk: a kill before each
        // of them is a distinct state of the files. The first kKills of them cover the claim's own save.
        constexpr std::size_t kKills = 12;
        // The list grows while the loop walks it: the clean run at the front appends the
        // operations to stop at. The loop therefore goes by index and copies the value, as an
        // append may move the elements.
        std::vector<int> kills = {0};
        // Set by the clean run, which comes first, and used by each killed run as the full amount.
        std::int64_t due = 0;
        for (std::size_t k = 0; k < kills.size(); ++k) {
            const int kill = kills[k];
            SCOPED_TRACE("killed at file operation " + std::to_string(kill));
            ASSERT_TRUE(Restart(1000));
            Arm(claim);
            engine::Runtime::Quit();
            // A second start before the claim, so the run begins from what the file holds and not
            // from what was armed in memory.
            ASSERT_TRUE(Restart(1000));
            ASSERT_FALSE(claim.marked()) << "the file holds the claim unclaimed";
            claim.arm();  // what the save does not hold (the server's gift config), again
            // Read after the second arming, so anything arming itself adds is not counted as paid.
            const std::int64_t before = claim.paid();
            int seen = 0;
            // Counts each file operation from 1, reads included, and stops at the chosen one. If
            // the clean run sees read, write, read, rename, the list becomes {0, 2, 4}, and the
            // next two runs stop at operations 2 and 4. Kill 0 never matches, so the clean run
            // goes through. The numbers carry over only while the runs perform the same operations
            // in the same order.
            engine::Files::SetFaultHook([&](engine::FileOp op, const std::string&) {
                ++seen;
                const bool changes = op == engine::FileOp::Write || op == engine::FileOp::Rename ||
                                     op == engine::FileOp::Link || op == engine::FileOp::Delete;
                // The list already holds the 0, so this limit allows twelve kills besides the
                // clean run.
                if (kill == 0 && changes && kills.size() <= kKills) kills.push_back(seen);
                return seen == kill ? engine::FaultAction::Stop : engine::FaultAction::Proceed;
            });
            claim.tap();
            apptest::StepFrames(5);
            CloseAll();
            engine::Runtime::Quit();  // a killed process writes nothing more
            // Removed before the next start, whose own file operations must succeed. The hook also
            // refers to `seen`, which ends with this pass of the loop.
            engine::Files::SetFaultHook(nullptr);

            ASSERT_TRUE(Restart(1000));
            // Measured after a restart, so it shows what reached the file and not what the stopped
            // process had in memory.
            const std::int64_t paid = claim.paid() - before;
            if (kill == 0) {
                due = paid;
                EXPECT_TRUE(claim.marked());
                EXPECT_GT(due, 0);
                // At least one kill must have been found; otherwise the claim would pass without
                // being interrupted once.
                EXPECT_GT(kills.size(), 1u);
            } else {
                // Mark and grant must agree. With 100 due, a marked claim must have paid 100 and
                // an unmarked one 0: marked with 0 is a lost reward, unmarked with 100 could be
                // claimed again.
                EXPECT_EQ(paid, claim.marked() ? due : 0) << "marked " << claim.marked();
            }
            engine::Runtime::Quit();
        }
    }
}

TEST_F(ClaimsRoadTest, ADayOfClaimsOutlivesARestartAndTheNextDayBringsNewTasks) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, apptest::PayingDevice(), kStartMs));
    engine::InputScript::Internal_Reset();  // from here on the test plays
    testsupport::PinnedFields fields;
    std::uint64_t hash = testsupport::BattleStateHash::Of(&fields);
    const std::vector<Claim> claims = Claims();
    // Tasks, a chest, the weekly claim-all, 3 h idle doubled by a ticket, the noon gift.
    for (const char* name :
         {"daily task", "task chest", "weekly claim-all", "idle reward doubled by a ticket", "noon gift"}) {
        SCOPED_TRACE(name);
        // The result is used without a check against end(), so each name in the list above must
        // match an entry of Claims() exactly.
        const Claim& c =
            *std::find_if(claims.begin(), claims.end(), [&](const Claim& k) { return k.name == std::string(name); });
        // Armed in memory only, without the save and restart of the other test: here all five
        // claims belong to one running session.
        c.arm();
        const std::int64_t before = c.paid();
        c.tap();
        apptest::StepFrames(30);
        CloseAll();
        EXPECT_TRUE(c.marked());
        EXPECT_GT(c.paid(), before);
        // The exact amount goes into the pinned hash, so a changed reward shows up even though the
        // check above only asks for more than before.
        fields.Mix(hash, name, c.paid() - before);
    }
    fields.Mix(hash, "wealth", Wealth());
    EXPECT_EQ(fields.Moved("ClaimsRoad.ADayOfClaims", hash, 3381815435291436924ull), "");
    // Taken before the quit, for comparison with what the next start loads.
    const std::int64_t wealth = Wealth();
    engine::Runtime::Quit();

    ASSERT_TRUE(Restart());
    for (const Claim& c : claims) {
        // The two entries left out are the ones the loop above did not claim.
        if (std::string(c.name) != "achievement claim-all" && std::string(c.name) != "idle reward") {
            EXPECT_TRUE(c.marked()) << c.name << " after a restart";
        }
    }
    // Equal in both directions: the restart loses nothing that was granted and pays nothing a
    // second time.
    EXPECT_EQ(Wealth(), wealth);
    engine::Runtime::Quit();

    // A whole day in milliseconds, 86,400,000, which still fits a 32-bit int. It starts from the
    // clock of the last run, so the new start falls on the next date.
    ASSERT_TRUE(Restart(24 * 3600 * 1000));
    apptest::StepFrames(60);
    EXPECT_TRUE(Gm().mDailyTaskRewardIndexes.empty()) << "the chests start again";
    // Covers every daily task in the list, not just the one claimed the day before.
    for (const auto& [type, task] : Model().GetDailyTaskDic()) EXPECT_FALSE(task.mGotTag_) << static_cast<int>(type);
    engine::Runtime::Quit();
}

}  // namespace
