#include "persistence/sections/OtherInfo2Section.h"
#include "persistence/sections/OtherInfoSection.h"
#include "persistence/tests/SaveTest.h"
#include "protocol/Game.pb.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Json = nlohmann::json;

struct Table {
    const char* name;
    const KeyTable& (*keys)();
    void (*save)(const SaveOwners&, ArchiveData&);
    void (*load)(const SaveOwners&, ArchiveData&);
};

const Table kTables[] = {
    {"other info", &OtherInfoSection::Keys, &OtherInfoSection::Save, &OtherInfoSection::Load},
    {"other info 2", &OtherInfo2Section::Keys, &OtherInfo2Section::Save, &OtherInfo2Section::Load},
};

// The PvP rank ladder as the game start builds it, one step per table row.
void BuildRankLadder(GameRunningData& m) {
    m.mPvpRankScoreDataList_ = {{0, {}}, {1, {}}, {2, {}}};
}

// A value of the key's kind other than its start value.
Json OffDefault(const SectionKey& k) {
    if (!k.sample.empty()) return Json::parse(k.sample);
    const Json d = Json::parse(k.defaultValue);
    switch (k.kind) {
        case KeyKind::Bool:
            return !d.get<bool>();
        case KeyKind::Int32:
        case KeyKind::UInt32:
            return d.get<std::int64_t>() + 7;
        case KeyKind::Int64:
            return std::int64_t{1'700'000'000'123};
        case KeyKind::Float:
            return 2.5;
        case KeyKind::Text:
            return std::string("text of ") + std::string(k.key);
        case KeyKind::Array:
            return Json::array();
    }
    return nullptr;
}

class SectionTablesTest : public SaveTest {
protected:
    // Reads one section text through its slot, as the load does; false when the registry reported it.
    bool LoadText(std::string ArchiveData::*field, std::string_view id, const std::string& text) {
        Save().*field = text;
        return SectionRegistry::Instance().Load(id, Owners(), Save());
    }
};

// Before any save is read.
TEST_F(SectionTablesTest, EveryKeyStartsAtItsDefault) {
    BuildRankLadder(*gm->mRunningData_);
    const SaveOwners owners = Owners();
    for (const Table& t : kTables) {
        for (const auto& k : t.keys()) {
            const Json now = k.get(owners);
            if (k.kind == KeyKind::Array) {
                // The PvP rank flags: one element per step, every flag false.
                for (const Json& e : now) EXPECT_FALSE(e["GotTag"].get<bool>()) << k.key;
                continue;
            }
            EXPECT_EQ(now, Json::parse(k.defaultValue)) << t.name << ": " << k.key;
        }
    }
    EXPECT_EQ(OtherInfoSection::Keys().size(), 115u);
}

// Every key off its default, the sections saved, the file written, a fresh process: every key reads back equal.
TEST_F(SectionTablesTest, EveryKeyRoundTripsThroughTheFile) {
    Open();
    BuildRankLadder(*gm->mRunningData_);
    const SaveOwners owners = Owners();
    std::vector<std::vector<Json>> expected;
    for (const Table& t : kTables) {
        expected.emplace_back();
        for (const auto& k : t.keys()) {
            const Json v = OffDefault(k);
            ASSERT_TRUE(SectionKeys::IsKind(v, k.kind)) << k.key;
            k.set(owners, v);
            const Json now = k.get(owners);
            EXPECT_NE(now, Json::parse(k.defaultValue)) << t.name << ": " << k.key << " did not move";
            expected.back().push_back(now);
        }
        t.save(owners, Save());
    }
    ASSERT_TRUE(Save().SaveImmediately());
    Restart();
    BuildRankLadder(*gm->mRunningData_);
    const SaveOwners back = Owners();
    for (std::size_t i = 0; i < std::size(kTables); ++i) {
        kTables[i].load(back, Save());
        const auto& keys = kTables[i].keys();
        for (std::size_t j = 0; j < keys.size(); ++j) {
            if (keys[j].writeOnly) continue;
            EXPECT_EQ(Json(keys[j].get(back)), expected[i][j]) << kTables[i].name << ": " << keys[j].key;
        }
    }
}

