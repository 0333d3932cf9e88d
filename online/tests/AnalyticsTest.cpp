/*
 * Checks the analytics events by calling the reporting functions on a game manager and comparing
 * the names and texts that reached the recording SDK. A payload is one comma-separated run of keys
 * and values, so most expectations are exact strings. One-shot flags live on the game manager, and
 * DotDataSection resets, saves and loads them. Recorded events pile up until the SDK's calls are
 * cleared, so a test clears between steps to see just what the next call sent.
 */
#include "model/items/ItemData.h"
#include "online/BackEnd.h"
#include "online/DotDataSection.h"
#include "online/GameAnalytics.h"
#include "online/tests/PackagedOnlineTest.h"
#include "persistence/ArchiveData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using EventList = std::vector<std::pair<std::string, std::string>>;

// Every test starts at achieved stage 2, wave 5, which is where the "2-5" in the expected
// highest_level fields comes from.
class AnalyticsTest : public testsupport::PackagedOnlineTest {
protected:
    void SetUp() override {
        PackagedOnlineTest::SetUp();
        model->mAchieveStage_ = 2;
        model->mAchieveWave_ = 5;
    }
    // Reads the events and then empties the SDK's record of all calls, not only events; anything
    // else needed from it must be fetched beforehand.
    EventList Take() {
        auto e = Events();
        sdk->ClearCalls();
        return e;
    }
    SaveOwners Owners() { return {*gm, *model}; }
};

// Amounts paid are held in hundredths, so 299 is written as 2.99. The comma in "open,box" is
// dropped, because it would split the value in a comma-separated payload. Of the five calls, only
// the one for type 7 and the stamina one report.
TEST_F(AnalyticsTest, ResourceAndStaminaEventsCarryTheirValueTexts) {
    gm->mTotalPayments_ = 299;
    gm->mGoodsGetValue_[7] = 12;
    GameAnalytics::GoodsChangeByTypeDoDot(*gm, 7, "open,box", -5, true);
    GameAnalytics::GoodsChangeByTypeDoDot(*gm, 6, "power", 1, false);  // not a reported type
    GameAnalytics::GoodsChangeByTypeDoDot(*gm, 99, "x", 1, false);
    // The totals are reported as they stand: the payload shows 3 times and a total of 15, and the
    // 5 being spent appears only as change_value.
    gm->mConsumeStamina_ = 3;
    gm->mConsumeStaminaValue_ = 15;
    GameAnalytics::doConsumeStaminaDot(*gm, "start_game", 5);
    const EventList e = Take();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].first, "resChange");
    EXPECT_EQ(e[0].second,
              "is_pay_player,false,total_pay,2.99,change_res,eKeyGood,change_event,openbox,change_value,-5,current,0,"
              "totalvalue,12");
    EXPECT_EQ(e[1],
              (std::pair<std::string, std::string>{
                  "energyChange", "is_pay_player,0,total_pay,2.99,change_event,start_game,change_value,5,current," +
                                      std::to_string(model->mStamina()) + ",totalvalue,15,total_reduce_times,3"}));
}

// Keys without a value are still written, with nothing between the commas, so the position of each
// field stays fixed.
TEST_F(AnalyticsTest, PurchaseSummaryAndEquipmentChangeKeepEveryKey) {
    gm->mLastLevel_ = 1;
    gm->mLastWave_ = 4;
    GameAnalytics::doEquipmentAmountDot(*gm, 15, 4.99f, 100, 20);
    const auto piece = BackEnd::ConvertFrom(std::uint32_t{3002003});
    // The same piece given twice is listed twice, joined by a slash.
    GameAnalytics::doEquipmentChangeDot(*gm, false, "dismantle", {piece, piece});
    // An empty list sends nothing, which is why three calls leave two events.
    GameAnalytics::doEquipmentChangeDot(*gm, true, "drop", {});
    const EventList e = Take();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].first, "aerix_purchase");
    EXPECT_EQ(e[0].second, "product_id,15,purchase_value,4.99,last_level,1-4,highest_level,2-5" +
                               GameAnalytics::getEquipmentData(*gm) + ",coin,100,germ,20");
    // The equipment text brings its own leading comma, so it can be appended directly to the
    // preceding field.
    EXPECT_TRUE(GameAnalytics::getEquipmentData(*gm).starts_with(",wp,"));
    EXPECT_EQ(e[1].second,
              "is_pay_player,0,total_pay,0,add_event,,add_value,,reduce_event,dismantle,reduce_value,3002003/3002003,"
              "current," +
                  std::to_string(model->GetAllEquipmentList().size()));
}

