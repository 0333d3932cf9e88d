/*
 * Checks how section texts turn into game state and back, key by key and for damaged or odd input.
 * Key tables supply a kind, a default, a getter and a setter per key, so the general tests walk
 * the tables while the edge-case tests feed single texts. Such a text is put straight into the
 * archive's field and read through the registry, which returns false when it reported a failure;
 * the round trips go through the file and a new controller. The fixtures build on one another and
 * use OnController to create the rows that sections write into, since that runs on a new
 * controller before a save is opened.
 */
#include "framework/sound/VibrationHelper.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/SweepData.h"
#include "model/records/WorldBossConversion.h"
#include "persistence/sections/EventSections.h"
#include "persistence/sections/ModeSections.h"
#include "persistence/sections/OfferSections.h"
#include "persistence/sections/OtherInfo2Section.h"
#include "persistence/sections/OtherInfoSection.h"
#include "persistence/sections/SettingsSection.h"
#include "persistence/sections/SocialSections.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using Json = nlohmann::json;

// A section whose saver and loader are called directly, past the registry. Damage then reaches the
// test as an exception instead of a warning and a false result.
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
    // Replaces the whole list with steps 0 to 2, none of them claimed. The rank flags are stored
    // by step and need existing steps to land in, so the ladder has to be built before they are
    // set or loaded, and again after a restart.
    m.mPvpRankScoreDataList_ = {{0, {}}, {1, {}}, {2, {}}};
}

// A value of the key's kind other than its start value.
Json OffDefault(const SectionKey& k) {
    // A sample given by the table wins over the rule for the kind; it serves keys that accept only
    // certain values or have a structure of their own.
    if (!k.sample.empty()) return Json::parse(k.sample);
    const Json d = Json::parse(k.defaultValue);
    switch (k.kind) {
        case KeyKind::Bool:
            return !d.get<bool>();
        case KeyKind::Int32:
        case KeyKind::UInt32:
            return d.get<std::int64_t>() + 7;
        case KeyKind::Int64:
            // Larger than 32 bits can hold, so a key narrowed somewhere on the way would not
            // compare equal.
            return std::int64_t{1'700'000'000'123};
        case KeyKind::Float:
            // Exactly representable in binary, so the comparison after a round trip needs no
            // tolerance.
            return 2.5;
        case KeyKind::Text:
            // Contains the key's own name, which makes two text keys that were swapped or stored
            // in each other's place show up as a mismatch.
            return std::string("text of ") + std::string(k.key);
        case KeyKind::Array:
            return Json::array();
    }
    // Reached only for a kind outside the cases above.
    return nullptr;
}

class SectionTablesTest : public SaveTest {
protected:
    // Reads one section text through its slot, as the load does; false when the registry reported it.
    bool LoadText(std::string ArchiveData::*field, std::string_view id, const std::string& text) {
        // Changes the text in memory and leaves the file alone. A save must be open already,
        // because both the field and the loader's archive belong to it.
        Save().*field = text;
        return SectionRegistry::Instance().Load(id, Owners(), Save());
    }
};

// Before any save is read.
TEST_F(SectionTablesTest, EveryKeyStartsAtItsDefault) {
    // No save is opened in this test, so the getters see the state of a newly made controller. The
    // ladder is the one thing added, to give the rank flags something to report.
    BuildRankLadder(*gm->mRunningData_);
    const SaveOwners owners = Owners();
    for (const Table& t : kTables) {
        for (const auto& k : t.keys()) {
            const Json now = k.get(owners);
            // What an array key returns depends on the rows present rather than on its default
            // text, so its elements are checked instead of the whole value.
            if (k.kind == KeyKind::Array) {
                // The PvP rank flags: one element per step, every flag false.
                for (const Json& e : now) EXPECT_FALSE(e["GotTag"].get<bool>()) << k.key;
                continue;
            }
            EXPECT_EQ(now, Json::parse(k.defaultValue)) << t.name << ": " << k.key;
        }
    }
    // Pins the size of the table: a key dropped by accident would otherwise go unnoticed, as the
    // loop above checks just the keys it finds.
    EXPECT_EQ(OtherInfoSection::Keys().size(), 115u);
}