TEST_F(SectionTablesTest, OtherInfoTextIsCompactInTableOrder) {
    Open();
    gm->SaveOtherInfo(&Save(), true, true);
    const Json j = Json::parse(Save()._mOtherInfos_);
    ASSERT_TRUE(j.is_object());
    EXPECT_TRUE(Save()._mOtherInfos_.starts_with(R"({"Age":0,"NotCallForceTudor":false,"SelectStageIndex":0,)"));
    EXPECT_EQ(Save()._mOtherInfos_.find(' '), std::string::npos);
    EXPECT_FALSE(j.contains("ActivityLevelStatus"));  // only with a record
    // A save with realSave false leaves the section but rewrites other info 2.
    const std::string before = Save()._mOtherInfos_;
    gm->mPvpWins_ = 9;
    gm->mLevelFailTimes_ = 4;
    Save()._mOtherInfos2_.clear();
    Save().SaveIfDirty();
    gm->SaveOtherInfo(&Save(), true, false);
    EXPECT_EQ(Save()._mOtherInfos_, before);
    EXPECT_NE(Save()._mOtherInfos2_.find("\"LevelFailTimes\":4"), std::string::npos);
    EXPECT_TRUE(Save().IsDirty());
}

TEST_F(SectionTablesTest, OtherInfoEdgeCases) {
    Open();
    {
        // Model keys: the age as a string is skipped, as 12.9 it is 12; a repeated activity id: the later wins; the
        // compose tags turn true past stage 1 only.
        GameRunningData& model = *gm->mRunningData_;
        model.mAchieveStage_ = 2;
        const SaveOwners o = Owners();
        Save()._mOtherInfos_ = Json({{"Age", "12"}, {"EquipComposeTeachTag", false}}).dump();
        EXPECT_THROW(OtherInfoSection::Load(o, Save()), SectionDamage);
        EXPECT_EQ(model.mAge_.Value(), 0);
        EXPECT_TRUE(gm->mEquipComposeTeachTag_);
        Save()._mOtherInfos_ =
            Json({{"Age", 12.9},
                  {"EquipComposeDropTag", false},
                  {"ActivityMarkTimestamps",
                   R"([{"key":"5","value":"10"},{"key":"x","value":"1"},{"key":"05","value":"30"}])"}})
                .dump();
        model.mAchieveStage_ = 1;
        OtherInfoSection::Load(o, Save());
        EXPECT_EQ(model.mAge_.Value(), 12);
        EXPECT_FALSE(gm->mEquipComposeDropTag_);
        EXPECT_EQ(model.mActivityMarkTimestamps, (std::map<int, std::uint64_t>{{5, 30}}));
    }
    gm->mLastResetDailyTimestamp = 0;
    gm->mGoldChestTimeStamp = -5;
    gm->mBronzeChestTimeStamp = -1;
    gm->mTotalPayments_ = 3.5f;
    // An empty object changes nothing but the fix-ups.
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos_, "_mOtherInfos_", "{}"));
    EXPECT_TRUE(gm->mIsPayPlayer_);
    EXPECT_EQ(gm->mGoldChestTimeStamp, 0);
    EXPECT_EQ(gm->mBronzeChestTimeStamp, 0);

    gm->mKilledEnemyDropBits_.assign(20, true);
    const Json text = {
        {"KilledEnemyDropBits", "1010"},
        {"PayOrders", R"([{"value":"4.99"},{"value":"abc"},{"value":"-1"}])"},
        {"VipMovieTickets", R"([{"value":"0"},{"value":"17"}])"},
        {"LastResetDailyTimeStamp", 1'700'000'000'000},
        {"GoldChestTimestamp", -30},
        {"ActivityLevelStatus", "not base64!"},
        {"EndlessHighestScore", 12.9},
    };
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos_, "_mOtherInfos_", text.dump()));
    const std::vector<bool> bits = gm->mKilledEnemyDropBits_;
    EXPECT_TRUE(bits[0] && !bits[1] && bits[2] && !bits[3] && bits[4] && bits[19]);
    EXPECT_EQ(gm->mPayOrders, std::vector<std::int64_t>{499});
    EXPECT_EQ(gm->mVipMovieTickets, std::set<std::uint64_t>{17});
    EXPECT_EQ(gm->mLastResetWeekTimestamp, 1'700'000'000'000);  // absent: the daily value
    EXPECT_EQ(gm->mGoldChestTimeStamp, 0);
    EXPECT_EQ(gm->mActivityLevelStatus, nullptr);
    EXPECT_EQ(gm->mEndlessHighestScore, 12);

    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos_, "_mOtherInfos_",
                         R"({"KilledEnemyDropBits":"0000000000000000000011111"})"));
    EXPECT_EQ(std::count(gm->mKilledEnemyDropBits_.begin(), gm->mKilledEnemyDropBits_.end(), true), 0);
    EXPECT_EQ(gm->mKilledEnemyDropBits_.size(), 20u);

    // A record round-trips as Base64 of its binary form.
    gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
    gm->mActivityLevelStatus->set_lastresetactivitytimestamp(77);
    gm->SaveOtherInfo(&Save(), false, true);
    gm->mActivityLevelStatus = nullptr;
    EXPECT_TRUE(SectionRegistry::Instance().Load("_mOtherInfos_", Owners(), Save()));
    ASSERT_NE(gm->mActivityLevelStatus, nullptr);
    EXPECT_EQ(gm->mActivityLevelStatus->lastresetactivitytimestamp(), 77u);
}

