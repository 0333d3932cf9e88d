/*
 * Describes the large mixed section as one key table and uses it to save, load and reset the
 * player's tutorial tags, timers, counters, purchase history and event state. Most keys bind
 * directly to a field; those holding containers, a protobuf record or 64-bit stamps as text carry
 * their own writer and reader. Loading ends with FixUps, which corrects values that depend on
 * several keys or on the player's progress. Reset applies the table and then empties the
 * containers and the record by hand.
 */
#include "persistence/sections/OtherInfoSection.h"

#include "model/ServerClock.h"
#include "persistence/ArchiveData.h"
#include "persistence/JsonListText.h"
#include "persistence/RefreshBus.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "protocol/Base64.h"
#include "protocol/Game.pb.h"
#include "ui/RefreshGroups.h"

#include <cmath>
#include <map>

namespace game {
namespace {

// Returns the elements as texts, leaving each caller to parse and filter them. Callers test for an
// empty text first, because they clear their container after this returns.
std::vector<std::string> ListOf(const std::string& text) {
    std::vector<std::string> list;
    JsonListText::LoadFromJsonStr(text, list);
    return list;
}

// Writes ids and times as strings, since ReadMarks accepts nothing else: {5: 1767225600000}
// becomes [{"key":"5","value":"1767225600000"}]. The map makes the ids come out in ascending
// order.
std::string MarkText(const std::map<int, std::uint64_t>& marks) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& [id, time] : marks)
        array.push_back({{"key", std::to_string(id)}, {"value", std::to_string(time)}});
    return array.dump();
}

// Replaces the marks with the stored ones. An empty text, or JSON that is neither an array nor an
// object, returns before the clear and so keeps the current marks.
void ReadMarks(const std::string& text, std::map<int, std::uint64_t>& marks) {
    if (text.empty()) return;
    const nlohmann::json root = nlohmann::json::parse(text);
    if (!root.is_array() && !root.is_object()) return;
    marks.clear();
    for (const auto& e : root) {
        if (!e.is_object()) continue;
        const auto k = e.find("key"), v = e.find("value");
        // Both members must be strings, or get<std::string>() below would throw; such an element
        // is skipped and the others are still read.
        if (k == e.end() || v == e.end() || !k->is_string() || !v->is_string()) continue;
        std::int32_t id = 0;
        const auto time = ServerClock::ParseStamp(v->get<std::string>());
        // A mark is stored when both the id and the time parse. If an id is listed twice, the
        // later time overwrites the earlier one.
        if (engine::StringFormat::TryParseInt(k->get<std::string>(), id) && time) marks[id] = *time;
    }
}