// Every key off its default, the sections saved, the file written, a fresh process: every key reads back equal.
TEST_F(SectionTablesTest, EveryKeyRoundTripsThroughTheFile) {
    Open();
    BuildRankLadder(*gm->mRunningData_);
    const SaveOwners owners = Owners();
    // Indexed like the tables, expected[i][j] belonging to key j of table i; the second loop
    // relies on that order.
    std::vector<std::vector<Json>> expected;
    for (const Table& t : kTables) {
        expected.emplace_back();
        for (const auto& k : t.keys()) {
            const Json v = OffDefault(k);
            // Stops on a value of the wrong kind before it reaches the setter, so a bad sample is
            // reported as such and not as a failed round trip.
            ASSERT_TRUE(SectionKeys::IsKind(v, k.kind)) << k.key;
            k.set(owners, v);
            // The value is read back and kept as the expectation, rather than the one passed in,
            // since a setter may store it in another form. The check against the default makes
            // sure that set and get really reach the state; a key that did not move would pass the
            // round trip without proving anything.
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
        // Restart has already loaded the save, but before the ladder was rebuilt. Loading again
        // lets the rank flags find their steps.
        kTables[i].load(back, Save());
        const auto& keys = kTables[i].keys();
        for (std::size_t j = 0; j < keys.size(); ++j) {
            // Such keys go into the text but are not taken back from it, so there is nothing to
            // compare.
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
    // The text itself is compared, not the parsed object, because parsing would hide both the
    // order of keys and the spacing.
    EXPECT_TRUE(Save()._mOtherInfos_.starts_with(R"({"Age":0,"NotCallForceTudor":false,"SelectStageIndex":0,)"));
    EXPECT_EQ(Save()._mOtherInfos_.find(' '), std::string::npos);
    EXPECT_FALSE(j.contains("ActivityLevelStatus"));  // only with a record
    // A save with realSave false leaves the section but rewrites other info 2.
    const std::string before = Save()._mOtherInfos_;
    // One changed value per section: the wins would show in other info if it were rewritten, the
    // fail times in other info 2. That second text is emptied first, so finding the 4 in it proves
    // a new store and not a leftover.
    gm->mPvpWins_ = 9;
    gm->mLevelFailTimes_ = 4;
    Save()._mOtherInfos2_.clear();
    // Clears the dirty mark; the last check then shows that this call marks the file even with
    // realSave false.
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
        // The wrong kind is reported by an exception, but after the rest was handled: the age
        // keeps its 0, and the teach tag ends up true at stage 2 although the text says false.
        EXPECT_THROW(OtherInfoSection::Load(o, Save()), SectionDamage);
        EXPECT_EQ(model.mAge_.Value(), 0);
        EXPECT_TRUE(gm->mEquipComposeTeachTag_);
        // The timestamps are a JSON list held inside a string. "5" gives 5 -> 10, "x" is not a
        // number and is dropped, and "05" is 5 again and replaces the 10 with 30.
        Save()._mOtherInfos_ =
            Json({{"Age", 12.9},
                  {"EquipComposeDropTag", false},
                  {"ActivityMarkTimestamps",
                   R"([{"key":"5","value":"10"},{"key":"x","value":"1"},{"key":"05","value":"30"}])"}})
                .dump();
        // At stage 1 the compose tags are left as the text has them, so the false survives this
        // time.
        model.mAchieveStage_ = 1;
        OtherInfoSection::Load(o, Save());
        EXPECT_EQ(model.mAge_.Value(), 12);
        EXPECT_FALSE(gm->mEquipComposeDropTag_);
        EXPECT_EQ(model.mActivityMarkTimestamps, (std::map<int, std::uint64_t>{{5, 30}}));
    }
    // Sets up the corrections made after the keys are read: negative chest times go to 0, and a
    // payment total of 350 marks a paying player. They run for an empty object too, so they do not
    // depend on a key being present.
    gm->mLastResetDailyTimestamp = 0;
    gm->mGoldChestTimeStamp = -5;
    gm->mBronzeChestTimeStamp = -1;
    gm->mTotalPayments_ = 350;
    // An empty object changes nothing but the fix-ups.
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos_, "_mOtherInfos_", "{}"));
    EXPECT_TRUE(gm->mIsPayPlayer_);
    EXPECT_EQ(gm->mGoldChestTimeStamp, 0);
    EXPECT_EQ(gm->mBronzeChestTimeStamp, 0);

    // Starts with twenty set flags, so that both the cleared ones and the untouched ones can be
    // told apart after a shorter text.
    gm->mKilledEnemyDropBits_.assign(20, true);
    // Mixes good and bad elements, and the load still returns true. "4.99" becomes 499 cents while
    // "abc" and "-1" are dropped; ticket 0 is dropped and 17 kept; the score 12.9 is cut to 12;
    // and text that is not Base64 leaves no activity record.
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
    // Four characters set four flags, 1010 giving true, false, true, false. Flags from index 4 on
    // keep what they held.
    EXPECT_TRUE(bits[0] && !bits[1] && bits[2] && !bits[3] && bits[4] && bits[19]);
    EXPECT_EQ(gm->mPayOrders, std::vector<std::int64_t>{499});
    EXPECT_EQ(gm->mVipMovieTickets, std::set<std::uint64_t>{17});
    EXPECT_EQ(gm->mLastResetWeekTimestamp, 1'700'000'000'000);  // absent: the daily value
    EXPECT_EQ(gm->mGoldChestTimeStamp, 0);
    EXPECT_EQ(gm->mActivityLevelStatus, nullptr);
    EXPECT_EQ(gm->mEndlessHighestScore, 12);

    // A text longer than the list does not make it grow. Twenty characters are taken, and the ones
    // at the end fall outside.
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos_, "_mOtherInfos_",
                         R"({"KilledEnemyDropBits":"0000000000000000000011111"})"));
    EXPECT_EQ(std::count(gm->mKilledEnemyDropBits_.begin(), gm->mKilledEnemyDropBits_.end(), true), 0);
    EXPECT_EQ(gm->mKilledEnemyDropBits_.size(), 20u);

    // A record round-trips as Base64 of its binary form.
    gm->mActivityLevelStatus = std::make_shared<ActivityLevelStatus>();
    gm->mActivityLevelStatus->set_lastresetactivitytimestamp(77);
    // Stores the section without a direct save. The record is then dropped from memory, so the 77
    // found after the load can have come only from the text.
    gm->SaveOtherInfo(&Save(), false, true);
    gm->mActivityLevelStatus = nullptr;
    EXPECT_TRUE(SectionRegistry::Instance().Load("_mOtherInfos_", Owners(), Save()));
    ASSERT_NE(gm->mActivityLevelStatus, nullptr);
    EXPECT_EQ(gm->mActivityLevelStatus->lastresetactivitytimestamp(), 77u);
}

// World-boss damage outgrows 32 bits: it is kept whole, and the 32-bit texts of older saves still read.
TEST_F(SectionTablesTest, WorldBossDamageKeysHoldSixtyFourBits) {
    Open();
    // Above 2147483647, the largest signed 32-bit value: cut to 32 bits it would read as
    // -1294967296. The second key holds one more, so that mixing up the two would be noticed.
    constexpr std::int64_t kBig = 3'000'000'000;
    gm->mAllAtkWorldBossDamage_ = kBig;
    gm->mTempAtkWorldBossDamage_ = kBig + 1;
    gm->SaveOtherInfo(&Save(), false, true);
    // Zeroed before the load, or values left in memory could pass for values read.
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
        // Of the rank entries just step 2 is set. Index 7 lies beyond the three steps and adds
        // none, a GotTag of 1 is not a boolean, and an entry without GotTag sets nothing. The
        // loader is called directly, so an exception for one of these would fail the test: they
        // are passed over without damage.
        Save()._mOtherInfos2_ =
            Json({{"DailySupplyItemCount", 40},
                  {"PvpRankRewradGotInfo", Json::parse(R"([{"Index":2,"GotTag":true},{"Index":7,"GotTag":true},
                                        {"Index":1,"GotTag":1},{"Index":0}])")}})
                .dump();
        OtherInfo2Section::Load(o, Save());
        // The text holds a supply count of 40 and no supply index. The load brings the count to 10
        // and leaves the index at 15.
        EXPECT_EQ(model.mDailySupplyItemIndex, 15);
        EXPECT_EQ(model.mDailySupplyItemCount, 10);
        EXPECT_TRUE(model.mPvpRankScoreDataList_[2].mGotTag_);
        EXPECT_FALSE(model.mPvpRankScoreDataList_[1].mGotTag_);
        EXPECT_FALSE(model.mPvpRankScoreDataList_[0].mGotTag_);
        EXPECT_EQ(model.mPvpRankScoreDataList_.size(), 3u);
    }
    // The sets hold something beforehand to show that these two keys add to what is there. "3"
    // joins the 9 and "x" still goes in, as 0; in the owned items an unreadable value goes in as
    // -1 beside the 5.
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
    // With both keys of the pair present they are taken; above, the open times alone were left
    // unread and stayed 0.
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos2_, "_mOtherInfos2_",
                         R"({"OpenEpicBoxProtect-OpenTimes":4,"OpenEpicBoxProtect-Level":2})"));
    EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, 4);
    EXPECT_EQ(gm->mOpenEpicProtectLevel, 2);
}

