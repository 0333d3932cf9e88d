/*
 * Checks the controller's daily services against the packaged tables: the task reset and its
 * snapshot, new-day marks, timed-login windows, counters, stage-skill marks, supply offers and the
 * developer operations. The fixture fixes the device's zone and clock and replaces the SDK with a
 * fake, so day changes and tracked events can be checked exactly. Tests usually write controller
 * or model fields directly, call one method and read the fields back. Recorded calls and log text
 * show whether a save or a refusal took place.
 */
#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "controller/links/IUI_TokenBuy_Popup.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Random.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Base64.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/PackagedTables.h"

#include <gtest/gtest.h>

namespace {

using game::DailyTaskType;
using game::GameManager;
using game::GameRunningData;

// The controller over the packaged tables with the player model started (its task, product and box records),
// the device in Tokyo on 2024-07-01 at 12:00 local.
class DailyServicesTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        engine::Clock::SetDeviceZone(*engine::TimeZone::FindSystemTimeZoneById("Asia/Tokyo"));
        // 03:00 UTC is 12:00 in Tokyo, nine hours ahead. Clock and zone are set before the model
        // starts, so whatever it reads of the time is already the test's.
        engine::Clock::SetUtc(engine::CivilTime::Make(2024, 7, 1, 3));
        ASSERT_TRUE(testsupport::LoadPackagedTables(*gm));
        model = gm->GetRunningData();
        model->InitWhenGameStart();
        model->InitWhenGameStartPartial();
        fake = std::make_shared<engine::FakeSdk>();
        // The fake must be the backend before Init, so that the SDK wrapper starts on it.
        engine::Sdk::SetBackend(fake);
        game::NimboSdk::Instance().Init();
    }
    // The lookup result is dereferenced unchecked, so the type must have a record in the loaded
    // tables.
    game::DailyTaskData& Daily(DailyTaskType t) { return *model->GetDailyTaskDic().Find(t); }
    // Gives the millisecond timestamp of a July 2024 local time, comparable with the controller's
    // stored timestamps.
    static std::uint64_t Local(int day, int hour, int minute = 0) {
        return game::ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(2024, 7, day, hour, minute));
    }
    // Joins the first two arguments of each tracked event with a bar, for example
    // "coins_level31|value,1234", so order and content are compared in one step.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : fake->CallsTo("trackEvent"))
            out.push_back(std::get<std::string>(c.args.at(0)) + "|" + std::get<std::string>(c.args.at(1)));
        return out;
    }

    GameRunningData* model = nullptr;
    std::shared_ptr<engine::FakeSdk> fake;
};

TEST_F(DailyServicesTest, TheDailyResetRunsOncePerLocalDayAndCountsTheLogin) {
    // 09:00 and the current 12:00 fall on the same local day, so the count of 7 must survive the
    // call.
    gm->mLastResetDailyTaskTimestamp = Local(1, 9);  // this morning
    Daily(DailyTaskType::eKillEnemy).mAchiveCount_ = 7;
    gm->CheckNewDayAndRestDailyTaskData();
    EXPECT_EQ(Daily(DailyTaskType::eKillEnemy).mAchiveCount_, 7);

    // 86,400,000 ms is one day, which puts the last reset at 09:00 on 30 June and makes a reset
    // due.
    gm->mLastResetDailyTaskTimestamp = Local(1, 9) - 86'400'000;
    Daily(DailyTaskType::eLogin).mGotTag_ = true;
    gm->mDailyTaskRewardIndexes = {0, 2};
    gm->mDailyTaskActiveValue = 40;
    calls.clear();
    gm->CheckNewDayAndRestDailyTaskData();
    EXPECT_EQ(Daily(DailyTaskType::eKillEnemy).mAchiveCount_, 0);
    // The login task ends at 1, not 0, because the reset itself counts today's login. Its claimed
    // mark is cleared all the same.
    EXPECT_EQ(Daily(DailyTaskType::eLogin).mAchiveCount_, 1);
    EXPECT_FALSE(Daily(DailyTaskType::eLogin).mGotTag_);
    EXPECT_TRUE(gm->mDailyTaskRewardIndexes.empty());
    EXPECT_EQ(gm->mDailyTaskActiveValue, 0);
    EXPECT_EQ(gm->mLastResetDailyTaskTimestamp, gm->GetTimeStamp(true));
    // The reset is written with the full save.
    EXPECT_TRUE(testsupport::Has(calls, "SaveArchiveData(true)"));
    ASSERT_TRUE(gm->mDailyTaskStatus);
    EXPECT_EQ(gm->mDailyTaskStatus->tasks_size(), static_cast<int>(model->GetDailyTaskDic().size()));
    // The reset above stored the current time, so a second call on the same day must not request
    // another full save.
    calls.clear();
    gm->CheckNewDayAndRestDailyTaskData();
    EXPECT_FALSE(testsupport::Has(calls, "SaveArchiveData(true)"));
}