// Each product is paid for twice after a reset. What is in first but not in repeat is guarded by a
// one-shot flag; the rest is sent on every payment.
TEST_F(AnalyticsTest, ProductEventsFollowTheirOneShotFlagsAndStageBuckets) {
    struct Case {
        int payId;
        int stage;
        std::vector<std::string> first, repeat;
    };
    // Bucket names count stages from 1 while the stored stage counts from 0: stage 7 gives hero_8,
    // stage 15 is the 16th and falls in magnate_16_29, and stage 6 is the 7th and opens
    // valuepack_7_10. Stage -1 becomes 0 and lands in valuepack_0_6. Products 20 and 90 send
    // nothing.
    const std::vector<Case> cases = {
        {14, 2, {"buy_gems_1"}, {}},
        {15, 2, {"buy_gems_10", "buy17_gems_500"}, {"buy17_gems_500"}},
        {19, 2, {"buy21_gems_14000"}, {}},
        {0, 2, {"buy_rare_supply_2", "buy1_rare_equipment"}, {"buy1_rare_equipment"}},
        {1, 2, {"buy3_coins_supply"}, {"buy3_coins_supply"}},
        {20, 2, {}, {}},
        {3,
         2,
         {"buy_promotion_pack_4", "buy5_promotion_pack", "promotion_1_3"},
         {"buy5_promotion_pack", "promotion_1_3"}},
        {5, 7, {"buy_hero_pack_7", "hero_8"}, {"hero_8"}},
        {71, 2, {"buy72_millionaire_package", "magnate_1_3"}, {"buy72_millionaire_package", "magnate_1_3"}},
        {71, 15, {"buy72_millionaire_package", "magnate_16_29"}, {"buy72_millionaire_package", "magnate_16_29"}},
        {81, 6, {"buy85_value_pack", "valuepack_7_10"}, {"buy85_value_pack", "valuepack_7_10"}},
        {81, -1, {"buy85_value_pack", "valuepack_0_6"}, {"buy85_value_pack", "valuepack_0_6"}},
        {72, -1, {"buy73_adventurer_package"}, {"buy73_adventurer_package"}},
        {4, 2, {"buy_adventurer_pack_1"}, {"buy_adventurer_pack_1"}},
        {90, 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payId);
        // Without this reset, one-shot flags set by an earlier case would carry over and hide
        // events expected in first.
        DotDataSection::Reset(Owners());
        model->mAchieveStage_ = c.stage;
        GameAnalytics::doPaymentDot(*gm, c.payId);
        EXPECT_EQ(EventNames(), c.first);
        sdk->ClearCalls();
        GameAnalytics::doPaymentDot(*gm, c.payId);
        EXPECT_EQ(EventNames(), c.repeat);
        sdk->ClearCalls();
    }
    DotDataSection::Reset(Owners());
    model->mAchieveStage_ = 2;
    GameAnalytics::doPaymentDot(*gm, 15);
    EXPECT_EQ(Events().back().second, "highest_level,2-5");
}