// The win-count pass keeps its claims, token and season; a saved level the pass does not have is skipped, and
// levels 32 apart are claimed apart.
TEST_F(SectionTablesTest, PvpPassClaimsTokenAndSeasonAreKept) {
    Open();
    GameRunningData& model = *gm->mRunningData_;
    model.mPvpBattlePassDic_.clear();
    // Forty levels, 0 to 39, needing 2, 4 and so on up to 80 wins. A claim is accepted for a level
    // in this map, so the range decides which values below survive.
    for (int k = 0; k < 40; ++k) model.mPvpBattlePassDic_[k].mCurrentNeedAllWins_ = 2 * (k + 1);
    // A claim held in memory beforehand. It is gone after the load, because these sets are
    // replaced by the saved ones and not merged with them.
    model.mNormalPvpPassBit_ = {5};
    model.mTokenPvpPassBit_.clear();
    // Levels 0, 2 and 33 exist and are kept. 47 is past the last level, "x" is not a number and -1
    // is below the first, so these three are dropped while the load still succeeds.
    const Json text = {{"PvpPassNormalGot",
                        R"([{"value":"0"},{"value":"2"},{"value":"33"},{"value":"47"},{"value":"x"},{"value":"-1"}])"},
                       {"PvpPassTokenGot", R"([{"value":"1"}])"},
                       {"HasPvpPassToken", true},
                       {"PvpPassSeason", 4}};
    EXPECT_TRUE(LoadText(&ArchiveData::_mOtherInfos2_, "_mOtherInfos2_", text.dump()));
    EXPECT_EQ(model.mNormalPvpPassBit_, (std::set<int>{0, 2, 33})) << "the saved claims replace what was held";
    EXPECT_EQ(model.mTokenPvpPassBit_, (std::set<int>{1}));
    EXPECT_TRUE(model.mHasPvpPassToken_);
    EXPECT_EQ(model.mPvpPassSeasonInt_, 4);
    // Level 32 is what a 32-bit mask would fold onto level 0. Stored as a list of numbers it stays
    // itself, both in the text and after the reload.
    model.mTokenPvpPassBit_.insert(32);
    OtherInfo2Section::Save(Owners(), Save());
    const Json saved = Json::parse(Save()._mOtherInfos2_);
    // The claims are a list inside a string, in the ascending order of the set, with each number
    // as text.
    EXPECT_EQ(saved["PvpPassNormalGot"], R"([{"value":"0"},{"value":"2"},{"value":"33"}])");
    EXPECT_EQ(saved["PvpPassTokenGot"], R"([{"value":"1"},{"value":"32"}])");
    model.mNormalPvpPassBit_.clear();
    model.mTokenPvpPassBit_.clear();
    OtherInfo2Section::Load(Owners(), Save());
    EXPECT_EQ(model.mNormalPvpPassBit_, (std::set<int>{0, 2, 33}));
    EXPECT_EQ(model.mTokenPvpPassBit_, (std::set<int>{1, 32})) << "level 32 is not level 0";
}