TEST_F(DailyServicesTest, ASnapshotCarriesTheStateIntoAnotherControllerAndAnotherDaysOneIsReset) {
    // Running the reset first gives the snapshot a timestamp of today; without it the first text
    // would not count as a same-day one.
    gm->CheckNewDayAndRestDailyTaskData();
    Daily(DailyTaskType::eKillEnemy).mAchiveCount_ = 42;
    Daily(DailyTaskType::eLogin).mGotTag_ = true;
    gm->mDailyTaskActiveValue = 30;
    gm->mDailyTaskRewardIndexes = {1};
    std::shared_ptr<DailyTaskStatus> status;
    // The record is both returned and left in `status`, which is edited below. The two texts thus
    // carry the same 42 kills, 30 points and index 1, and differ only in their reset time.
    const std::string today = game::Base64::Encode(gm->GenNewDailyTaskStatus(status, false).SerializeAsString());
    status->set_lastresettimestamp(Local(1, 9) - 86'400'000);
    const std::string yesterday = game::Base64::Encode(status->SerializeAsString());

    for (const bool sameDay : {true, false}) {
        // The local state is emptied before each round, so a 42 afterwards can only have come from
        // the snapshot, and yesterday's snapshot must leave 0.
        Daily(DailyTaskType::eKillEnemy).mAchiveCount_ = 0;
        Daily(DailyTaskType::eLogin).mGotTag_ = false;
        gm->mDailyTaskActiveValue = 0;
        gm->mDailyTaskRewardIndexes.clear();
        gm->IsRecoveryDailyTaskByNetData = true;
        gm->mIsNeedSyncDailyTaskStatus_ = false;
        gm->CheckResetDailyTask(sameDay ? today : yesterday);
        EXPECT_EQ(Daily(DailyTaskType::eKillEnemy).mAchiveCount_, sameDay ? 42 : 0) << sameDay;
        EXPECT_EQ(Daily(DailyTaskType::eLogin).mGotTag_, sameDay) << sameDay;
        EXPECT_EQ(gm->mDailyTaskActiveValue, sameDay ? 30 : 0) << sameDay;
        EXPECT_EQ(gm->mDailyTaskRewardIndexes, sameDay ? std::vector<int>{1} : std::vector<int>{}) << sameDay;
        // Either snapshot uses up the recovery request and asks for a new sync, whether its values
        // were taken over or reset.
        EXPECT_FALSE(gm->IsRecoveryDailyTaskByNetData);
        EXPECT_TRUE(gm->mIsNeedSyncDailyTaskStatus_);
    }
    // A text that does not decode, or bytes that are no record, change nothing.
    Daily(DailyTaskType::eKillEnemy).mAchiveCount_ = 5;
    // The first text fails as Base64. The second decodes to three FF bytes, each announcing a
    // further byte of a protobuf tag that never ends, so parsing fails. In both cases the recovery
    // flag stays set.
    for (const std::string& bad : {std::string("not base64!"), game::Base64::Encode("\xff\xff\xff")}) {
        log.Clear();
        gm->IsRecoveryDailyTaskByNetData = true;
        gm->CheckResetDailyTask(bad);
        EXPECT_EQ(Daily(DailyTaskType::eKillEnemy).mAchiveCount_, 5);
        EXPECT_TRUE(gm->IsRecoveryDailyTaskByNetData);
        EXPECT_TRUE(log.Contains("CheckResetDailyTask: the daily-task snapshot does not read"));
    }
}