// Reaching a gold amount sets every threshold flag up to it: 18398 is one short of the third, and
// 20000 passes the third but not the 32000 one. These calls set flags without sending an event.
TEST_F(AnalyticsTest, GoldThresholdsAndAdsCountOnce) {
    GameAnalytics::doGetCoinReachValueDot(*gm, 18398);
    EXPECT_TRUE(gm->mDoGetCoin6000Dot_ && gm->mDoGetCoin12000Dot_);
    EXPECT_FALSE(gm->mDoGetCoin18399Dot_);
    DotDataSection::Reset(Owners());
    GameAnalytics::doGetCoinReachValueDot(*gm, 20000);
    EXPECT_TRUE(gm->mDoGetCoin6000Dot_ && gm->mDoGetCoin12000Dot_ && gm->mDoGetCoin18399Dot_);
    EXPECT_FALSE(gm->mDoGetCoin32000Dot_);
    EXPECT_TRUE(Events().empty());

    std::vector<std::vector<std::string>> perAd;
    for (int i = 0; i < 6; ++i) {
        GameAnalytics::doAdPlayDot(*gm);
        perAd.push_back(EventNames());
        sdk->ClearCalls();
    }
    // Only the second and fourth ads report, and the counter stops at 4 although six ads were
    // played.
    EXPECT_EQ(perAd, (std::vector<std::vector<std::string>>{{}, {"ad_play_2_times"}, {}, {"ad_play_4_times"}, {}, {}}));
    EXPECT_EQ(gm->mAdPlayTimes_, 4);
}

// The level text carries the wave less one, so stage index 0 with wave 2 is written as 0-1. The
// second identical call sends level_start again but not the first-time event, whose bit is already
// set.
TEST_F(AnalyticsTest, WaveStartsFireTheirFirstTimeBitsOnce) {
    gm->mCurrentStageIndex_ = 0;
    gm->mCurrentWave_ = 2;
    GameAnalytics::DoNormalStageDot(*gm);
    GameAnalytics::DoNormalStageDot(*gm);
    gm->mCurrentStageIndex_ = 2;
    GameAnalytics::DoNormalStageDot(*gm);
    EXPECT_EQ(Take(), (EventList{{"level_start", "level,0-1"},
                                 {"FirstTime3_1_1wave", ""},
                                 {"level_start", "level,0-1"},
                                 {"level_start", "level,2-1"},
                                 {"FirstTime100_3_1wave", ""}}));
    // The number in an event's name does not give its bit index: after FirstTime3 and
    // FirstTime100, the bits set are 2 and 101.
    EXPECT_TRUE(gm->GetFirstTimeProgressByIndex(2));
    EXPECT_TRUE(gm->GetFirstTimeProgressByIndex(101));
    EXPECT_FALSE(gm->GetFirstTimeProgressByIndex(160));

    // A shared bit: the screen's event first silences the wave's.
    gm->DoFirstTimeDotLogic("FirstTime4_NewAircraft");
    gm->mCurrentStageIndex_ = 0;
    gm->mCurrentWave_ = 4;
    GameAnalytics::DoNormalStageDot(*gm);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"FirstTime4_NewAircraft", "level_start"}));
    sdk->ClearCalls();

    // First-play mode reports stage -1 whatever the stage index, so wave 7 reads as -1-6, and no
    // first-time event goes with it.
    gm->mGameModeType_ = GameModeType::eFirstPlayMode;
    gm->mCurrentWave_ = 7;
    GameAnalytics::DoNormalStageDot(*gm);
    EXPECT_EQ(Take(), (EventList{{"level_start", "level,-1-6"}}));
    // While this flag is set, a first-time event that has not been sent before is held back as
    // well.
    gm->mNotCallForceTudor_ = true;
    gm->DoFirstTimeDotLogic("FirstTime45_Equipment");
    EXPECT_TRUE(Events().empty());
}

// Activity, endless and honor road battles send nothing at their end. In normal mode, the level's
// wave is again one less, so wave 3 gives 1-2, while highest_level keeps the stored wave 5.
TEST_F(AnalyticsTest, BattleEndsReportOutsideTheSpecialModes) {
    gm->mCurrentStageIndex_ = 1;
    gm->mCurrentWave_ = 3;
    for (const auto mode : {GameModeType::eActivityMode, GameModeType::eEndlessMode, GameModeType::eHonorRoadMode}) {
        gm->mGameModeType_ = mode;
        GameAnalytics::doLevelSuccessDot(*gm, false);
    }
    EXPECT_TRUE(Events().empty());
    gm->mGameModeType_ = GameModeType::eNormalMode;
    GameAnalytics::doLevelSuccessDot(*gm, true);
    const EventList e = Take();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].first, "success");
    EXPECT_TRUE(e[0].second.starts_with("is_pay_player,0,level,1-2,highest_level,2-5,wp,")) << e[0].second;
    EXPECT_NE(e[0].second.find(",revive,0,atk,"), std::string::npos);
    // The revive field carries how the player came back (2: diamonds), not only whether.
    gm->mRevive_ = 2;
    GameAnalytics::doLevelSuccessDot(*gm, false);
    const EventList failed = Take();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].second.find(",revive,2,atk,"), std::string::npos) << failed[0].second;
}