// A damaged section damages its copy: with a good backup beside it, the backup is read in its place; when no
// other copy reads, the rest of the save loads, one warning each, the sections named once, the file kept aside.
TEST_F(SectionTablesTest, DamagedSectionsSendTheLoadToTheBackupOrTheRestLoads) {
    for (const bool backup : {true, false}) {
        SCOPED_TRACE(backup ? "a good backup" : "no other copy");
        // Each round begins from an empty folder, so the first round's backup and set-aside copies
        // cannot serve the second.
        std::filesystem::remove_all(ArchiveFile(""));
        Restart();
        // The good state, written by the pause. Its values differ from those put into the damaged
        // text, 3 wins against 8, so the checks at the end can tell which copy was read.
        gm->mPvpWins_ = 3;
        gm->mLevelFailTimes_ = 6;
        gm->mNoticeMsg_ = "seen";
        Pause();
        // Two kinds of damage: a number where the notice text belongs, in JSON that otherwise
        // reads, and a text cut in half that does not parse at all. Both go in through an ordinary
        // write, so the file as a whole is well formed and the trouble appears only when the
        // sections are loaded. The same write leaves the good state as the backup.
        Save()._mOtherInfos_ = R"({"PvpWins":8,"NoticeMsg":5,"FreeRefreshSkillTimes":2})";
        Save()._mOtherInfos2_ = Save()._mOtherInfos2_.substr(0, Save()._mOtherInfos2_.size() / 2);
        ASSERT_TRUE(Save().SaveImmediately());
        if (!backup) {
            // Puts the damaged main file over both copies, so that no good one is left to turn to.
            for (const char* copy : {"bak", "temp"}) Write(std::string(kUuid) + copy, Read(kUuid));
        }
        engine::LogCapture capture;
        Restart();
        EXPECT_EQ(capture.Count("LoadOtherInfo Error | Exception :keys of another kind, kept as they were: NoticeMsg",
                                engine::LogLevel::Warning),
                  1u);
        // Counted as exactly one, like the warnings around it: the damaged sections are reported
        // for the copy first tried and not again while the load settles on its result.
        EXPECT_EQ(capture.Count("LoadOtherInfo2 Error | Exception :", engine::LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count("Exception the sections _mOtherInfos_, _mOtherInfos2_ do not read",
                                engine::LogLevel::Warning),
                  1u);
        EXPECT_TRUE(Exists(std::string(kUuid) + ".damaged"));
        if (backup) {
            // All three values are from the pause, including those of keys that were readable in
            // the damaged copy. The backup replaces the whole save, not just the two sections.
            EXPECT_EQ(gm->mPvpWins_, 3);
            EXPECT_EQ(gm->mNoticeMsg_, "seen");
            EXPECT_EQ(gm->mLevelFailTimes_, 6);
            EXPECT_TRUE(capture.Contains("the backup copy was read", engine::LogLevel::Warning));
            // The three warnings counted above and the one saying that the backup was read; the
            // total shows there are no others.
            EXPECT_EQ(capture.WarningCount(), 4u) << capture.Text();
        } else {
            // With no better copy the damaged text is used as far as it goes. The wins and the
            // refresh times come from the same section as the mistyped notice, while the section
            // cut in half leaves its keys at their start values.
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

// The battle under way, written as it goes, is read at the next start so it can be offered back; a text that does
// not read drops the battle with a line and the rest of the save loads.
TEST_F(SectionTablesTest, TheBattleUnderWayReadsBackAtTheNextStartOrIsDroppedWhenDamaged) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "as written");
        std::filesystem::remove_all(ArchiveFile(""));
        Restart();
        // Belongs to another section. It is expected back in both rounds, which shows that a
        // damaged battle text does not affect the rest of the save.
        gm->mPvpWins_ = 3;
        gm->mGameModeType_ = GameManager::GameModeType::eEndlessMode;
        gm->mInBattleTag_ = true;
        gm->mBattleDataInitTag_ = true;
        gm->mEndlessRandSkillIndexList1_ = {1, 2, 3, 4, 5, 6};
        Pause();
        // The battle is stored in two parts, state and details; the skill list checked at the end
        // needs both to have been written.
        gm->SaveBattleData(&Save(), true);
        gm->SaveBattleDetailData(&Save(), true);
        // Lacks its closing brace, so it does not parse. Its InBattleTag says true, yet the battle
        // must not be offered: nothing is taken from a text that fails as a whole.
        if (damaged) Save()._mBattleData_ = R"({"InBattleTag":true,"GameModeType":"five")";
        ASSERT_TRUE(Save().SaveImmediately());
        engine::LogCapture capture;
        Restart();
        EXPECT_EQ(gm->mPvpWins_, 3);
        EXPECT_EQ(gm->mInBattleTag_, !damaged);
        if (damaged) {
            EXPECT_TRUE(capture.Contains("LoadBattleData Error", engine::LogLevel::Warning));
            continue;
        }
        EXPECT_EQ(gm->mGameModeType_, GameManager::GameModeType::eEndlessMode);
        EXPECT_EQ(gm->mEndlessRandSkillIndexList1_, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // An undamaged battle comes back without a single warning, so a complaint about valid data
        // would also fail here.
        EXPECT_EQ(capture.WarningCount(), 0u) << capture.Text();
    }
}

// The sections that are one key table each, by slot.
struct SlotTable {
    // Unlike the rows for other info, the id is enough here: the registry and the archive both
    // find the section by it, so saving and loading go through the slot with its gate.
    std::string_view id;
    const KeyTable& (*keys)();
};

// The round trip below walks this list, so a row is all it takes to have another table's keys
// checked.
const SlotTable kSlotTables[] = {
    {"_mSettingInfos_", &SettingsSection::Keys},
    {"_mPlaneData_", &PlaneSection::Keys},
    {"_mPassInfos_", &PassSection::Keys},
    {"_mMonthCardData_", &MonthCardSection::Keys},
    {"_mChargeInfo_", &ChargePointSection::Keys},
    {"_mSignData_", &SignSection::Keys},
    {"_mLevelFundData_", &EventSections::LevelFundKeys},
    {"_mGrandTotalData_", &EventSections::GrandTotalKeys},
    {"_mTotalPayData_", &EventSections::TotalPayKeys},
    {"_mLuckyEpicData_", &EventSections::LuckyEpicBoxKeys},
    {"_mChristmasData_", &EventSections::ChristmasKeys},
    {"_mSpringFestivalData_", &EventSections::SpringFestivalKeys},
    {"_mLuckyChestData_", &EventSections::LuckyChestKeys},
    {"_mGemWheelData_", &EventSections::GemWheelKeys},
    {"_mFbInfo_", &FbLoginSection::Keys},
    {"_mIllegalZoneData_", &ModeSections::IllegalZoneKeys},
    {"_mExpeditionModeReviveState_", &ModeSections::ReviveStateKeys},
    {"_mHonorRoadData", &ModeSections::HonorRoadKeys},
    {"_mSweepTypeUnluck_", &ModeSections::SweepTypeKeys},
    {"_mSweepData_", &ModeSections::SweepKeys},
    {"_mBountyMissionData_", &ModeSections::BountyKeys},
};

// Planes 0, 1 and 3 and five level-fund rows, as the tables would give them.
class SlotSectionsTest : public SectionTablesTest {
protected:
    // Runs on the new controller before the save is opened, so the rows exist by the time the
    // sections are loaded, after a restart as well. Plane 2 is left out, which shows code that
    // takes a plane's index for its position. The edition is a static of the game, and setting it
    // here keeps a value from one test out of the next.
    void OnController() override {
        GameRunningData& m = *gm->mRunningData_;
        for (const int i : {0, 1, 3}) m.mAllPlaneDataDic_[i] = std::make_shared<PlayerPlaneData>();
        m.mLevelFundList_.assign(5, LevelFund{});
        GameManager::GAME_CN = edition;
    }
    // Refers to the archive's own text, so writing through it changes what a load will read. The
    // field is not checked for null: the id must be one the archive has.
    std::string& Text(std::string_view id) { return Save().*ArchiveData::FindTextField(id); }
    // Kept in the fixture because a restart makes a new controller, and OnController then has to
    // set the same edition again.
    int edition = 0;
    bool Load(std::string_view id, const std::string& text) {
        return LoadText(ArchiveData::FindTextField(id), id, text);
    }
};

// Every key off its default; a section save with realSave false stores only the ungated sections; the full save,
// the file and a fresh process read every key back equal.
TEST_F(SlotSectionsTest, EveryKeyRoundTripsAndOnlyUngatedSectionsStoreAtOnce) {
    Open();
    const SaveOwners owners = Owners();
    std::vector<std::vector<Json>> expected;
    for (const SlotTable& t : kSlotTables) {
        expected.emplace_back();
        for (const auto& k : t.keys()) {
            // The setter gets a value off the default, and what the getter then returns is the
            // expectation for the end of the test.
            k.set(owners, OffDefault(k));
            const Json now = k.get(owners);
            EXPECT_NE(now, Json::parse(k.defaultValue)) << t.id << ": " << k.key << " did not move";
            expected.back().push_back(now);
        }
        const std::string before = Text(t.id);
        // A direct save without realSave returns true for gated sections too, so the result cannot
        // tell whether something was stored. The comparison of the text before and after does
        // that.
        ASSERT_TRUE(SectionRegistry::Instance().Save(t.id, owners, Save(), true, false));
        EXPECT_EQ(Text(t.id) != before, !SectionRegistry::FindSlot(t.id)->gated) << t.id;
    }
    // Names the ungated sections outright, since the check in the loop follows the slot's own flag
    // and would still agree if that flag were changed.
    for (const std::string_view ungated : {"_mSettingInfos_", "_mGemWheelData_", "_mFbInfo_", "_mBountyMissionData_"})
        EXPECT_FALSE(SectionRegistry::FindSlot(ungated)->gated);
    // The full save stores what the gate held back in the loop; without it the gated sections
    // would reach the file without their new values.
    gm->SaveArchiveData(true);
    ASSERT_TRUE(Save().SaveImmediately());
    Restart();
    const SaveOwners back = Owners();
    for (std::size_t i = 0; i < std::size(kSlotTables); ++i) {
        const auto& keys = kSlotTables[i].keys();
        // No explicit load is needed, as OnController supplied the rows before Restart opened the
        // save.
        for (std::size_t j = 0; j < keys.size(); ++j)
            EXPECT_EQ(Json(keys[j].get(back)), expected[i][j]) << kSlotTables[i].id << ": " << keys[j].key;
    }
}

// A save written before these sections were filled reads without loss: their texts come back as they were.
TEST_F(SlotSectionsTest, OlderTextsReadAndWriteBackUnchanged) {
    Open();
    // Placed in the archive without loading it, so the model does not hold the 12. A save that
    // rewrote this section from the model would lose it; finding 12 after the restart means the
    // text itself reached the file. The key the game does not know does not stop the others from
    // being read.
    Text("_mPassInfos_") = R"({"PassKillCount":12,"FutureKey":[1,2]})";
    gm->SaveArchiveData(false);
    ASSERT_TRUE(Save().SaveImmediately());
    Restart();
    EXPECT_EQ(gm->mRunningData_->mPassKillCount_, 12);
    EXPECT_EQ(gm->mRunningData_->mPassSeasonInt_, -1);  // absent: its start value
}

TEST_F(SlotSectionsTest, SettingsOnNarrowDevicesAndVibration) {
    Open();
    GameRunningData& m = *gm->mRunningData_;
    struct Case {
        // In bytes, 4 standing for a narrow device. It decides the quality when the text gives
        // none.
        std::size_t pointer;
        const char* text;
        bool high;
    };
    // Without a setting, or with a text that does not parse, the 4-byte device goes to low quality
    // and the 8-byte one stays high. A stored choice wins on either, as the third and last rows
    // show.
    const Case cases[] = {
        {8, "", true},
        {4, "", false},
        {4, R"({"UseHighQuality":true})", true},
        {4, "not json", false},
        {8, R"({"UseHighQuality":false})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsSection::PointerSize() = c.pointer;
        // Set to true before each load, so a false afterwards is the load's doing.
        m.mUseHighQuality_ = true;
        Text("_mSettingInfos_") = c.text;
        // The result is left unchecked because one of the cases is not JSON; what matters here is
        // the quality the load ends with.
        SectionRegistry::Instance().Load("_mSettingInfos_", Owners(), Save());
        EXPECT_EQ(m.mUseHighQuality_, c.high);
    }
    // The size is shared static state, so the real one is put back for whatever runs next.
    SettingsSection::PointerSize() = sizeof(void*);
    m.mIsLoadVibrate_ = false;
    // A stored vibration choice does three things: it sets the model's flag, records that a choice
    // was loaded and passes the value on to the vibration helper.
    EXPECT_TRUE(Load("_mSettingInfos_", R"({"VibrateTag":false,"PlayerControlMode":0})"));
    EXPECT_FALSE(m.mVibrateTag_);
    EXPECT_TRUE(m.mIsLoadVibrate_);  // the remote "AB_vibrate" is not taken then
    EXPECT_FALSE(VibrationHelper::sVibrationEnable_);
    EXPECT_EQ(gm->mPlayerControlMode_, 0);
}

TEST_F(SlotSectionsTest, MuteFlagsGoToTheSaveOnlyOnceItIsLoaded) {
    // There is no save yet, so the flag goes to the player preferences alone. The volume is still
    // 1, as it does not follow that preference, and the save opened next does not pick the flag up
    // either.
    SettingsSection::SetMusicMute(*gm, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music", 0), 1);
    EXPECT_FLOAT_EQ(SettingsSection::GetMusicVolume(*gm), 1.f);
    Open();
    EXPECT_FALSE(Save()._IsMusicMute);
    SettingsSection::SetMusicMute(*gm, true);
    SettingsSection::SetSoundMute(*gm, true);
    EXPECT_TRUE(Save()._IsMusicMute && Save()._IsSoundMute);
    EXPECT_FLOAT_EQ(SettingsSection::GetMusicVolume(*gm), 0.f);
    SettingsSection::SetMusicMute(*gm, false);
    EXPECT_FLOAT_EQ(SettingsSection::GetMusicVolume(*gm), 1.f);
    // Asked with a default of 1, so the 0 shows that the unmute was written to the preferences and
    // that the key is not simply absent. The sound flag is separate and stays muted.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music", 1), 0);
    EXPECT_FLOAT_EQ(SettingsSection::GetSoundVolume(*gm), 0.f);
}

TEST_F(SlotSectionsTest, PlanesPassAndMonthCards) {
    Open();
    GameRunningData& m = *gm->mRunningData_;
    m.mAllPlaneDataDic_[1]->mGotTag_ = true;
    m.mAllPlaneDataDic_[1]->SetmLv_(5);
    // Plane 3 is gained with a stored level 0, which is raised to 1. Plane 1 is already owned: the
    // false does not take it away, and its level stays 5 instead of becoming 9. The unknown plane
    // 8 does not end the reading.
    EXPECT_TRUE(Load("_mPlaneData_",
                     R"({"PlaneGotTags":[{"Index":3,"GotTag":true,"Lv":0},{"Index":1,"GotTag":false,"Lv":9},
                                         {"Index":8,"GotTag":true},{"Index":0,"GotTag":true}]})"));
    EXPECT_TRUE(m.mAllPlaneDataDic_[3]->mGotTag_);
    EXPECT_EQ(m.mAllPlaneDataDic_[3]->mLv_(), 1);
    EXPECT_TRUE(m.mAllPlaneDataDic_[1]->mGotTag_);  // never cleared, level not read
    EXPECT_EQ(m.mAllPlaneDataDic_[1]->mLv_(), 5);
    EXPECT_TRUE(m.mAllPlaneDataDic_[0]->mGotTag_);  // read past the unknown plane 8

    // A negative purchase date is read as 0, meaning no purchase, while the reward index beside it
    // is taken as stored.
    EXPECT_TRUE(Load("_mMonthCardData_", R"({"MonthCardPurcchasingDate":-100,"MonthCardRewardIndexes":3})"));
    EXPECT_EQ(gm->mMonthCardPurcchasingDate_, 0);
    EXPECT_EQ(gm->MonthCardRewardIndexes, 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GeneratorMonthCardMailReward()"), 0);  // loading builds none
    // A date of 0 produces no mail: the count of 1 further down covers this call and the next one
    // together. The two card types keep separate dates and build separate mails.
    MonthCardSection::SetMonthCardPurchasingDate(*gm, 0);
    EXPECT_EQ(gm->mMonthCardPurcchasingDate_, 0);
    MonthCardSection::SetMonthCardPurchasingDate(*gm, 1'700'000'000'000);
    MonthCardSection::SetDistingusishedMonthCardPurchasingDate(*gm, 5);
    EXPECT_EQ(gm->mMonthCardPurcchasingDate_, 1'700'000'000'000);
    EXPECT_EQ(gm->mDistinguishedMonthCardPurchasingDate_, 5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GeneratorMonthCardMailReward()"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GeneratorDistinguishedMonthCardMailReward()"), 1);

    // One character per offer. Index 2 turns 000000 into 001000; 6 and -1 lie outside the six,
    // leave the string alone and log a warning apiece.
    gm->SetBoughtDiamondTags("000000");
    MonthCardSection::updateBoughtDiamondTags(*gm, 2);
    EXPECT_EQ(gm->BoughtDiamondTags(), "001000");
    engine::LogCapture capture;
    MonthCardSection::updateBoughtDiamondTags(*gm, 6);
    MonthCardSection::updateBoughtDiamondTags(*gm, -1);
    EXPECT_EQ(gm->BoughtDiamondTags(), "001000");
    EXPECT_EQ(capture.WarningCount(), 2u);
}

TEST_F(SlotSectionsTest, ChargePointsCustomGiftsAndSignIn) {
    Open();
    GameRunningData& m = *gm->mRunningData_;
    m.mHadPayIdForChapterGift_ = {5};
    // The text has no chapter gifts, so the 5 stays. Of the offers, 41 lacks a start time and is
    // dropped, and the second entry for 40 replaces the first, 7 giving way to 9.
    EXPECT_TRUE(Load("_mChargeInfo_", R"({"DynamicOfferPaySave":[{"DfPayId":40,"StartTime":7},{"DfPayId":41},
                                          {"DfPayId":40,"StartTime":9},{"DfPayId":42,"StartTime":1}]})"));
    EXPECT_EQ(m.mHadPayIdForChapterGift_, std::set<int>{5});
    EXPECT_EQ(gm->mDynamicOfferPayIdLocalSaveDic_, (std::map<int, std::int64_t>{{40, 9}, {42, 1}}));
    // Once the key is present its list replaces the old one, so the 5 is gone. The repeated 26
    // counts once, "28" is read as a number and "x" goes in as 0.
    EXPECT_TRUE(Load("_mChargeInfo_", R"({"HadPayIdForChapterGift":[26,26,"28","x"]})"));
    EXPECT_EQ(m.mHadPayIdForChapterGift_, (std::set<int>{0, 26, 28}));

    gm->mCustomGiftData_[9] = {};
    // An empty object clears the custom gifts, unlike the chapter gifts above, which an absent key
    // leaves alone.
    EXPECT_TRUE(Load("_mCustomGiftData_", "{}"));
    EXPECT_TRUE(gm->mCustomGiftData_.empty());
    // The first entry for index 1 stays and the second is ignored; an entry without an index is
    // dropped. The missing reward count reads as 0.
    EXPECT_TRUE(Load("_mCustomGiftData_", R"({"CustomGiftData":[{"Index":1,"RewardType":1,"RewardData":3},
                                              {"Index":1,"RewardType":2},{"RewardType":4}]})"));
    ASSERT_EQ(gm->mCustomGiftData_.size(), 1u);
    EXPECT_EQ(gm->mCustomGiftData_.at(1).mRewardTypeIndex_, 1);
    EXPECT_EQ(gm->mCustomGiftData_.at(1).mRewardDataIndex_, 3);
    EXPECT_EQ(gm->mCustomGiftData_.at(1).mRewardCount_, 0);
    // Written at once, outside the gate.
    gm->mCustomGiftData_[4] = {2, 7, 100};
    // realSave is false, yet the gift is stored. Clearing the map before the load makes sure the
    // 100 comes from the text.
    ASSERT_TRUE(SectionRegistry::Instance().Save("_mCustomGiftData_", Owners(), Save(), true, false));
    gm->mCustomGiftData_.clear();
    EXPECT_TRUE(SectionRegistry::Instance().Load("_mCustomGiftData_", Owners(), Save()));
    EXPECT_EQ(gm->mCustomGiftData_.at(4).mRewardCount_, 100);

    gm->mRandSignRewardIndex = {1};
    EXPECT_TRUE(Load("_mSignData_", R"({"SignBitNum":5})"));
    EXPECT_EQ(gm->mRandSignRewardIndex, std::vector<int>{1});
    // Elements of another kind are converted instead of dropped: "7" becomes 7 and true becomes 0,
    // so the positions in the list are kept.
    EXPECT_TRUE(Load("_mSignData_", R"({"RandSignRewardIndex":[4,"7",true]})"));
    EXPECT_EQ(gm->mRandSignRewardIndex, (std::vector<int>{4, 7, 0}));
    // The flag needs a boolean, so a 1 makes the load return false and leaves the flag down. The
    // signed days in the same text are read all the same.
    EXPECT_FALSE(Load("_mSignData_", R"({"SignNewComerOverTag":1,"SignedDays":3})"));  // reported
    EXPECT_FALSE(gm->mSignNewComerOverTag);
    EXPECT_EQ(gm->mSignedDays, 3);
}

TEST_F(SlotSectionsTest, EventSections) {
    Open();
    GameRunningData& m = *gm->mRunningData_;
    // Claimed in the model beforehand. The text has three elements for five rows, so rows 0 to 2
    // are set and rows 3 and 4 keep what they had, false and true.
    m.mLevelFundList_[4].mGotTag_ = true;
    EXPECT_TRUE(Load("_mLevelFundData_", R"({"LevelFundGotInfo":[{"GotTag":true},{"GotTag":true},{"GotTag":true}]})"));
    EXPECT_TRUE(m.mLevelFundList_[2].mGotTag_);
    EXPECT_FALSE(m.mLevelFundList_[3].mGotTag_);
    EXPECT_TRUE(m.mLevelFundList_[4].mGotTag_);

    // The total is held in cents and stored as a decimal amount, 9.99 becoming 999.
    EXPECT_TRUE(Load("_mTotalPayData_", R"({"TotalPayValue":9.99})"));
    EXPECT_EQ(gm->mTotalPayValue_, 999);
    // Cents are written as the decimal amount and read back exactly: 29 prices of 0.99.
    gm->mTotalPayValue_ = 29 * 99;
    ASSERT_TRUE(SectionRegistry::Instance().Save("_mTotalPayData_", Owners(), Save(), true, true));
    EXPECT_NE(Text("_mTotalPayData_").find("\"TotalPayValue\":28.71"), std::string::npos) << Text("_mTotalPayData_");
    gm->mTotalPayValue_ = 0;
    EXPECT_TRUE(SectionRegistry::Instance().Load("_mTotalPayData_", Owners(), Save()));
    EXPECT_EQ(gm->mTotalPayValue_, 2871);
    // An unreadable index is left out here, whereas the sign-in rewards keep a 0 in its place.
    EXPECT_TRUE(Load("_mGrandTotalData_", R"({"GrandTotalGettedIndexs":[2,"x",5]})"));
    EXPECT_EQ(gm->mGrandTotalGettedIndexs_, (std::vector<int>{2, 5}));
    gm->mChristmasExchangeTimes_ = {3};
    EXPECT_TRUE(Load("_mChristmasData_", R"({"ChristmasId":4})"));
    EXPECT_EQ(gm->mChristmasExchangeTimes_, std::vector<int>{3});

    gm->mLuckChestID_ = 77;
    // An id that is not wholly a number leaves the old 77. Boxes and rewards run from 0 to 8: box
    // 1 with reward 2 and box 0 with reward 0 are kept. The second entry for box 1 repeats a box,
    // box 2 has no reward, 9 is out of range as a box and as a reward, and box 4 would win reward
    // 2 again.
    EXPECT_TRUE(Load("_mLuckyChestData_", R"({"LuckyChestID":"12ab","LuckyChestIndexDic":[
        {"ClientIndex":1,"RewardIndex":2},{"ClientIndex":1,"RewardIndex":6},{"ClientIndex":2},
        {"ClientIndex":9,"RewardIndex":3},{"ClientIndex":3,"RewardIndex":9},{"ClientIndex":4,"RewardIndex":2},
        {"ClientIndex":0,"RewardIndex":0}]})"));
    EXPECT_EQ(gm->mLuckChestID_, 77);
    // Boxes and rewards outside the nine, a box opened twice and a reward won twice are dropped.
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic, (std::map<int, int>{{0, 0}, {1, 2}}));
    // The id is stored as text and exceeds 32 bits, so it must be read as a 64-bit number.
    EXPECT_TRUE(Load("_mLuckyChestData_", R"({"LuckyChestID":"1700000000123"})"));
    EXPECT_EQ(gm->mLuckChestID_, 1'700'000'000'123);
}

