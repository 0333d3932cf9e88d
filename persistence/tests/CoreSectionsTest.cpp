/*
 * Checks the save sections for equipment, items, talents, stamina, rank, stage, endless mode,
 * profile and currencies in both directions: model to text in the save, and text back to model.
 * Some cases go the whole way through the file with Pause() and Restart(). Others put a
 * hand-written text into one field of the save and load that one section through the registry.
 * Both kinds share the model in gm->mRunningData_ and the open save, so values set before a load
 * show whether the loader replaced, kept or merged them.
 */
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/TalentSkill.h"
#include "model/records/StageAward.h"
#include "persistence/sections/ProfileSections.h"
#include "persistence/sections/ProgressSections.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Json = nlohmann::json;

// The save sections of what the player owns and how far they came, over the packaged tables.
class CoreSectionsTest : public SaveTest {
protected:
    // Tests below dereference mTalentSkillDataMap_.begin() without checking for an empty map, so
    // the talents have to be set up here, before a test body touches the model.
    void OnController() override {
        LoadPackagedTables();
        gm->mRunningData_->InitTalentData();
    }
    GameRunningData& M() const { return *gm->mRunningData_; }
    // Loads one section from a given text and returns the section's own verdict. The field and the
    // id must belong together, and nothing here compares them; callers pass the field's name as
    // the id.
    bool LoadText(std::string ArchiveData::*field, std::string_view id, const std::string& text) {
        Save().*field = text;
        return SectionRegistry::Instance().Load(id, Owners(), Save());
    }
    // A row that can't be created fails the expectation, but the test goes on with a null pointer,
    // so the level is set only on a real piece.
    std::shared_ptr<BaseEquipmentData> Piece(int table, int row, int lv) {
        auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(table, row);
        EXPECT_NE(piece, nullptr) << table << "/" << row;
        if (piece) piece->mLv_ = lv;
        return piece;
    }
    // Every filled section's text as the save holds it after a full save.
    std::map<std::string, std::string> SectionTexts() {
        // The save's strings are only as fresh as the last save, so the model is written first.
        // The map holds copies, which lets texts taken before Restart() be compared with those
        // taken after it.
        gm->SaveArchiveData(true);
        const ArchiveData& a = Save();
        return {{"equipment", a._mEquipmentData_}, {"items", a._mItemData_},   {"talents", a._mTalentSkillData_},
                {"power", a._mPowerData_},         {"rank", a._mRankData_},    {"stage", a._mStageProgressData_},
                {"endless", a._mEndlessData_},     {"player", a._mPlayerData_}};
    }
};

// Every section of the model off its start values, a full save to the file, a fresh process: the same texts.
TEST_F(CoreSectionsTest, EverySectionRoundTripsThroughTheFile) {
    Open();
    GameRunningData& m = M();
    m.mAllEquipmentsList_ = {Piece(3, 0, 7), Piece(4, 0, 2), Piece(3, 1, 1)};
    // The slot and the list share one object here, and that sharing has to survive the restart.
    m.mEquipedGoodDic_[EquipGoodPos::eWeapon] = m.mAllEquipmentsList_[0];
    m.AddItemToStorage(static_cast<ItemType>(4), 50, false);
    // The level follows from the type, so the talents differ from one another: type 3 would get
    // level 5. Levels loaded into the wrong talents would change the text.
    for (auto& [type, talent] : m.mTalentSkillDataMap_) talent->mLv_ = static_cast<int>(type) + 2;
    m.mTalentUpgradeData = {120, 3, 9};
    m.SetmStamina(17);
    m.mStaminaTimeStamp_ = 1'767'225'600;
    m.mGetStaminaFreeTimes_ = 2;
    m.mRankLevel_ = 4;
    m.mRankExp_ = 33;
    // 1ull << 40 is 1,099,511,627,776 and doesn't fit in 32 bits, so a reader that narrowed it
    // would make the second text differ.
    m.mExRankDataDic_[1] = {0, 900, 1ull << 40};
    m.mAchieveStage_ = 6;
    m.mAchieveWave_ = 3;
    m.mEndlessWave_ = 40;
    m.mEndlessTime_ = 310;
    m.SetPlayerName("Ace");
    m.mAvatarIndex_ = 3;
    m.mTotalGameTime_ = 5000;
    m.mTotalKillCount_ = 250;
    m.mSexIndex_ = 1;
    m.mSignStr_ = "hello";
    m.SetGoldValue(1234);
    m.SetDiamondValue(56);
    const auto before = SectionTexts();
    // Comparing the texts alone would also pass if both were equally empty; the count of 3 shows
    // that the first text really holds the pieces.
    EXPECT_EQ(Json::parse(before.at("equipment"))["Count"], 3);
    Pause();
    Restart();
    EXPECT_EQ(M().GoldCount(), 1234);
    EXPECT_EQ(M().DiamondCount(), 56);
    ASSERT_EQ(M().mEquipedGoodDic_.count(EquipGoodPos::eWeapon), 1u);
    // Compares pointers, not contents. The slot must refer to the very piece in the list, or a
    // later change to one would not reach the other.
    EXPECT_EQ(M().mEquipedGoodDic_[EquipGoodPos::eWeapon], M().mAllEquipmentsList_[0]);
    EXPECT_TRUE(gm->mOwnedItemSet.contains(SaveLink::OwnedItemKey(4, 0)));
    const auto after = SectionTexts();
    for (const auto& [name, text] : before) EXPECT_EQ(after.at(name), text) << name;
}