TEST_F(DailyServicesTest, ANewDayClearsTheDaysMarksAndReportsLevelsPastThirty) {
    // Only a tag of 1 moves on, to 2; 0 and 2 stay as they are.
    for (const auto& [tag, after] : std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 2}}) {
        gm->mBlueWeaponUpdateMaxTag_ = tag;
        gm->OnNewDay();
        EXPECT_EQ(gm->mBlueWeaponUpdateMaxTag_, after) << tag;
    }
    model->SetGoldValue(1234);
    model->SetDiamondValue(56);
    // The limit lies between 29 and 30: an achieved stage of 30 is reported under the name
    // level31, together with the current gold and diamonds.
    for (const auto& [stage, reported] : std::vector<std::pair<int, bool>>{{29, false}, {30, true}}) {
        // Events of the earlier OnNewDay calls are dropped, so each round sees only its own.
        fake->ClearCalls();
        model->mAchieveStage_ = stage;
        gm->OnNewDay();
        const std::vector<std::string> expected =
            reported ? std::vector<std::string>{"coins_level31|value,1234", "gems_level31|value,56"}
                     : std::vector<std::string>{};
        EXPECT_EQ(Events(), expected) << stage;
    }
    gm->mEquipMTSupplyTag_ = true;
    gm->OnNewDay();
    // Two frames are run before the supply mark is read, which leaves room for work that OnNewDay
    // spreads over later frames.
    RunFrames(2);
    EXPECT_FALSE(gm->mEquipMTSupplyTag_);
    EXPECT_EQ(gm->mEveryDayUseStamina_, 20);
}

TEST_F(DailyServicesTest, TheTimedLoginWindowsMoveToTodayOnceADay) {
    auto kacs = std::make_shared<PaymentKAC>();
    // Calling the mutable accessors is enough to make both packs present, with their times still
    // unset.
    kacs->mutable_timinglogin1();
    kacs->mutable_timinglogin2();
    model->mPaymentKAC_ = kacs;
    gm->CheckAndResetTimingloginTimeInfo();
    // The windows are local times of the current day: 12:00 to 14:00 and 19:00 to 21:00.
    EXPECT_EQ(gm->NoonTimingLoginKAC()->starttime(), Local(1, 12));
    EXPECT_EQ(gm->NoonTimingLoginKAC()->endtime(), Local(1, 14));
    EXPECT_EQ(gm->NightTimingLoginKAC()->starttime(), Local(1, 19));
    EXPECT_EQ(gm->NightTimingLoginKAC()->endtime(), Local(1, 21));
    // A start of 1 serves as a marker: it survives the next call only if today's windows are not
    // written a second time.
    kacs->mutable_timinglogin2()->set_starttime(1);
    gm->CheckAndResetTimingloginTimeInfo();
    EXPECT_EQ(gm->NightTimingLoginKAC()->starttime(), 1u);  // today's windows are set
    // One minute past local midnight is already the next day, so both windows must move to 2 July
    // and the marker must disappear.
    engine::Clock::SetUtcMs(static_cast<std::int64_t>(Local(2, 0, 1)));
    gm->CheckAndResetTimingloginTimeInfo();
    EXPECT_EQ(gm->NoonTimingLoginKAC()->starttime(), Local(2, 12));
    EXPECT_EQ(gm->NightTimingLoginKAC()->starttime(), Local(2, 19));

    // Without an evening pack the noon window still moves to 3 July, while the evening accessor
    // gives null and the log says why.
    kacs->clear_timinglogin2();
    engine::Clock::SetUtcMs(static_cast<std::int64_t>(Local(3, 8)));
    gm->CheckAndResetTimingloginTimeInfo();
    EXPECT_EQ(gm->NoonTimingLoginKAC()->starttime(), Local(3, 12));
    EXPECT_EQ(gm->NightTimingLoginKAC(), nullptr);
    EXPECT_TRUE(log.Contains("no evening timed-login pack"));
}

