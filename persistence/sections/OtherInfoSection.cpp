#include "persistence/sections/OtherInfoSection.h"

#include "persistence/ArchiveData.h"
#include "persistence/JsonListText.h"
#include "persistence/RefreshBus.h"
#include "persistence/ServerClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "protocol/Base64.h"
#include "protocol/Game.pb.h"

#include <cmath>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;

// Pay-order amounts: whole cents in memory, invariant decimal text in the save ("4.99").
std::string CentsText(std::int64_t cents) {
    std::string text = std::to_string(cents / 100);
    const std::int64_t rest = cents % 100;
    if (rest != 0) {
        text += "." + std::to_string(rest / 10);
        if (rest % 10 != 0) text += std::to_string(rest % 10);
    }
    return text;
}

std::int64_t TextCents(const std::string& text) {
    double v = 0;
    if (!engine::StringFormat::TryParseDouble(text, v) || !std::isfinite(v) || v > 1e12) return 0;
    return std::llround(v * 100);
}

std::vector<std::string> ListOf(const std::string& text) {
    std::vector<std::string> list;
    JsonListText::LoadFromJsonStr(text, list);
    return list;
}

SectionKey Counters(std::string_view key, std::map<std::string, int> GM::*field) {
    return Custom(
        key, KeyKind::Text, "\"[]\"",
        [field](const SaveOwners& o) { return J(JsonListText::GenerateJsonStr(o.C.*field)); },
        [field](const SaveOwners& o, const nlohmann::json& v) {
            JsonListText::LoadFromJsonStr(o.C.*field, v.get<std::string>());
        },
        R"("[{\"key\":\"6\",\"value\":2}]")");
}

SectionKey SetterThenRefresh(std::string_view key, int GM::*field) {
    return Custom(
        key, KeyKind::Int32, "1", [field](const SaveOwners& o) { return J(o.C.*field); },
        [field](const SaveOwners& o, const nlohmann::json& v) {
            o.C.*field = section_detail::Whole<int>(v);
            RefreshBus::Raise("RefreshEndlessTimes");
        });
}

KeyTable MakeKeys() {
    return {
        Bind("NotCallForceTudor", &GM::mNotCallForceTudor_, "false"),
        Bind("SelectStageIndex", &GM::mCurrentStageIndex_, "0"),
        Bind("GetTreasureKeyTag", &GM::mGetTreasureKeyTag_, "false"),
        Bind("OpenTreasureBoxTag", &GM::mOpenTreasureBoxTag_, "false"),
        Bind("EquipMenuOpenTag", &GM::mEquipMenuOpenTag_, "false"),
        Bind("EquipItemTipsTag", &GM::mEquipItemTipsTag_, "false"),
        Bind("EquipPopUpTipsTag", &GM::mEquipPopUpTipsTag_, "false"),
        Bind("TalentMenuTipsTag", &GM::mTalentMenuTipsTag_, "false"),
        Bind("ActivityMenuOpenTag", &GM::mActivityMenuOpenTag_, "false"),
        Bind("ShopClickTipsTag", &GM::mShopClickTipsTag_, "false"),
        Bind("BattleTutorialMoveTag", &GM::mBattleTutorialMoveTag_, "false"),
        Bind("LastCollectTime", &GM::mLastCollectTime_, "0"),
        Bind("IsDropFirstLimitBox", &GM::mIsDroppedFirstTimeLimitBox_, "false"),
        Bind("TimeLimitBoxTipsTag", &GM::mTimeLimitBoxTipsTag_, "false"),
        Bind("BoughtDiamondTag", &GM::mBoughtDiamondTag_, "false"),
        Custom(
            "BoughtDiamondTags", KeyKind::Text, "\"000000\"",
            [](const SaveOwners& o) { return J(o.C.BoughtDiamondTags()); },
            [](const SaveOwners& o, const nlohmann::json& v) { o.C.SetBoughtDiamondTags(v.get<std::string>()); },
            "\"010010\""),
        Bind("LastBuyDiamondTimestamp", &GM::mLastBuyDiamondTimestamp, "0"),
        Bind("KilledEnemyTotalCount", &GM::mKilledEnemyTotalCount_, "0"),
        Bind("Stage3TeachTag", &GM::mStage3TeachTag_, "false"),
        Bind("ActivityOneModeOpenTag", &GM::mActivityOneModeOpenTag_, "false"),
        Bind("ActivityTwoModeOpenTag", &GM::mActivityTwoModeOpenTag_, "false"),
        Bind("FirstTimeStartAppTag", &GM::mFirstTimeStartAppTag_, "true"),
        Bind("FirstTimeStartApp", &GM::mFirstTimeStartApp_, "0"),
        Bind("IsCanPopUpRate2", &GM::mIsCanPopUpRate_, "true"),
        Bind("RefuseRateTimes", &GM::mRefuseRateTimes_, "0"),
        Bind("PlayerGameTimes", &GM::mPlayerGameTimes_, "0"),
        Bind("GetDropExpTeachTag", &GM::mGetDropExpTeachTag_, "false"),
        Bind("NoticeMsg", &GM::mNoticeMsg_, "\"\""),
        Bind("LastRiviveADTime", &GM::mLastRiviveADTime_, "0"),
        Bind("OfflineRewardTime", &GM::mOfflineRewardSeconds_, "0"),
        Bind("TotalPayments", &GM::mTotalPayments_, "0"),
        Bind("TimeRewardTipsTimes", &GM::mTimeRewardTipsTimes_, "0"),
        Counters("VipActivityEnterTimes", &GM::mVipActivityEnterTimesDic_),
        Counters("DistinguishedMonthCardActivityBuyEnterTimes", &GM::mDistinguishedActivityBuyEnterTimesDic_),
        Bind("VipActivityEnterTimesCheckTimestamp", &GM::mVipActivityEnterTimesCheckTimestamp, "0"),
        Bind("DistinguishedMonthCardActivityBuyEnterTimesTimestamp", &GM::mDistinguishedActivityBuyEnterTimesTimestamp,
             "0"),
        Bind("LastUpdateTipTimestamp", &GM::mLastUpdateTipTimestamp, "0"),
        Bind("NewBestTimes", &GM::mNewBestTimes_, "0"),
        Bind("IsPayPlayer", &GM::mIsPayPlayer_, "false"),
        Bind("LastPayTime", &GM::mLastPayTime_, "0"),
        Bind("IsShownUpdateTips", &GM::mIsShownUpdateTips_, "false"),
        Bind("AutoPopToSignTag", &GM::mAutoPopToSignTag_, "false"),
        Bind("PassStageFailTimes", &GM::mPassStageFailTimes_, "0"),
        Bind("EveryDayFirstPlayStage", &GM::mEveryDayFirstPlayStage_, "false"),
        Bind("FirstRecharger", &GM::mFirstRecharger_, "true"),
        Bind("IsSilverDialogPoped", &GM::mIsTutorialPlaneDialogPoped, "false"),
        Bind("TalentTimeCollectTeachTag", &GM::mTalentTimeCollectTeachTag_, "false"),
        Bind("PlaySecondTimesGame", &GM::mPlaySecondTimesGame_, "false"),
        Bind("IsCanOpenIllegalWarZoneTag", &GM::mIsCanOpenIllegalWarZoneTag_, "false"),
        Bind("EquipComposeTeachTag", &GM::mEquipComposeTeachTag_, "false"),
        Bind("UpgradePlaneTag", &GM::mUpgradePlaneTag_, "false"),
        Bind("EquipComposeDropTag", &GM::mEquipComposeDropTag_, "false"),
        Bind("ConsumeGemCount", &GM::mConsumeGemCount_, "0"),
        Bind("SignedPlaneTipsTag", &GM::mSignedPlaneTipsTag_, "0"),
        Bind("MainLeftMenuBtnOpenTag", &GM::mMainLeftMenuBtnOpenTag_, "false"),
        Bind("MainRightMenuBtnOpenTag", &GM::mMainRightMenuBtnOpenTag_, "true"),
        Bind("LuckychestOpenTag", &GM::mLuckychestOpenTag_, "0"),
        Bind("GemWheelStartTime", &GM::mGemWheelStartTime_, "0"),
        Bind("IsFirstOpenGemWheel", &GM::mIsFirstOpenGemWheel_, "true"),
        Custom(
            "KilledEnemyDropBits", KeyKind::Text, "\"00000000000000000000\"",
            [](const SaveOwners& o) {
                std::string bits;
                for (const bool b : o.C.mKilledEnemyDropBits_) bits += b ? '1' : '0';
                return J(bits);
            },
            [](const SaveOwners& o, const nlohmann::json& v) {
                const std::string text = v.get<std::string>();
                auto& bits = o.C.mKilledEnemyDropBits_;
                for (std::size_t i = 0; i < text.size() && i < bits.size(); ++i) bits[i] = text[i] == '1';
            },
            "\"10100000000000000001\""),
        Bind("HadCompletedAllStage", &GM::IsCompletedAllStage, "false"),
        Bind("IsBoughtSuperValuePack", &GM::mIsBoughtSuperValue, "false"),
        Bind("LastGetLoginGitTimestamp", &GM::mLastGetLoginGitTimestamp, "0"),
        Bind("LastGoldBoxAdTimestamp", &GM::mLastGoldBoxAdTimestamp_, "0"),
        Bind("LastLegendBoxAdTimestamp", &GM::mLastLegendBoxAdTimestamp_, "0"),
        Bind("IsGetDailyAdReward", &GM::mIsGetDailyAdReward, "false"),
        Bind("GetDailyAdRewardTimes", &GM::mGetDailyAdRewardTimes_, "3"),
        Bind("LastDailyAdRewardTimestamp", &GM::mNextValidDailyAdRewardTimestamp, "0"),
        Bind("AdTurntableTimes", &GM::mAdTurntableTimes, "5"),
        Bind("AdGetCoinTimesByLackCoin", &GM::mAdGetCoinTimesByLackCoin, "5"),
        Bind("AutoPopDynamicOfferTag", &GM::mAutoPopDynamicOfferTag_, "false"),
        Bind("LuckyDrawDoTimes", &GM::mLuckyDrawDoTimes_, "0"),
        Bind("LastOpenLuckyDrawTimeStamp", &GM::mLastOpenLuckyDrawTimeStamp_, "0"),
        SetterThenRefresh("EndlessRemainingTimes", &GM::mEndlessRemainingTimes_),
        SetterThenRefresh("EndlessDiamondBuyTimes", &GM::mEndlessDiamondBuyTimes_),
        Custom(
            "AllAtkWorldBossDamage", KeyKind::Int32, "0",
            [](const SaveOwners& o) { return J(o.C.mAllAtkWorldBossDamage_); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                o.C.mAllAtkWorldBossDamage_ = section_detail::Whole<int>(v);
                engine::Log::Infof("###### WORLD BOSS ###### AllAtkWorldBossDamage:{}", o.C.mAllAtkWorldBossDamage_);
            }),
        Bind("TempAtkWorldBossDamage", &GM::mTempAtkWorldBossDamage_, "0"),
        Bind("TempWeekIndex", &GM::mTempWeekIndex_, "0"),
        Bind("BossRushWave", &GM::mBossRushWave_, "0"),
        Bind("BossRushTime", &GM::mBossRushTime_, "0"),
        Bind("BronzeChestTimestamp", &GM::mBronzeChestTimeStamp, "0"),
        Bind("GoldChestTimestamp", &GM::mGoldChestTimeStamp, "0"),
        Bind("BronzeChestAdTimes", &GM::mBronzeChestAdTimes, "3"),
        Bind("GoldChestAdTimes", &GM::mGoldChestAdTimes, "3"),
        Bind("EndlessHighestScore", &GM::mEndlessHighestScore, "0"),
        Bind("EndlessHighestScoreTime", &GM::mEndlessHighestScoreTime, "0"),
        Bind("LastGetNightTimingLogintimestamp", &GM::mLastGetNightTimingLogintimestamp, "0"),
        Bind("LastGetNoonTimingLoginTimestamp", &GM::mLastGetNoonTimingLoginTimestamp, "0"),
        Bind("LastResetDailyTimeStamp", &GM::mLastResetDailyTimestamp, "0"),
        Bind("LastResetWeekTimeStamp", &GM::mLastResetWeekTimestamp, "0"),
        Custom(
            "ActivityLevelStatus", KeyKind::Text, "null",
            [](const SaveOwners& o) {
                if (!o.C.mActivityLevelStatus) return J();
                return J(Base64::Encode(o.C.mActivityLevelStatus->SerializeAsString()));
            },
            [](const SaveOwners& o, const nlohmann::json& v) {
                auto status = std::make_shared<ActivityLevelStatus>();
                const auto bytes = Base64::Decode(v.get<std::string>());
                if (!bytes || !status->ParseFromString(*bytes)) {
                    o.C.mActivityLevelStatus = nullptr;
                    engine::Log::Info("**** loadArchieve mActivityLevelStatus Error the text is not a record");
                    return;
                }
                o.C.mActivityLevelStatus = std::move(status);
            },
            "\"EAE=\""),
        Bind("PopUpUpgradePlaneUITag", &GM::mPopUpUpgradePlaneUITag_, "true"),
        Bind("PlaneGiftType", &GM::mPlaneGiftType_, "6"),
        Bind("PlaneSupplyTime", &GM::mPlaneSupplyTime_, "0"),
        Bind("IsNeedVipCompensation", &GM::mIsNeedVipCompensation, "false"),
        Custom(
            "PayOrders", KeyKind::Text, "\"[]\"",
            [](const SaveOwners& o) {
                std::vector<std::string> texts;
                for (const auto cents : o.C.mPayOrders) texts.push_back(CentsText(cents));
                return J(JsonListText::GenerateJsonStr(texts));
            },
            [](const SaveOwners& o, const nlohmann::json& v) {
                const std::string text = v.get<std::string>();
                if (text.empty()) return;
                const auto list = ListOf(text);
                o.C.mPayOrders.clear();
                for (const auto& e : list)
                    if (const auto cents = TextCents(e); cents > 0) o.C.mPayOrders.push_back(cents);
            },
            R"("[{\"value\":\"4.99\"},{\"value\":\"19.9\"}]")"),
        Custom(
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
            R"("[{\"value\":\"1767225600000\"}]")"),
        Custom(
            "LastSendVipMovieTicketTimestamp", KeyKind::Text, "\"0\"",
            [](const SaveOwners& o) { return J(std::to_string(o.C.mLastSendVipMovieTicketTimestamp)); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                if (const auto t = ServerClock::ParseStamp(v.get<std::string>()))
                    o.C.mLastSendVipMovieTicketTimestamp = *t;
            },
            "\"18446744073709551615\""),
        Bind("IsHaveShowSpecialKAC", &GM::mIsHaveShowSpecial, "false"),
        Bind("DropEquipMaxCount", &GM::mDropEquipMaxCount_, "15"),
        Bind("ComeBackTag", &GM::mComeBackTag_, "false"),
        Bind("ComeBackStateNum", &GM::mComeBackStateNum_, "0"),
        Bind("GemBuyEnergyLeftTimes", &GM::mGemBuyEnergyLeftTimes_, "1"),
        Bind("PvpRankScore", &GM::mPvpRankScore_, "0"),
        Bind("PvpWins", &GM::mPvpWins_, "0"),
        Bind("PvpCoinPool", &GM::mPvpCoinPool_, "100000"),
        Bind("PvpDiamondPool", &GM::mPvpDiamondPool_, "1000"),
        Bind("FreeRefreshSkillTimes", &GM::mFreeRefreshSkillTimes_, "1"),
    };
}

void FixUps(const SaveOwners& o, const nlohmann::json& root) {
    GameManager& c = o.C;
    if (!c.mIsPayPlayer_ && c.mTotalPayments_ > 0) c.mIsPayPlayer_ = true;
    if (c.mGoldChestTimeStamp < 0) c.mGoldChestTimeStamp = 0;
    if (c.mBronzeChestTimeStamp < 0) c.mBronzeChestTimeStamp = 0;
    const auto week = root.find("LastResetWeekTimeStamp");
    if (week == root.end() || !week->is_number()) c.mLastResetWeekTimestamp = c.mLastResetDailyTimestamp;
}

}  // namespace

const KeyTable& OtherInfoSection::Keys() {
    static const KeyTable keys = MakeKeys();
    return keys;
}

void OtherInfoSection::Save(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Store(Keys(), owners, archive._mOtherInfos_);
}

void OtherInfoSection::Load(const SaveOwners& owners, ArchiveData& archive) {
    SectionKeys::Load(Keys(), owners, archive._mOtherInfos_,
                      [&owners](const nlohmann::json& root) { FixUps(owners, root); });
}

void OtherInfoSection::Reset(const SaveOwners& owners) {
    SectionKeys::Reset(Keys(), owners);
    owners.C.mActivityLevelStatus = nullptr;
    owners.C.mPayOrders.clear();
    owners.C.mVipMovieTickets.clear();
    owners.C.mLastSendVipMovieTicketTimestamp = 0;
    owners.C.mVipActivityEnterTimesDic_.clear();
    owners.C.mDistinguishedActivityBuyEnterTimesDic_.clear();
    owners.C.mKilledEnemyDropBits_.assign(owners.C.mKilledEnemyDropBits_.size(), false);
}

namespace {
[[maybe_unused]] const SectionRegistration kRegistration("_mOtherInfos_",
                                                         {&OtherInfoSection::Save, &OtherInfoSection::Load,
                                                          &OtherInfoSection::Reset});
}  // namespace

}  // namespace game