TEST_F(SlotSectionsTest, SocialLoginAndTheChinaEditionsChestCounts) {
    Open();
    // The login flag is a string where a boolean belongs. The load reports it and leaves the
    // player logged out, but the id and the picture from the same text are taken.
    EXPECT_FALSE(Load("_mFbInfo_", R"({"isLogin":"true","fbId":"7","fbName":"Ann","fbPicture":"https://p/1"})"));
    ASSERT_NE(gm->mFbInformation_, nullptr);
    EXPECT_FALSE(gm->mFbInformation_->islogin());
    EXPECT_EQ(gm->mFbInformation_->fbid(), "7");
    EXPECT_EQ(gm->mFbInformation_->fbpicture(), "https://p/1");

    for (const int cn : {0, 1}) {
        SCOPED_TRACE(cn);
        // Sets the fixture's edition along with the static, as the restart after the loop makes a
        // new controller that takes the edition from the fixture. The loop ends on 1, so that
        // restart runs as the China edition.
        GameManager::GAME_CN = edition = cn;
        gm->mGoldBoxOpenTimes_ = 0;
        // Outside the China edition the load succeeds but leaves the count at 0, and the save
        // below writes no counts either.
        EXPECT_TRUE(Load("_mVerifyVersionData_", R"({"GoldBoxOpenTimes":3})"));
        EXPECT_EQ(gm->mGoldBoxOpenTimes_, cn == 1 ? 3 : 0);
        gm->mLegendBoxOpenTimes_ = 2;
        ASSERT_TRUE(SectionRegistry::Instance().Save("_mVerifyVersionData_", Owners(), Save(), true, false));
        EXPECT_EQ(Text("_mVerifyVersionData_").find("\"LegendBoxOpenTimes\":2") != std::string::npos, cn == 1);
    }
    // Read back by the China edition's load.
    Pause();
    Restart();
    EXPECT_EQ(gm->mLegendBoxOpenTimes_, 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds a world-boss offer with two items to the plane and fund rows. The exchange section writes
// into existing items, so their number sets the limit the bounty and exchange test goes past.
class ModeSectionsTest : public SlotSectionsTest {
protected:
    void OnController() override {
        // The base step must run too, as it sets the planes, the level-fund rows and the edition
        // on this same controller.
        SlotSectionsTest::OnController();
        auto& offer = gm->mRunningData_->mWorldBossConversionDic_[1].mWorldBossItemDataList_;
        offer.assign(2, WorldBossItemData{});
        gm->mWeekIndex_ = 5;  // week 5 takes offer 1
    }
};

TEST_F(ModeSectionsTest, ExpeditionGridSweepsAndTheirFailures) {
    Open();
    // Refers to the controller's own grid, so it shows the result of each load below without being
    // fetched again.
    auto& grid = gm->mExpeditionModeDataArrayList_;
    EXPECT_TRUE(Load("_mExpeditionModeData",
                     R"([[{"mRow":0,"mCol":0,"mExpeditionEventType":2,"mIsUnlock":true,"mIsPass":false,"mIsNow":true}],
                         [{"mRow":1,"mCol":1,"mExpeditionEventType":3,"mIsUnlock":true,"mIsPass":true,"mIsNow":false},
                          {"mRow":2,"mCol":1,"mExpeditionEventType":4,"mIsUnlock":true,"mIsPass":1,"mIsNow":false}],
                         {"x":1}])"));
    // The third row is an object and not an array. It becomes an empty row instead of being
    // dropped, so the number of rows is preserved.
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0][0]->mExpeditionEventType_, ExpeditionEventType::eBossBattle);
    EXPECT_TRUE(grid[0][0]->mIsNow_);
    ASSERT_EQ(grid[1].size(), 2u);
    EXPECT_EQ(grid[1][0]->mRow, 1);
    EXPECT_EQ(grid[1][1]->mRow, 0);  // "mIsPass": 1 -> a default cell in its place
    EXPECT_EQ(grid[1][1]->mExpeditionEventType_, ExpeditionEventType::eNormalBattle);
    EXPECT_TRUE(grid[2].empty());
    // The grid is written back as it was read.
    ASSERT_TRUE(SectionRegistry::Instance().Save("_mExpeditionModeData", Owners(), Save(), true, true));
    const std::string written = Text("_mExpeditionModeData");
    EXPECT_TRUE(Load("_mExpeditionModeData", written));
    EXPECT_EQ(grid.size(), 3u);
    // Valid JSON of the wrong shape: the load succeeds and the grid is emptied. Text that is not
    // JSON, as below, makes it fail.
    EXPECT_TRUE(Load("_mExpeditionModeData", R"({"mRow":1})"));
    EXPECT_TRUE(grid.empty());
    {
        engine::LogCapture capture;
        EXPECT_FALSE(Load("_mExpeditionModeData", "[[{"));
        EXPECT_TRUE(
            capture.Contains("LoadExpeditionModeData Error the section text is not JSON", engine::LogLevel::Warning));
        EXPECT_FALSE(capture.Contains("UploadErrorMsg"));  // no error report for the grid
    }

    GameRunningData& m = *gm->mRunningData_;
    // Both entries are of kind 3, the chase, and the first one stays: plane 1 is used, and the
    // level is 0 because that entry gives none, not the 9 of the second.
    EXPECT_TRUE(Load("_mSweepData_", R"({"AllSweepData":[{"SweepType":3,"planeIndex":1,"StartTime":10,"TotalTime":60},
                                         {"SweepType":3,"planeIndex":2,"Level":9}]})"));
    ASSERT_EQ(m.mSweepDataDic_.size(), 1u);
    EXPECT_EQ(m.mSweepDataDic_.at(SweepType::ST_chase)->mUsePlaneIndex, 1);
    EXPECT_EQ(m.mSweepDataDic_.at(SweepType::ST_chase)->mCurLevel, 0);
    {
        engine::LogCapture capture;
        // The 7 is skipped and reported by its position, 0, and the load returns false. The
        // boss-rush entry after it is still read.
        EXPECT_FALSE(Load("_mSweepData_", R"({"AllSweepData":[7,{"SweepType":1}]})"));
        EXPECT_TRUE(capture.Contains("LoadSweepData | Exception :AllSweepData elements that are not objects skipped: 0",
                                     engine::LogLevel::Warning));
        EXPECT_EQ(m.mSweepDataDic_.count(SweepType::ST_bossRush), 1u);
    }
    // No sweep text, two kinds unlocked.
    Text("_mSweepData_").clear();
    gm->mAllSweepTypeUnlockTag_ = {SweepType::ST_chase};
    // The unlocked kinds replace the chase held before: 0 is endless, 4 is the illegal zone, and
    // "x" is dropped.
    EXPECT_TRUE(Load("_mSweepTypeUnluck_", R"({"SweepTypeUnluckTag":[0,"x",4],"EndlessMaxWave":31})"));
    EXPECT_EQ(gm->mAllSweepTypeUnlockTag_, (std::vector<SweepType>{SweepType::ST_endless, SweepType::ST_illegalZone}));
    EXPECT_EQ(gm->mEndlessMaxWave_, 31);
    // A bare array is not the object the section expects. The load reports no failure, but the
    // unlocked kinds are emptied.
    EXPECT_TRUE(Load("_mSweepTypeUnluck_", "[0,4]"));
    EXPECT_TRUE(gm->mAllSweepTypeUnlockTag_.empty());

    // Held before the load to show that the list is replaced: key 1 disappears. The entry without
    // a DiffType goes to key 0 and sets it to false, and the 3, being no object, is passed over.
    gm->mdiffDifficultDic_ = {{0, true}, {1, false}};
    EXPECT_TRUE(Load(
        "_mExpeditionModeReviveState_",
        R"({"ReviveTime":1700000000123,"DiffDifficultDic":[{"DiffType":2,"DiffValue":true},{"DiffValue":false},3]})"));
    EXPECT_EQ(gm->mReviveTime_, 1'700'000'000'123);
    EXPECT_EQ(gm->mdiffDifficultDic_, (std::map<int, bool>{{0, false}, {2, true}}));
}

// The list a new expedition period emptied stays empty across a restart, over the three entries a new
// controller starts with.
TEST_F(ModeSectionsTest, AResetDifficultyListStaysResetAcrossARestart) {
    Open();
    // Gives the reset something to clear.
    gm->mdiffDifficultDic_[1] = true;
    Activity next;
    next.set_activityid(8);
    // A later start than the current one makes this a new period, and the check then empties the
    // list and takes over the start time.
    next.set_starttime(gm->mExpeditionStartTime_ + 100);
    gm->CheckExpeditionActivityReset(&next, false);
    ASSERT_TRUE(gm->mdiffDifficultDic_.empty());
    Pause();
    Restart();
    // An empty list has to be stored and applied as such. Treated like an absent key, it would
    // leave the new controller's three entries standing.
    EXPECT_TRUE(gm->mdiffDifficultDic_.empty());
    EXPECT_EQ(gm->mExpeditionStartTime_, next.starttime());
}

TEST_F(ModeSectionsTest, BountyBoardAndWorldBossExchange) {
    Open();
    // No text: both counter lists still hold six entries.
    gm->mTE_BountyMissionGetInfoList_.clear();
    gm->mTE_BountyMissionFinishInfoList_.clear();
    EXPECT_TRUE(Load("_mBountyMissionData_", ""));
    EXPECT_EQ(gm->mTE_BountyMissionGetInfoList_, std::vector<int>(6));
    EXPECT_EQ(gm->mTE_BountyMissionFinishInfoList_, std::vector<int>(6));

    // Filled with ones so that positions the text does not change can be recognised afterwards.
    gm->mTE_BountyMissionGetInfoList_ = {1, 1, 1, 1, 1, 1};
    gm->mTE_BountyMissionFinishInfoList_ = {1, 1, 1, 1, 1, 1};
    // A plane no mission below uses. The set is rebuilt from the missions read, 2 and 5, so the 9
    // goes.
    gm->mBountyUsedPlaneIndex_ = {9};
    // A counter text must have six parts: the five of the first list are refused as a whole. The
    // second has six, and its "x" leaves the 1 at that position. The third mission gives its
    // planes as a number instead of text and is dropped, while an empty plane text is a valid
    // mission with no planes.
    EXPECT_TRUE(Load("_mBountyMissionData_", R"({"Content":[
        {"MissionIndex":4,"StartTime":1700000000,"SelectPlaneIndex":"2|5"},
        {"MissionIndex":6,"StartTime":-1,"SelectPlaneIndex":""},
        {"MissionIndex":8,"StartTime":-1,"SelectPlaneIndex":3}],
        "TE_BountyMissionGetInfo":"5|6|7|8|9","TE_BountyMissionFinishInfo":"4|x|4|4|4|4",
        "TE_BountyMissionCancelInfo":3})"));
    EXPECT_EQ(gm->mTE_BountyMissionGetInfoList_, (std::vector<int>{1, 1, 1, 1, 1, 1}));  // five parts
    EXPECT_EQ(gm->mTE_BountyMissionFinishInfoList_, (std::vector<int>{4, 1, 4, 4, 4, 4}));
    ASSERT_EQ(gm->mBountyMissionRuntimeList_.size(), 2u);
    EXPECT_EQ(gm->mBountyMissionRuntimeList_[0].mSelectPlaneIndexList_, (std::vector<int>{2, 5}));
    EXPECT_TRUE(gm->mBountyMissionRuntimeList_[1].mSelectPlaneIndexList_.empty());
    EXPECT_EQ(gm->mBountyUsedPlaneIndex_, (std::set<int>{2, 5}));
    EXPECT_EQ(gm->mTE_BountyMissionCancelInfo_, 3);
    {
        // A failing element is reported; what the text held besides it is read.
        engine::LogCapture capture;
        // The first element is a number and makes the load return false. The mission list is still
        // replaced by the one readable mission, and the refresh count is taken.
        EXPECT_FALSE(Load("_mBountyMissionData_", R"({"Content":[1,{"MissionIndex":2,"StartTime":-1,
                          "SelectPlaneIndex":""}],"TE_BountyMissionRefreshInfo":4})"));
        EXPECT_TRUE(capture.Contains("LoadBountyMissionData Error | Exception :Content elements that are not objects",
                                     engine::LogLevel::Warning));
        EXPECT_EQ(gm->mBountyMissionRuntimeList_.size(), 1u);
        EXPECT_EQ(gm->mTE_BountyMissionRefreshInfo_, 4);
    }

    // The offer that week 5 selects, held by reference so that both the loads and the saves below
    // are seen through it.
    auto& offer = gm->mRunningData_->mWorldBossConversionDic_[1].mWorldBossItemDataList_;
    engine::LogCapture capture;
    // Three counts for two items: the first two are applied, a 0 included, and the third is
    // reported by its position without making the load fail or the offer grow.
    EXPECT_TRUE(Load(
        "_mWorldBossConversionData",
        R"({"WorldBossItemData":[{"RemainConversionCount":2},{"RemainConversionCount":0},{"RemainConversionCount":5}]})"));
    EXPECT_EQ(offer[0].mRemainConversionCount_, 2);
    EXPECT_EQ(offer[1].mRemainConversionCount_, 0);
    EXPECT_TRUE(capture.Contains("LoadWorldBossConversionData Error | Exception :element 2 is past the offer's 2 items",
                                 engine::LogLevel::Warning));
    // Written at once, outside the gate, and not by the full save.
    offer[1].mRemainConversionCount_ = 3;
    ASSERT_TRUE(SectionRegistry::Instance().Save("_mWorldBossConversionData", Owners(), Save(), true, false));
    EXPECT_EQ(Text("_mWorldBossConversionData"),
              R"({"WorldBossItemData":[{"RemainConversionCount":2},{"RemainConversionCount":3}]})");
    // Differs from the 3 just stored. The text still has the 3 after the full save, which shows
    // that the full save passed this section by; a change to the counts needs the section's own
    // save.
    offer[1].mRemainConversionCount_ = 1;
    gm->SaveArchiveData(true);
    EXPECT_NE(Text("_mWorldBossConversionData").find("\"RemainConversionCount\":3"), std::string::npos);
}

}  // namespace
}  // namespace game