// World-boss damage outgrows 32 bits: it is kept whole, and the 32-bit texts of older saves still read.
TEST_F(SectionTablesTest, WorldBossDamageKeysHoldSixtyFourBits) {
    Open();
    constexpr std::int64_t kBig = 3'000'000'000;
    gm->mAllAtkWorldBossDamage_ = kBig;
    gm->mTempAtkWorldBossDamage_ = kBig + 1;
    gm->SaveOtherInfo(&Save(), false, true);
    gm->mAllAtkWorldBossDamage_ = gm->mTempAtkWorldBossDamage_ = 0;
    ASSERT_TRUE(SectionRegistry::Instance().Load("_mOtherInfos_", Owners(), Save()));
    EXPECT_EQ(gm->mAllAtkWorldBossDamage_, kBig);
    EXPECT_EQ(gm->mTempAtkWorldBossDamage_, kBig + 1);
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos_, "_mOtherInfos_",
                         R"({"AllAtkWorldBossDamage":2147483647,"TempAtkWorldBossDamage":12})"));
    EXPECT_EQ(gm->mAllAtkWorldBossDamage_, 2147483647);
    EXPECT_EQ(gm->mTempAtkWorldBossDamage_, 12);
}

TEST_F(SectionTablesTest, OtherInfo2EdgeCases) {
    Open();
    {
        GameRunningData& model = *gm->mRunningData_;
        BuildRankLadder(model);
        const SaveOwners o = Owners();
        Save()._mOtherInfos2_ =
            Json({{"DailySupplyItemCount", 40},
                  {"PvpRankRewradGotInfo", Json::parse(R"([{"Index":2,"GotTag":true},{"Index":7,"GotTag":true},
                                        {"Index":1,"GotTag":1},{"Index":0}])")}})
                .dump();
        OtherInfo2Section::Load(o, Save());
        EXPECT_EQ(model.mDailySupplyItemIndex, 15);
        EXPECT_EQ(model.mDailySupplyItemCount, 10);
        EXPECT_TRUE(model.mPvpRankScoreDataList_[2].mGotTag_);
        EXPECT_FALSE(model.mPvpRankScoreDataList_[1].mGotTag_);
        EXPECT_FALSE(model.mPvpRankScoreDataList_[0].mGotTag_);
        EXPECT_EQ(model.mPvpRankScoreDataList_.size(), 3u);
    }
    gm->mNewMarkedSkillIndexSet = {9};
    gm->mOwnedItemSet = {5};
    const Json text = {
        {"OpenEpicBoxProtect-OpenTimes", 4},
        {"NewMarkedStageSkills", R"([{"value":"3"},{"value":"x"}])"},
        {"ownedItemSetJson", R"([{"value":"x"}])"},
    };
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos2_, "_mOtherInfos2_", text.dump()));
    EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, 0);  // its pair is missing
    EXPECT_EQ(gm->mNewMarkedSkillIndexSet, (std::set<int>{0, 3, 9}));
    EXPECT_EQ(gm->mOwnedItemSet, (std::set<std::int64_t>{-1, 5}));
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos2_, "_mOtherInfos2_",
                         R"({"OpenEpicBoxProtect-OpenTimes":4,"OpenEpicBoxProtect-Level":2})"));
    EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, 4);
    EXPECT_EQ(gm->mOpenEpicProtectLevel, 2);
}