// Text without a scheme and host gives the label N. A call without an end point does not use up
// the single report of the run, so the next call can still make it.
TEST_F(AnalyticsTest, LoginCompletedNamesTheEndPointsFirstLabelOncePerRun) {
    EXPECT_EQ(GameAnalytics::EndPointLabel("https://eu1.example.com/api"), "eu1");
    EXPECT_EQ(GameAnalytics::EndPointLabel("http://a.b"), "a");
    EXPECT_EQ(GameAnalytics::EndPointLabel("https"), "N");
    EXPECT_EQ(GameAnalytics::EndPointLabel("x"), "N");
    GameAnalytics::DoAFDotPointLogic(*gm);  // no end point yet: nothing, and it may run later
    EXPECT_TRUE(gm->IsNeedDoDotTotalPayments);
    gm->mUuidData_->SetEndPoint("https://eu1.example.com");
    // Trailing zeros are dropped: 1050 hundredths become 10.5.
    gm->mTotalPayments_ = 1050;
    GameAnalytics::DoAFDotPointLogic(*gm);
    GameAnalytics::DoAFDotPointLogic(*gm);
    // The property calls are fetched before Take, which would clear them.
    const auto props = sdk->CallsTo("setUserProperty");
    EXPECT_EQ(Take(), (EventList{{"login_completed", "paidTotal,10.5"}}));
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(std::get<std::string>(props[0].args.at(1)), "eu1," + BackEnd::mLoginUuid());
}

// Loading is tolerant by field: a value of the wrong kind leaves its field alone while the others
// are still read. Saving, loading and saving again must give identical text.
TEST_F(AnalyticsTest, SectionDefaultsRoundTripAndBadKeysKeepTheirFields) {
    ArchiveData archive("t");
    DotDataSection::Save(Owners(), archive);
    const std::string defaults = archive._mDotData_;
    EXPECT_NE(defaults.find("\"HaveSuperPlaneTag\":true"), std::string::npos);
    EXPECT_NE(defaults.find("\"FirstPassSevenStage\":\"00000000000000000000000000000\""), std::string::npos);
    DotDataSection::Load(Owners(), archive);
    DotDataSection::Save(Owners(), archive);
    EXPECT_EQ(archive._mDotData_, defaults);

    archive._mDotData_ = R"({"BuyGems1":true,"mStartLearning":true,"StartPlay":"yes","StartLoading":true,)"
                         R"("FirstDeadInSevenStage":"11111111111111111111111111111111111",)"
                         R"("FirstPassSevenStage":"1111111111","AdPlayTimes":3})";
    // Set to true beforehand so that a kept value can be told from one reset to false.
    gm->mStartPlay_ = true;
    DotDataSection::Load(Owners(), archive);
    EXPECT_TRUE(gm->mBuyGems_[0]);
    EXPECT_TRUE(gm->mStartLearning);
    EXPECT_TRUE(gm->mStartPlay_);  // wrong kind: kept
    // Flag texts are read character by character into 29 slots: the longer text fills all of them
    // and its excess is ignored, while ten characters set ten.
    EXPECT_EQ(std::count(gm->mFirstDeadInSevenStage_.begin(), gm->mFirstDeadInSevenStage_.end(), true), 29);
    EXPECT_EQ(std::count(gm->mFirstPassSevenStage_.begin(), gm->mFirstPassSevenStage_.end(), true), 10);
    EXPECT_EQ(gm->mAdPlayTimes_, 3);
    // The loaded BuyGems1 flag silences the one-shot event just as a purchase in this run would.
    GameAnalytics::doPaymentDot(*gm, 14);
    EXPECT_TRUE(Events().empty());

    gm->mStartLearning = false;
    // The key is spelled mStartLearning in the saved text; the name without the m is ignored.
    archive._mDotData_ = R"({"StartLearning":true})";
    DotDataSection::Load(Owners(), archive);
    EXPECT_FALSE(gm->mStartLearning);
}