TEST_F(DailyServicesTest, DailyCounters) {
    gm->mGetDailyAdRewardTimes_ = 0;
    // The next reward is due 300,000 ms, or 300 seconds, from now, so running 301 seconds passes
    // the limit by one.
    gm->mNextValidDailyAdRewardTimestamp = static_cast<std::int64_t>(gm->GetTimeStamp(true)) + 300'000;
    EXPECT_FALSE(gm->IsHaveDailyAdReward());
    RunSeconds(301);
    EXPECT_TRUE(gm->IsHaveDailyAdReward());
    Activity activity;
    activity.set_id("act");
    activity.set_activityid(6);
    // An activity that was never entered reads 1. The first entry to "act" answers 0 and the
    // second -1, so a repeat can be told from the first.
    EXPECT_EQ(gm->VipActivityEnterTime("other"), 1);
    EXPECT_EQ(gm->EnterActivityByVipTime(activity), 0);
    EXPECT_EQ(gm->EnterActivityByVipTime(activity), -1);
    EXPECT_EQ(GameManager::mTimeRewardHours(), 8);
}

TEST_F(DailyServicesTest, StageSkillMarksAndWhatAStageUnlocks) {
    std::vector<std::shared_ptr<game::StageSkill>> skills = gm->getUnluckStageSkills(1);
    auto stage = std::make_shared<game::StageData>();
    model->mCurrentStageData_ = stage;
    // An empty list would let the mark checks and the loop below pass without testing anything.
    ASSERT_FALSE(skills.empty());
    // At stage index 0 the skills carry no new mark; at index 3 they do, until SetNewMarked
    // records them as seen.
    stage->mIndex_ = 0;
    EXPECT_FALSE(gm->IsShowNewMark(skills));
    stage->mIndex_ = 3;
    EXPECT_TRUE(gm->IsShowNewMark(skills));
    gm->SetNewMarked(skills);
    EXPECT_FALSE(gm->IsShowNewMark(skills));
    // Each listed skill unlocks at stage 1 or is improved at it.
    const auto kesh = gm->GetKeshData();
    for (const auto& skill : skills) {
        // Column 5 of the stage-upgrade row is compared with stage 1. A skill that unlocks at
        // another stage may be listed only if it is flagged as improved.
        const int unlock = kesh.GetGameDataInt(game::GameDataId::GD_TYPE_StageUpgrade, skill->mDataIndex_, 5);
        EXPECT_TRUE(unlock == 1 || skill->mIsImproved) << skill->mDataIndex_;
    }
}

TEST_F(DailyServicesTest, TheGoldOfferShowsOncePerRunOnlyFromTalentFiveOutsideTheStoreReview) {
    struct Case {
        GameRunningData::PurchaseType mode;
        int nextTalentLevel;
        bool offered;
    };
    // Each case isolates one condition: level 9 is refused because of the purchase mode alone,
    // level 4 because of the level alone, and level 5 in common mode is the lowest that is
    // offered.
    for (const Case c : {Case{GameRunningData::PurchaseType::eIOS_Examine, 9, false},
                         Case{GameRunningData::PurchaseType::eCommon, 4, false},
                         Case{GameRunningData::PurchaseType::eCommon, 5, true}}) {
        // The tag records that the offer was made, so it is cleared for each case to keep them
        // independent.
        gm->mGoldSupplyTag_ = false;
        model->mPurchaseType_ = c.mode;
        model->GetTalentUpgradeData().mNextLv_ = c.nextTalentLevel;
        // The return value is the reverse of an offer: true means there was nothing to show.
        EXPECT_EQ(gm->CheckGoldSupply(), !c.offered);
        EXPECT_EQ(gm->mGoldSupplyTag_, c.offered);
    }
    // The last case left the tag set, so the same level and mode no longer bring an offer.
    EXPECT_TRUE(gm->CheckGoldSupply());  // once per run
}