// Key strings are the saved format, so odd spellings such as "LastRiviveADTime" must stay or
// existing texts would no longer match. Defaults are written as JSON text: a number is "0", while
// a string needs its own quotes, as in "\"000000\"".
KeyTable MakeKeys() {
    using J = nlohmann::ordered_json;
    using GM = GameManager;
    // Makes a key for a map of counters, stored as a JSON list inside a JSON string: the sample
    // stands for {"6": 2}. The member pointer is captured by value because the lambdas stay in the
    // static table after this helper has gone out of scope.
    const auto Counters = [](std::string_view key, std::map<std::string, int> GM::*field) {
        return Custom(
            key, KeyKind::Text, "\"[]\"",
            [field](const SaveOwners& o) { return J(JsonListText::GenerateJsonStr(o.C.*field)); },
            [field](const SaveOwners& o, const nlohmann::json& v) {
                JsonListText::LoadFromJsonStr(o.C.*field, v.get<std::string>());
            },
            R"("[{\"key\":\"6\",\"value\":2}]")");
    };
    // Restored through the controller's setter, which tells the endless screens.
    const auto SetterThenRefresh = [](std::string_view key, int GM::*field) {
        return Custom(
            key, KeyKind::Int32, "1", [field](const SaveOwners& o) { return J(o.C.*field); },
            [field](const SaveOwners& o, const nlohmann::json& v) {
                // The field is written before the refresh is raised, so a listener that reads it
                // sees the restored count and not the old one.
                o.C.*field = section_detail::Whole<int>(v);
                RefreshBus::Raise(RefreshGroups::kRefreshEndlessTimes);
            });
    };
    KeyTable keys;
    // The field is not a plain int: saving unwraps it with Value(), and loading assigns the whole
    // number back through its own type.
    keys.push_back(Custom(
        "Age", KeyKind::Int32, "0", [](const SaveOwners& o) { return J(o.M.mAge_.Value()); },
        // A fresh disguise for the restored value.
        [](const SaveOwners& o, const nlohmann::json& v) { o.M.mAge_ = section_detail::Whole<std::int32_t>(v); }));
    keys.push_back(Bind("NotCallForceTudor", &GM::mNotCallForceTudor_, "false"));
    keys.push_back(Bind("SelectStageIndex", &GM::mCurrentStageIndex_, "0"));
    keys.push_back(Bind("GetTreasureKeyTag", &GM::mGetTreasureKeyTag_, "false"));
    keys.push_back(Bind("OpenTreasureBoxTag", &GM::mOpenTreasureBoxTag_, "false"));
    keys.push_back(Bind("EquipMenuOpenTag", &GM::mEquipMenuOpenTag_, "false"));
    keys.push_back(Bind("EquipItemTipsTag", &GM::mEquipItemTipsTag_, "false"));
    keys.push_back(Bind("EquipPopUpTipsTag", &GM::mEquipPopUpTipsTag_, "false"));
    keys.push_back(Bind("TalentMenuTipsTag", &GM::mTalentMenuTipsTag_, "false"));
    keys.push_back(Bind("ActivityMenuOpenTag", &GM::mActivityMenuOpenTag_, "false"));
    keys.push_back(Bind("ShopClickTipsTag", &GM::mShopClickTipsTag_, "false"));
    keys.push_back(Bind("BattleTutorialMoveTag", &GM::mBattleTutorialMoveTag_, "false"));
    keys.push_back(Bind("LastCollectTime", &GM::mLastCollectTime_, "0"));
    keys.push_back(Bind("IsDropFirstLimitBox", &GM::mIsDroppedFirstTimeLimitBox_, "false"));
    keys.push_back(Bind("TimeLimitBoxTipsTag", &GM::mTimeLimitBoxTipsTag_, "false"));
    keys.push_back(Bind("BoughtDiamondTag", &GM::mBoughtDiamondTag_, "false"));
    // One character per diamond pack, read and written through the controller's accessors. The
    // length matters: MonthCardSection::updateBoughtDiamondTags refuses an index beyond the text,
    // so the default of six characters accepts packs 0 to 5.
    keys.push_back(Custom(
        "BoughtDiamondTags", KeyKind::Text, "\"000000\"",
        [](const SaveOwners& o) { return J(o.C.BoughtDiamondTags()); },
        [](const SaveOwners& o, const nlohmann::json& v) { o.C.SetBoughtDiamondTags(v.get<std::string>()); },
        "\"010010\""));
    keys.push_back(Bind("LastBuyDiamondTimestamp", &GM::mLastBuyDiamondTimestamp, "0"));
    keys.push_back(Bind("KilledEnemyTotalCount", &GM::mKilledEnemyTotalCount_, "0"));
    keys.push_back(Bind("Stage3TeachTag", &GM::mStage3TeachTag_, "false"));
    keys.push_back(Bind("ActivityOneModeOpenTag", &GM::mActivityOneModeOpenTag_, "false"));
    keys.push_back(Bind("ActivityTwoModeOpenTag", &GM::mActivityTwoModeOpenTag_, "false"));
    keys.push_back(Bind("FirstTimeStartAppTag", &GM::mFirstTimeStartAppTag_, "true"));
    keys.push_back(Bind("FirstTimeStartApp", &GM::mFirstTimeStartApp_, "0"));
    keys.push_back(Bind("IsCanPopUpRate2", &GM::mIsCanPopUpRate_, "true"));
    keys.push_back(Bind("RefuseRateTimes", &GM::mRefuseRateTimes_, "0"));
    keys.push_back(Bind("PlayerGameTimes", &GM::mPlayerGameTimes_, "0"));
    keys.push_back(Bind("GetDropExpTeachTag", &GM::mGetDropExpTeachTag_, "false"));
    keys.push_back(Bind("NoticeMsg", &GM::mNoticeMsg_, "\"\""));
    keys.push_back(Bind("LastRiviveADTime", &GM::mLastRiviveADTime_, "0"));
    keys.push_back(Bind("OfflineRewardTime", &GM::mOfflineRewardSeconds_, "0"));
    // Goes through BindCents where the neighbours use Bind. FixUps later compares this total with
    // 0 to decide whether the player has paid.
    keys.push_back(BindCents("TotalPayments", &GM::mTotalPayments_, "0"));
    keys.push_back(Bind("TimeRewardTipsTimes", &GM::mTimeRewardTipsTimes_, "0"));
    keys.push_back(Counters("VipActivityEnterTimes", &GM::mVipActivityEnterTimesDic_));
    keys.push_back(
        Counters("DistinguishedMonthCardActivityBuyEnterTimes", &GM::mDistinguishedActivityBuyEnterTimesDic_));
    keys.push_back(Bind("VipActivityEnterTimesCheckTimestamp", &GM::mVipActivityEnterTimesCheckTimestamp, "0"));
    keys.push_back(Bind("DistinguishedMonthCardActivityBuyEnterTimesTimestamp",
                        &GM::mDistinguishedActivityBuyEnterTimesTimestamp, "0"));
    // The keys speak of a VIP level but the fields are the two medal tags, so a search for one
    // name does not find the other. Both entries are wrapped in WriteOnly, unlike the keys around
    // them.
    keys.push_back(WriteOnly(Bind("VipLevel", &GameRunningData::mMedalGotTag_, "0")));
    keys.push_back(WriteOnly(Bind("IosVipLevel", &GameRunningData::mMedalGotTagNew_, "0")));
    keys.push_back(Bind("VipTrail", &GameRunningData::IsTrail, "false"));
    keys.push_back(Bind("LastUpdateTipTimestamp", &GM::mLastUpdateTipTimestamp, "0"));
    keys.push_back(Bind("NewBestTimes", &GM::mNewBestTimes_, "0"));
    keys.push_back(Bind("IsPayPlayer", &GM::mIsPayPlayer_, "false"));
    keys.push_back(Bind("LastPayTime", &GM::mLastPayTime_, "0"));
    keys.push_back(Bind("IsShownUpdateTips", &GM::mIsShownUpdateTips_, "false"));
    keys.push_back(Bind("AutoPopToSignTag", &GM::mAutoPopToSignTag_, "false"));
    keys.push_back(Bind("PassStageFailTimes", &GM::mPassStageFailTimes_, "0"));
    keys.push_back(Bind("EveryDayFirstPlayStage", &GM::mEveryDayFirstPlayStage_, "false"));
    keys.push_back(Bind("FirstRecharger", &GM::mFirstRecharger_, "true"));
    keys.push_back(Bind("IsSilverDialogPoped", &GM::mIsTutorialPlaneDialogPoped, "false"));
    keys.push_back(Bind("TalentTimeCollectTeachTag", &GM::mTalentTimeCollectTeachTag_, "false"));
    keys.push_back(Bind("PlaySecondTimesGame", &GM::mPlaySecondTimesGame_, "false"));
    keys.push_back(Bind("IsCanOpenIllegalWarZoneTag", &GM::mIsCanOpenIllegalWarZoneTag_, "false"));
    keys.push_back(Bind("EquipComposeTeachTag", &GM::mEquipComposeTeachTag_, "false"));
    keys.push_back(Bind("UpgradePlaneTag", &GM::mUpgradePlaneTag_, "false"));
    keys.push_back(Bind("EquipComposeDropTag", &GM::mEquipComposeDropTag_, "false"));
    keys.push_back(Bind("ConsumeGemCount", &GM::mConsumeGemCount_, "0"));
    keys.push_back(Bind("SignedPlaneTipsTag", &GM::mSignedPlaneTipsTag_, "0"));
    keys.push_back(Bind("MainLeftMenuBtnOpenTag", &GM::mMainLeftMenuBtnOpenTag_, "false"));
    keys.push_back(Bind("MainRightMenuBtnOpenTag", &GM::mMainRightMenuBtnOpenTag_, "true"));
    keys.push_back(Bind("LuckychestOpenTag", &GM::mLuckychestOpenTag_, "0"));
    keys.push_back(Bind("GemWheelStartTime", &GM::mGemWheelStartTime_, "0"));
    keys.push_back(Bind("IsFirstOpenGemWheel", &GM::mIsFirstOpenGemWheel_, "true"));
    keys.push_back(Bind("GemWheelRemainTimes", &GameRunningData::mGemWheelRemainTimes_, "5"));
    // Stores the flags as a string with one '1' or '0' per flag, the first character being flag 0.
    // The default has twenty zeros.
    keys.push_back(Custom(
        "KilledEnemyDropBits", KeyKind::Text, "\"00000000000000000000\"",
        [](const SaveOwners& o) {
            std::string bits;
            for (const bool b : o.C.mKilledEnemyDropBits_) bits += b ? '1' : '0';
            return J(bits);
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            const std::string text = v.get<std::string>();
            auto& bits = o.C.mKilledEnemyDropBits_;
            // Stops at the shorter of text and list, and the list is not resized. With "101" the
            // first three flags become true, false, true and the later ones keep their values; a
            // character other than '1' reads as false.
            for (std::size_t i = 0; i < text.size() && i < bits.size(); ++i) bits[i] = text[i] == '1';
        },
        "\"10100000000000000001\""));
    keys.push_back(Bind("HadCompletedAllStage", &GM::IsCompletedAllStage, "false"));
    keys.push_back(Bind("IsBoughtSuperValuePack", &GM::mIsBoughtSuperValue, "false"));
    keys.push_back(Bind("LastGetLoginGitTimestamp", &GM::mLastGetLoginGitTimestamp, "0"));
    keys.push_back(Bind("LastGoldBoxAdTimestamp", &GM::mLastGoldBoxAdTimestamp_, "0"));
    keys.push_back(Bind("LastLegendBoxAdTimestamp", &GM::mLastLegendBoxAdTimestamp_, "0"));
    keys.push_back(Bind("IsGetDailyAdReward", &GM::mIsGetDailyAdReward, "false"));
    keys.push_back(Bind("GetDailyAdRewardTimes", &GM::mGetDailyAdRewardTimes_, "3"));
    // Key and field disagree in name: the key says last, the field says next valid. Follow the
    // field when tracing how the value is used.
    keys.push_back(Bind("LastDailyAdRewardTimestamp", &GM::mNextValidDailyAdRewardTimestamp, "0"));
    keys.push_back(Bind("AdTurntableTimes", &GM::mAdTurntableTimes, "5"));
    keys.push_back(Bind("AdGetCoinTimesByLackCoin", &GM::mAdGetCoinTimesByLackCoin, "5"));
    keys.push_back(Bind("TimeRewardTaskTag", &GameRunningData::mTimeRewardTaskTag_, "true"));
    keys.push_back(Bind("AutoPopDynamicOfferTag", &GM::mAutoPopDynamicOfferTag_, "false"));
    keys.push_back(Bind("LuckyDrawDoTimes", &GM::mLuckyDrawDoTimes_, "0"));
    keys.push_back(Bind("LastOpenLuckyDrawTimeStamp", &GM::mLastOpenLuckyDrawTimeStamp_, "0"));
    // Both endless counters default to 1 and raise the same refresh, so loading a text with both
    // raises it twice.
    keys.push_back(SetterThenRefresh("EndlessRemainingTimes", &GM::mEndlessRemainingTimes_));
    keys.push_back(SetterThenRefresh("EndlessDiamondBuyTimes", &GM::mEndlessDiamondBuyTimes_));
    keys.push_back(Custom(
        "AllAtkWorldBossDamage", KeyKind::Int64, "0",
        [](const SaveOwners& o) { return J(o.C.mAllAtkWorldBossDamage_); },
        [](const SaveOwners& o, const nlohmann::json& v) {
            o.C.mAllAtkWorldBossDamage_ = section_detail::Whole<std::int64_t>(v);
            engine::Log::Infof("###### WORLD BOSS ###### AllAtkWorldBossDamage:{}", o.C.mAllAtkWorldBossDamage_);
        }));
    keys.push_back(Bind("TempAtkWorldBossDamage", &GM::mTempAtkWorldBossDamage_, "0"));
    keys.push_back(Bind("TempWeekIndex", &GM::mTempWeekIndex_, "0"));
    keys.push_back(Bind("BossRushWave", &GM::mBossRushWave_, "0"));
    keys.push_back(Bind("BossRushTime", &GM::mBossRushTime_, "0"));
    keys.push_back(Bind("BronzeChestTimestamp", &GM::mBronzeChestTimeStamp, "0"));
    keys.push_back(Bind("GoldChestTimestamp", &GM::mGoldChestTimeStamp, "0"));
    keys.push_back(Bind("BronzeChestAdTimes", &GM::mBronzeChestAdTimes, "3"));
    keys.push_back(Bind("GoldChestAdTimes", &GM::mGoldChestAdTimes, "3"));
    keys.push_back(Bind("EndlessHighestScore", &GM::mEndlessHighestScore, "0"));
    keys.push_back(Bind("EndlessHighestScoreTime", &GM::mEndlessHighestScoreTime, "0"));
    keys.push_back(Bind("LastGetNightTimingLogintimestamp", &GM::mLastGetNightTimingLogintimestamp, "0"));
    keys.push_back(Bind("LastGetNoonTimingLoginTimestamp", &GM::mLastGetNoonTimingLoginTimestamp, "0"));
    keys.push_back(Bind("LastResetDailyTimeStamp", &GM::mLastResetDailyTimestamp, "0"));
    keys.push_back(Bind("LastResetWeekTimeStamp", &GM::mLastResetWeekTimestamp, "0"));
    // A protobuf record is raw bytes, which a JSON string cannot hold unless they are valid UTF-8,
    // so it is stored as Base64. Without a record the writer gives a JSON null, matching the
    // default.
    keys.push_back(Custom(
        "ActivityLevelStatus", KeyKind::Text, "null",
        [](const SaveOwners& o) {
            if (!o.C.mActivityLevelStatus) return J();
            return J(Base64::Encode(o.C.mActivityLevelStatus->SerializeAsString()));
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            // Parses into a new object and installs it only after success, so a half-read record
            // never becomes visible.
            auto status = std::make_shared<ActivityLevelStatus>();
            const auto bytes = Base64::Decode(v.get<std::string>());
            // Bad Base64 and bytes that do not parse end the same way: the pointer becomes null
            // and the failure is logged. An older record in memory is dropped, so users of the
            // pointer must expect null.
            if (!bytes || !status->ParseFromString(*bytes)) {
                o.C.mActivityLevelStatus = nullptr;
                engine::Log::Info("**** loadArchieve mActivityLevelStatus Error the text is not a record");
                return;
            }
            o.C.mActivityLevelStatus = std::move(status);
        },
        "\"EAE=\""));
    keys.push_back(Bind("PopUpUpgradePlaneUITag", &GM::mPopUpUpgradePlaneUITag_, "true"));
    keys.push_back(Bind("PlaneGiftType", &GM::mPlaneGiftType_, "6"));
    keys.push_back(Bind("PlaneSupplyTime", &GM::mPlaneSupplyTime_, "0"));
    keys.push_back(Bind("IsNeedVipCompensation", &GM::mIsNeedVipCompensation, "false"));
    // Order amounts are kept in memory as cents and written as decimal texts, so 499 cents
    // corresponds to the sample's "4.99".
    keys.push_back(Custom(
        "PayOrders", KeyKind::Text, "\"[]\"",
        [](const SaveOwners& o) {
            std::vector<std::string> texts;
            for (const auto cents : o.C.mPayOrders) texts.push_back(Cents::Text(cents));
            return J(JsonListText::GenerateJsonStr(texts));
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            const std::string text = v.get<std::string>();
            // An empty text leaves the orders in memory alone; the clear below happens for
            // non-empty texts.
            if (text.empty()) return;
            const auto list = ListOf(text);
            o.C.mPayOrders.clear();
            for (const auto& e : list)
                if (const auto cents = Cents::OfText(e); cents > 0) o.C.mPayOrders.push_back(cents);
        },
        R"("[{\"value\":\"4.99\"},{\"value\":\"19.9\"}]")"));
    // Ticket stamps are written as decimal text, one element each, and replace those in memory
    // when the text is not empty.
    keys.push_back(Custom(
        "VipMovieTickets", KeyKind::Text, "\"[]\"",
        [](const SaveOwners& o) {
            std::vector<std::string> texts;
            for (const auto t : o.C.mVipMovieTickets) texts.push_back(std::to_string(t));
            return J(JsonListText::GenerateJsonStr(texts));
        },
        [](const SaveOwners& o, const nlohmann::json& v) {
            const std::string text = v.get<std::string>();
            if (text.empty()) return;
            const auto list = ListOf(text);
            o.C.mVipMovieTickets.clear();
            for (const auto& e : list)
                if (const auto t = ServerClock::ParseStamp(e).value_or(0); t != 0) o.C.mVipMovieTickets.insert(t);
        },
        R"("[{\"value\":\"1767225600000\"}]")"));
    // Held as text rather than a JSON number; the sample is the largest unsigned 64-bit value,
    // which a signed 64-bit integer could not hold.
    keys.push_back(Custom(
        "LastSendVipMovieTicketTimestamp", KeyKind::Text, "\"0\"",
        [](const SaveOwners& o) { return J(std::to_string(o.C.mLastSendVipMovieTicketTimestamp)); },
        [](const SaveOwners& o, const nlohmann::json& v) {
            // A text that is no stamp leaves the current timestamp unchanged instead of setting it
            // to 0.
            if (const auto t = ServerClock::ParseStamp(v.get<std::string>())) o.C.mLastSendVipMovieTicketTimestamp = *t;
        },
        "\"18446744073709551615\""));
    keys.push_back(Custom(
        "ActivityMarkTimestamps", KeyKind::Text, "\"[]\"",
        [](const SaveOwners& o) { return J(MarkText(o.M.mActivityMarkTimestamps)); },
        [](const SaveOwners& o, const nlohmann::json& v) {
            ReadMarks(v.get<std::string>(), o.M.mActivityMarkTimestamps);
        },
        R"("[{\"key\":\"5\",\"value\":\"1767225600000\"}]")"));
    keys.push_back(Bind("IsHaveShowSpecialKAC", &GM::mIsHaveShowSpecial, "false"));
    keys.push_back(Bind("DropEquipMaxCount", &GM::mDropEquipMaxCount_, "15"));
    keys.push_back(Bind("ComeBackTag", &GM::mComeBackTag_, "false"));
    keys.push_back(Bind("ComeBackStateNum", &GM::mComeBackStateNum_, "0"));
    keys.push_back(Bind("GemBuyEnergyLeftTimes", &GM::mGemBuyEnergyLeftTimes_, "1"));
    keys.push_back(Bind("PvpRankScore", &GM::mPvpRankScore_, "0"));
    keys.push_back(Bind("PvpWins", &GM::mPvpWins_, "0"));
    keys.push_back(Bind("PvpCoinPool", &GM::mPvpCoinPool_, "100000"));
    keys.push_back(Bind("PvpDiamondPool", &GM::mPvpDiamondPool_, "1000"));
    keys.push_back(Bind("FreeRefreshSkillTimes", &GM::mFreeRefreshSkillTimes_, "1"));
    return keys;
}

// Runs on the restored fields together with the parsed root, because some rules depend on whether
// a key was present, which the fields alone cannot tell. It changes the game objects and not the
// archive text, so corrections reach the text with the next Save.
void FixUps(const SaveOwners& o, const nlohmann::json& root) {
    GameManager& c = o.C;
    // A positive payment total implies a paying player. The flag is raised and never lowered here,
    // so a stored true with a total of 0 stays true.
    if (!c.mIsPayPlayer_ && c.mTotalPayments_ > 0) c.mIsPayPlayer_ = true;
    // True just for a key that is present and stored as the boolean false; a missing key or
    // another type does not count.
    const auto falseTag = [&root](const char* key) {
        const auto it = root.find(key);
        return it != root.end() && it->is_boolean() && !it->get<bool>();
    };
    // From achieved stage 2 on, a stored false for either compose tag is turned to true. With
    // stage 3 and {"EquipComposeTeachTag":false}, the teach tag becomes true, while the absent
    // drop tag keeps its value. At stage 1 both stay as loaded.
    if (o.M.mAchieveStage_ >= 2) {
        if (falseTag("EquipComposeTeachTag")) c.mEquipComposeTeachTag_ = true;
        if (falseTag("EquipComposeDropTag")) c.mEquipComposeDropTag_ = true;
    }
    // Negative chest times are raised to 0, so -1 becomes 0 and a positive time is unchanged.
    if (c.mGoldChestTimeStamp < 0) c.mGoldChestTimeStamp = 0;
    if (c.mBronzeChestTimeStamp < 0) c.mBronzeChestTimeStamp = 0;
    // A text without a numeric weekly reset time takes over the daily one. This needs the daily
    // key to be restored first, or the weekly time would copy a stale value.
    const auto week = root.find("LastResetWeekTimeStamp");
    if (week == root.end() || !week->is_number()) c.mLastResetWeekTimestamp = c.mLastResetDailyTimestamp;
}

// Registers the section under its archive field name when this object is constructed at static
// initialisation. It passes function pointers, so the key table need not exist by then.
[[maybe_unused]] const SectionRegistration kRegistration("_mOtherInfos_",
                                                         {&OtherInfoSection::Save, &OtherInfoSection::Load,
                                                          &OtherInfoSection::Reset});

}  // namespace

// Built once, on first use; Save, Load and Reset share this table, so a key added to MakeKeys
// takes part in all three.
const KeyTable& OtherInfoSection::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

void OtherInfoSection::Save(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Store(Keys(), owners, archive._mOtherInfos_);
}

// The callback holds the owners by reference and is meant to run during this call, handing FixUps
// the parsed root.
void OtherInfoSection::Load(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Load(Keys(), owners, archive._mOtherInfos_,
                      [&owners](const nlohmann::json& root) { FixUps(owners, root); });
}

// After the table reset, containers and the record are put back by hand. A new key backed by a
// container should get its own line here.
void OtherInfoSection::Reset(const SaveOwners& owners) {
    SectionKeys::Reset(Keys(), owners);
    GameManager& c = owners.C;
    // Null is the state without a record, which the writer turns into a JSON null.
    c.mActivityLevelStatus = nullptr;
    c.mPayOrders.clear();
    c.mVipMovieTickets.clear();
    c.mLastSendVipMovieTicketTimestamp = 0;
    c.mVipActivityEnterTimesDic_.clear();
    c.mDistinguishedActivityBuyEnterTimesDic_.clear();
    // Sets the flags to false but keeps their number. Clearing the list would leave it empty, and
    // the loader, which stops at the list's size, could then restore no flag.
    c.mKilledEnemyDropBits_.assign(c.mKilledEnemyDropBits_.size(), false);
    owners.M.mActivityMarkTimestamps.clear();
}

}  // namespace game