TEST_F(AnalyticsTest, ChestCountersOutliveARestartAndTheNotificationFlagsDoNot) {
    ArchiveData archive("t");
    gm->mOpenTenChestTimes_ = -1;
    gm->mIsStartEquipment_ = true;
    gm->mGoldBoxControl = gm->mLegendBoxControl = true;
    DotDataSection::Save(Owners(), archive);
    EXPECT_NE(archive._mDotData_.find("\"OpenTenChestTimes\":-1"), std::string::npos);
    // Clearing the fields between save and load proves that the values seen afterwards come from
    // the archive.
    DotDataSection::Reset(Owners());
    EXPECT_EQ(gm->mOpenTenChestTimes_, 0);
    EXPECT_FALSE(gm->mIsStartEquipment_);
    DotDataSection::Load(Owners(), archive);
    EXPECT_EQ(gm->mOpenTenChestTimes_, -1);
    EXPECT_TRUE(gm->mIsStartEquipment_);
    // Both box flags were true when the section was saved, yet neither appears in the text.
    EXPECT_EQ(archive._mDotData_.find("BoxControl"), std::string::npos);
}

// Gains add up per type, so two gains of 3 are saved as one entry of 6.
TEST_F(AnalyticsTest, GainedGoodsAndOwnedItemsAreRemembered) {
    ArchiveData archive("t");
    const auto keys = ItemData::CreateBaseItem<ItemData>(11, 7);
    ASSERT_TRUE(keys);
    keys->SetmCount_(3);
    gm->mGoodsGetValue_.clear();
    GameAnalytics::DoSaveGoodsGetValue(*gm, *keys);
    GameAnalytics::DoSaveGoodsGetValue(*gm, *keys);
    DotDataSection::SaveGoods(Owners(), archive);
    EXPECT_EQ(archive._mDotDataWithGoods_, R"({"ItemTypeAndCount":[{"ItemType":7,"ItemCount":6}]})");
    EXPECT_EQ(GameAnalytics::GetSaveGoodsValueByType(*gm, 7), 6);

    archive._mDotDataWithGoods_ =
        R"({"ItemTypeAndCount":[{"ItemType":7,"ItemCount":1},{"ItemType":0,"ItemCount":9},{"ItemType":7,"ItemCount":4}]})";
    // Loading replaces the map instead of adding to it, and the last entry for a type wins: 1 and
    // then 4 for type 7 gives 4, not 5 or 10. Type 0 is accepted like the others.
    DotDataSection::LoadGoods(Owners(), archive);
    EXPECT_EQ(gm->mGoodsGetValue_, (std::map<int, int>{{0, 9}, {7, 4}}));

    const auto piece = BackEnd::ConvertFrom(std::uint32_t{3002001});
    model->GetAllEquipmentList().push_back(piece);
    gm->mOwnedItemSet.clear();
    // Finding the piece in the equipment list also records it in the owned set, which is why it
    // still counts as owned after the list is emptied.
    EXPECT_TRUE(GameAnalytics::IsOwnedItem(*gm, *piece));
    EXPECT_EQ(gm->mOwnedItemSet.size(), 1u);
    model->GetAllEquipmentList().clear();
    EXPECT_TRUE(GameAnalytics::IsOwnedItem(*gm, *piece));
    const auto other = BackEnd::ConvertFrom(std::uint32_t{3001001});
    // A failed lookup records nothing, so the set stays at one entry.
    EXPECT_FALSE(GameAnalytics::IsOwnedItem(*gm, *other));
    EXPECT_EQ(gm->mOwnedItemSet.size(), 1u);
}

}  // namespace
}  // namespace game