// A damaged section damages its copy: with a good backup beside it, the backup is read in its place; when no
// other copy reads, the rest of the save loads, one warning each, the sections named once, the file kept aside.
TEST_F(SectionTablesTest, DamagedSectionsSendTheLoadToTheBackupOrTheRestLoads) {
    for (const bool backup : {true, false}) {
        SCOPED_TRACE(backup ? "a good backup" : "no other copy");
        std::filesystem::remove_all(ArchiveFile(""));
        Restart();
        gm->mPvpWins_ = 3;
        gm->mLevelFailTimes_ = 6;
        gm->mNoticeMsg_ = "seen";
        Pause();
        Save()._mOtherInfos_ = R"({"PvpWins":8,"NoticeMsg":5,"FreeRefreshSkillTimes":2})";
        Save()._mOtherInfos2_ = Save()._mOtherInfos2_.substr(0, Save()._mOtherInfos2_.size() / 2);
        ASSERT_TRUE(Save().SaveImmediately());
        if (!backup) {
            for (const char* copy : {"bak", "temp"}) Write(std::string(kUuid) + copy, Read(kUuid));
        }
        engine::LogCapture capture;
        Restart();
        EXPECT_EQ(capture.Count("LoadOtherInfo Error | Exception :keys of another kind, kept as they were: NoticeMsg",
                                engine::LogLevel::Warning),
                  1u);
        EXPECT_EQ(capture.Count("LoadOtherInfo2 Error | Exception :", engine::LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count("Exception the sections _mOtherInfos_, _mOtherInfos2_ do not read",
                                engine::LogLevel::Warning),
                  1u);
        EXPECT_TRUE(Exists(std::string(kUuid) + ".damaged"));
        if (backup) {
            EXPECT_EQ(gm->mPvpWins_, 3);
            EXPECT_EQ(gm->mNoticeMsg_, "seen");
            EXPECT_EQ(gm->mLevelFailTimes_, 6);
            EXPECT_TRUE(capture.Contains("the backup copy was read", engine::LogLevel::Warning));
            EXPECT_EQ(capture.WarningCount(), 4u) << capture.Text();
        } else {
            EXPECT_EQ(gm->mPvpWins_, 8);
            EXPECT_EQ(gm->mFreeRefreshSkillTimes_, 2);
            EXPECT_EQ(gm->mNoticeMsg_, "");  // mistyped: kept at its start value
            EXPECT_EQ(gm->mLevelFailTimes_, 0);
            EXPECT_TRUE(capture.Contains(
                "LoadArchiveData: no other copy reads; the sections _mOtherInfos_, _mOtherInfos2_ start over",
                engine::LogLevel::Warning));
            EXPECT_EQ(capture.WarningCount(), 4u) << capture.Text();
        }
    }
}

}  // namespace
}  // namespace game