// Another account's new save starts from the start values, not from what the last account owned.
TEST_F(CoreSectionsTest, AnotherAccountStartsFromTheStartValues) {
    Open();
    M().mAllEquipmentsList_ = {Piece(3, 0, 7)};
    M().mEquipedGoodDic_[EquipGoodPos::eWeapon] = M().mAllEquipmentsList_[0];
    M().AddItemToStorage(static_cast<ItemType>(4), 50, false);
    M().mTalentSkillDataMap_.begin()->second->mLv_ = 5;
    M().SetGoldValue(99'999);
    M().mAchieveStage_ = 9;
    M().mExRankDataDic_[1] = {0, 900, 1};
    M().SetPlayerName("Ace");
    Pause();
    // Each value checked below was changed above for the first account, so anything carried over
    // into the second account fails an expectation.
    Open("fedcba9876543210fedcba9876543210");
    EXPECT_TRUE(M().mAllEquipmentsList_.empty());
    // The slots hold shared pointers of their own, so emptying the equipment list alone would
    // leave the first account's weapon equipped.
    EXPECT_TRUE(M().mEquipedGoodDic_.empty());
    EXPECT_TRUE(M().mAllItemsList_.empty());
    EXPECT_EQ(M().mTalentSkillDataMap_.begin()->second->mLv_, 0);
    EXPECT_EQ(M().GoldCount(), 700);
    EXPECT_EQ(M().mAchieveStage_, 0);
    EXPECT_TRUE(M().mExRankDataDic_.empty());
    EXPECT_NE(M().PlayerName(), "Ace");
    // The first account's save still holds it all.
    Open();
    // One piece and 99,999 gold show that the second account's empty list and 700 gold were not
    // written over the first account's save.
    EXPECT_EQ(M().mAllEquipmentsList_.size(), 1u);
    EXPECT_EQ(M().GoldCount(), 99'999);
}

TEST_F(CoreSectionsTest, EquipmentTextMarksTheFirstSlotHoldingEachPiece) {
    Open();
    GameRunningData& m = M();
    m.mAllEquipmentsList_ = {Piece(3, 0, 1), Piece(4, 0, 1), Piece(3, 1, 1)};
    m.mEquipedGoodDic_[EquipGoodPos::eWeapon] = m.mAllEquipmentsList_[0];
    gm->SaveEquipmentData(&Save(), false, true);
    const Json j = Json::parse(Save()._mEquipmentData_);
    EXPECT_EQ(j["Count"], 3);
    ASSERT_EQ(j["Content"].size(), 3u);
    // The weapon slot is stored as 0. As 0 is a real slot, an unworn piece is recognised by the
    // missing key and not by a value, which is why the next two checks look for absence.
    EXPECT_EQ(j["Content"][0]["EquipedPos"], 0);
    EXPECT_FALSE(j["Content"][1].contains("EquipedPos"));
    EXPECT_FALSE(j["Content"][2].contains("EquipedPos"));
    // A save with realSave off leaves the section.
    m.mAllEquipmentsList_.clear();
    // The list is empty by now, so a real save would write a count of 0. The old count of 3 shows
    // that realSave off wins even with the second argument true.
    gm->SaveEquipmentData(&Save(), true, false);
    EXPECT_EQ(Json::parse(Save()._mEquipmentData_)["Count"], 3);
}

// One damaged element costs only itself: the rest loads, one warning, the file is kept aside.
TEST_F(CoreSectionsTest, ADamagedElementIsSkippedAndReportedOnce) {
    Open();
    GameRunningData& m = M();
    m.mAllEquipmentsList_ = {Piece(3, 0, 1), Piece(4, 0, 1), Piece(3, 1, 1), Piece(4, 1, 1), Piece(3, 2, 1)};
    gm->SaveEquipmentData(&Save(), false, true);
    Json j = Json::parse(Save()._mEquipmentData_);
    // The damaged element sits in the middle of five. A loader that stopped at the first error
    // would keep only the two before it, while skipping just that element leaves four.
    j["Content"][2].erase("DataIndex");
    Save()._mEquipmentData_ = j.dump();
    // The damaged text has to be in the file before Restart(), which loads from there; if the
    // write fails, the checks below mean nothing, hence the assert.
    ASSERT_TRUE(Save().SaveImmediately());
    // Capturing starts just before the restart, so the count below covers the warnings of this
    // load and none from the setup.
    engine::LogCapture capture;
    Restart();
    EXPECT_EQ(M().mAllEquipmentsList_.size(), 4u);
    EXPECT_EQ(capture.Count("LoadEquipmentData Error | Exception :", engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(Exists(std::string(kUuid) + ".damaged"));
}

// The blocks share one open game, with no Open() between them. Each block therefore sets the
// values it wants to see kept or replaced before it loads its text.
TEST_F(CoreSectionsTest, InventoryEdgeCases) {
    Open();
    // An empty equipment list tells the analytics.
    EXPECT_TRUE(LoadText(&ArchiveData::_mEquipmentData_, "_mEquipmentData_", R"({"Count":0,"Content":[]})"));
    EXPECT_TRUE(M().mAllEquipmentsList_.empty());
    EXPECT_TRUE(EventSent("LoadEquipmentData"));
    // Two elements of one item row become one item with both counts.
    EXPECT_TRUE(LoadText(&ArchiveData::_mItemData_, "_mItemData_",
                         R"({"Content":[{"BaseItemType":0,"DataTypeIndex":11,"DataIndex":4,"Count":50},
                                        {"BaseItemType":0,"DataTypeIndex":11,"DataIndex":4,"Count":30}]})"));
    ASSERT_EQ(M().mAllItemsList_.size(), 1u);
    // The merged item is found under its DataIndex, 4, and holds 50 + 30 = 80.
    EXPECT_EQ(M().mAllItemsDic_.at(4)->mCount_(), 80);
    // Talents: an unknown type is ignored, the step needs all three of its keys.
    M().mTalentUpgradeData = {10, 1, 2};
    // The key is taken from the map itself, so the first element of the text matches a known
    // talent whatever types the tables define.
    const TalentType first = M().mTalentSkillDataMap_.begin()->first;
    EXPECT_TRUE(LoadText(
        &ArchiveData::_mTalentSkillData_, "_mTalentSkillData_",
        Json({{"Content",
               {{{"TanlentType", static_cast<int>(first)}, {"TanlentLv", 6}}, {{"TanlentType", 12}, {"TanlentLv", 9}}}},
              {"TanlentUpgradeCostGold", 500},
              {"TanlentNextLv", 4}})
            .dump()));
    EXPECT_EQ(M().mTalentSkillDataMap_.at(first)->mLv_, 6);
    // The text gives a cost of 500 and a next level but lacks the third key, so the whole step
    // keeps its old values and the cost stays 10. The talent level from the same text is still
    // applied.
    EXPECT_EQ(M().mTalentUpgradeData.mCostGold_, 10);
    // Stamina: only the keys present.
    M().mStaminaTimeStamp_ = 99;
    M().mGetStaminaFreeTimes_ = 4;
    EXPECT_TRUE(LoadText(&ArchiveData::_mPowerData_, "_mPowerData_", R"({"PowerCount":7})"));
    EXPECT_EQ(M().mStamina_.Value(), 7);
    // The text has only PowerCount. Reading a missing key as 0 would wipe the time stamp of 99 and
    // the 4 free refills set above.
    EXPECT_EQ(M().mStaminaTimeStamp_, 99);
    EXPECT_EQ(M().mGetStaminaFreeTimes_, 4);
    // The kinds ever owned.
    EXPECT_EQ(SaveLink::OwnedItemKey(11, 45), (std::int64_t{11} << 48) + 45);
    // The set is compared as a whole below, so earlier entries have to go first. Recording the
    // same item twice must then leave exactly one key.
    gm->mOwnedItemSet.clear();
    auto item = BaseItemData::CreateBaseItem<ItemData>(11, 45);
    ASSERT_NE(item, nullptr);
    gm->RecordNewItem(*item);
    gm->RecordNewItem(*item);
    EXPECT_EQ(gm->mOwnedItemSet, (std::set<std::int64_t>{(std::int64_t{11} << 48) + 45}));
}

TEST_F(CoreSectionsTest, ProfileAndCurrencies) {
    Open();
    M().SetPlayerName("Ace");
    EXPECT_TRUE(LoadText(&ArchiveData::_mPlayerData_, "_mPlayerData_",
                         R"({"PlayerName":"","TotalKillCount":-3,"TotalGameTime":-1,"SexIndex":0})"));
    // An empty name leaves the current one in place, while negative totals end at 0: -3 kills and
    // a time of -1 both read as 0.
    EXPECT_EQ(M().PlayerName(), "Ace");
    EXPECT_EQ(M().mTotalKillCount_, 0);
    EXPECT_EQ(M().mTotalGameTime_, 0);
    EXPECT_EQ(M().mSexIndex_, 0);
    // An older save's plain count moves into the model once; the next full save stores it scrambled.
    Save()._mGoldCount_ = 1500;
    Save()._mGold_ = 0;
    EXPECT_TRUE(SectionRegistry::Instance().Load("_mGold_", Owners(), Save()));
    EXPECT_EQ(M().GoldCount(), 1500);
    // Zeroing the plain count is what makes the move happen once. Left at 1500, it could be taken
    // over again by a later load, after the player had spent the gold.
    EXPECT_EQ(Save()._mGoldCount_, 0);
    gm->SaveGoldValue(&Save(), true, true);
    EXPECT_EQ(Save()._mGold_.Value(), 1500);
    EXPECT_EQ(Save()._mGoldCount_, 0);
    EXPECT_EQ(Save()._mDiamondCount_, 0);
}

// A new save is never read section by section: the start values reach the file with both plain counts 0.
TEST_F(CoreSectionsTest, ANewSaveStoresTheStartingCurrenciesScrambled) {
    Open();
    EXPECT_EQ(M().GoldCount(), 700);
    gm->SaveArchiveData(true);
    EXPECT_EQ(Save()._mGold_.Value(), 700);
    // A plain count above 0 is how an older save's gold is recognised, so a new save must keep it
    // at 0 and carry its 700 in the scrambled field only.
    EXPECT_EQ(Save()._mGoldCount_, 0);
    EXPECT_EQ(Save()._mDiamond_.Value(), 0);
}

TEST_F(CoreSectionsTest, StageProgressMovesOldSavesOneStageOnOnce) {
    struct Case {
        const char* text;
        int stage;
        bool migrated;
    };
    // Without the marker key, stage 5 becomes 6. With the marker it stays 5. An array instead of
    // an object changes nothing, yet the load still reports success.
    const Case cases[] = {
        {R"({"AchieveStage":5,"AchieveWave":3})", 6, true},
        {R"({"AchieveStage":5,"AchieveWave":3,"IsInsertStartStage":true})", 5, false},
        {R"([5,3])", 0, false},
    };
    for (const Case& c : cases) {
        Open();
        M().mAchieveStage_ = 0;
        gm->mFirstPassFirstStage_ = gm->mFirstDeadInFirstStage_ = false;
        // The version is read just before the load, so the check below sees this load's effect
        // alone: one step up for a migrated save, none otherwise.
        const std::uint32_t sync = Uuid().SyncVersion();
        EXPECT_TRUE(LoadText(&ArchiveData::_mStageProgressData_, "_mStageProgressData_", c.text));
        EXPECT_EQ(M().mAchieveStage_, c.stage) << c.text;
        EXPECT_EQ(gm->mFirstPassFirstStage_ && gm->mFirstDeadInFirstStage_, c.migrated) << c.text;
        EXPECT_EQ(Uuid().SyncVersion(), sync + (c.migrated ? 1u : 0u)) << c.text;
    }
    gm->SaveStageProgress(&Save(), false, true);
    // Stage 0 was set by hand in the last round and the array text left it alone; wave 3 remains
    // from an earlier case. The writer adds the marker, which keeps the next load from moving the
    // stage on again.
    EXPECT_EQ(Save()._mStageProgressData_, R"({"AchieveStage":0,"AchieveWave":3,"IsInsertStartStage":true})");
}

TEST_F(CoreSectionsTest, OlderDataVersionsRunTheirFixUps) {
    struct Case {
        int version, stage, wave;
        int wantStage, wantWave;
        bool awardsCleared;
    };
    // From version 3, stage 11 goes back to 10 with wave 0, while stage 12 is left alone. Versions
    // 3 and 5 both lose their claimed awards, and version 8 changes nothing. Version -1 changes
    // nothing either, so a bare "older than" comparison would be wrong for it.
    const Case cases[] = {
        {3, 11, 4, 10, 0, true},  {3, 12, 4, 12, 4, true},   {5, 11, 4, 11, 4, true},
        {8, 11, 4, 11, 4, false}, {-1, 11, 4, 11, 4, false},
    };
    Open();
    for (const Case& c : cases) {
        M().mAchieveStage_ = c.stage;
        M().mAchieveWave_ = c.wave;
        // The list is replaced by a single claimed award in each round, so a cleared tag can only
        // come from the fix-up that follows.
        M().mStageAwardList_ = {std::make_shared<StageAward>()};
        M().mStageAwardList_[0]->mGotTag_ = true;
        SectionRegistry::Instance().FixUpAll(Owners(), c.version);
        EXPECT_EQ(M().mAchieveStage_, c.wantStage) << c.version;
        EXPECT_EQ(M().mAchieveWave_, c.wantWave) << c.version;
        EXPECT_EQ(M().mStageAwardList_[0]->mGotTag_, !c.awardsCleared) << c.version;
    }
}

TEST_F(CoreSectionsTest, RankAndEndlessEdgeCases) {
    Open();
    EXPECT_TRUE(LoadText(&ArchiveData::_mRankData_, "_mRankData_",
                         R"({"PlayerRankLevel":3,"RankScore":[{"ScoreIndex":2,"ScoreValue":10,"TimeValue":5},
                            {"ScoreIndex":2,"ScoreValue":99},{"ScoreIndex":4},
                            {"ScoreIndex":1,"ScoreValue":7,"TimeValue":1099511627776},
                            {"ScoreIndex":5,"ScoreValue":5000000000}]})"));
    EXPECT_EQ(M().mRankLevel_, 3);
    // Five elements leave three entries: the second one with index 2 loses to the first, and index
    // 4 has no score and is dropped. Index 5 lacks only its time and is kept.
    ASSERT_EQ(M().mExRankDataDic_.size(), 3u);
    // A world-boss damage past 32 bits reads back whole.
    EXPECT_EQ(M().mExRankDataDic_.at(5).mHighestScore_.Value(), 5'000'000'000);
    EXPECT_EQ(M().mExRankDataDic_.at(2).mHighestScore_.Value(), 10);
    EXPECT_EQ(M().mExRankDataDic_.at(1).mTime_, 1099511627776u);
    M().mEndlessTime_ = 77;
    EXPECT_TRUE(LoadText(&ArchiveData::_mEndlessData_, "_mEndlessData_", R"({"EndlessMaxWave":40})"));
    EXPECT_EQ(M().mEndlessWave_, 40);
    EXPECT_EQ(M().mEndlessTime_, 77);
}

}  // namespace
}  // namespace game