TEST_F(DailyServicesTest, TheEquipmentOffersPickTheirPieces) {
    // Each piece also goes into the owned list, so the equipped ones below count as owned too.
    const auto piece = [&](int table, int row) {
        auto p = game::BaseItemData::CreateBaseItem<game::BaseEquipmentData>(table, row);
        model->GetAllEquipmentList().push_back(p);
        return p;
    };
    model->GetAllEquipmentList().clear();
    model->GetEquipedEquipents().clear();
    model->SetEquipmentToPos(game::EquipGoodPos::eWeapon, piece(3, 3));  // purple
    model->SetEquipmentToPos(game::EquipGoodPos::eArmor, piece(4, 2));   // blue
    gm->SetBlueEquipSupplyData();
    // Both slots lead to row 2 of their own table: the purple weapon (3, 3) gives (3, 2), and the
    // armor, already at row 2, gives (4, 2).
    EXPECT_EQ(gm->mSupplyEquipments_, (std::vector<std::pair<int, int>>{{3, 2}, {4, 2}}));

    // Exactly two copies make a candidate. (5, 3) has two and is picked, (2, 3) has three, and the
    // equipped weapon (3, 3) exists only once.
    piece(5, 3);
    piece(5, 3);
    piece(2, 3);
    piece(2, 3);
    piece(2, 3);  // three copies are no candidate
    EXPECT_TRUE(gm->SetPurpleEquipSupplyData());
    EXPECT_EQ(gm->mSupplyEquipments_, (std::vector<std::pair<int, int>>{{5, 3}}));
    model->GetAllEquipmentList().clear();
    // With no pieces and the examine mode the call fails, and it must also empty the list so that
    // the earlier (5, 3) is not offered again.
    model->mPurchaseType_ = GameRunningData::PurchaseType::eIOS_Examine;
    EXPECT_FALSE(gm->SetPurpleEquipSupplyData());
    EXPECT_TRUE(gm->mSupplyEquipments_.empty());
}

TEST_F(DailyServicesTest, DeveloperOperationsActOnlyWithTheDebugTools) {
    model->GetAllEquipmentList().clear();
    // With the setting absent the operation only logs; the owned list stays empty.
    gm->AddNewItem(3, 5, 2);
    EXPECT_TRUE(model->GetAllEquipmentList().empty());
    EXPECT_TRUE(log.Contains("AddNewItem: the debug tools are off"));
    // The same call is repeated after the setting is switched on, so the setting alone explains
    // the different result.
    engine::ProjectSettings::LoadFromText(R"({"debugTools": true})");
    gm->AddNewItem(3, 5, 2);
    // One entry is added although the third argument is 2, and the second argument, 5, becomes its
    // row.
    ASSERT_EQ(model->GetAllEquipmentList().size(), 1u);
    EXPECT_EQ(model->GetAllEquipmentList()[0]->mDataIndex_, 5);
    model->SetGoldValue(10);
    gm->AddGoldOrDiamond(static_cast<int>(game::ItemType::eGold), -30);
    // The amount is added without a floor: 10 and -30 give -20, so developers can also test a
    // negative balance.
    EXPECT_EQ(model->GoldCount(), -20);
    gm->ModifyDropRate(80, 4);
    EXPECT_EQ(model->mDropRate_, 80);
    EXPECT_EQ(model->mMaxDropCountInBVattleScene_, 4);
    EXPECT_TRUE(gm->mOpenTreasureBoxTag_);
}

}  // namespace
