/*
 * Turns game moments into named events whose value is one flat text of comma-separated keys and
 * values. Methods called with the game manager read its counters and the player model, format the
 * text and pass it to Track, the file's way to the SDK bridge. Purchases are first looked up in
 * three constant tables that map a pay id to its events. One-shot events are guarded by flags on
 * the manager, set before or together with a save request so that a later call skips them. The
 * first-pass report is the exception in timing: it runs as a coroutine spread over several frames.
 */
#include "online/GameAnalytics.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/services/FirstTimeEvents.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/Cents.h"
#include "online/BackEnd.h"
#include "persistence/ArchiveData.h"
#include "persistence/UuidArchiveData.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace game {
namespace {

void Track(const std::string& name, const std::string& value) {
    NimboSdk::Instance().TrackEvent(name, value);
}

// Free texts go into a flat comma-separated list: a comma would split them.
std::string Clean(const std::string& text) {
    return TrackEventHelper::CleanValue(text);
}

// Used for is_pay_player in most events; GoodsChangeByTypeDoDot spells the same key as true or
// false, so consumers see both forms.
const char* Flag01(bool b) {
    return b ? "1" : "0";
}

// Decides both which types are reported as resChange and which gained totals are kept. It must
// list the same types as ItemTypeName: a type added only here would be reported as eNone.
bool IsResourceType(int type) {
    switch (type) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
        case 18:
        case 19:
        case 20:
        case 23:
        case 45:
            return true;
        default:
            return false;
    }
}

const char* ItemTypeName(int type) {
    switch (type) {
        case 0:
            return "eMaterialWeapon";
        case 1:
            return "eMaterialAmor";
        case 2:
            return "eMaterialChip";
        case 3:
            return "eMaterialWingman";
        case 7:
            return "eKeyGood";
        case 8:
            return "eKeyEpic";
        case 18:
            return "eMaterialPlane";
        case 19:
            return "eMaterialSkillEq";
        case 20:
            return "eWeekCoin";
        case 23:
            return "eWorldBossCoin";
        case 45:
            return "eMovieTicket";
        default:
            return "eNone";
    }
}

// Types 4 and 5 have their own counters in the model; the others are counted by their storage
// item, and a type with no such item counts as 0.
int HeldAmount(GameRunningData& model, int type) {
    if (type == 4) return model.GoldCount();
    if (type == 5) return model.DiamondCount();
    const auto item = model.GetStorageItemByType(static_cast<ItemType>(type));
    return item ? item->mCount_() : 0;
}

// ---- the pay-id product table ----

// Pay ids that send their highest-level event on every purchase and nothing else.
const std::map<int, const char*>& PlainRows() {
    // doPaymentDot searches this table first and stops at a hit, so an id must stand in one table
    // only; a second entry in a later table would never be reached.
    static const std::map<int, const char*> rows = {
        {1, "buy3_coins_supply"},
        {22, "buy24_aerix_medal"},
        {23, "buy25_grey_fighter"},
        {30, "buy33_customized_packages1"},
        {31, "buy34_customized_packages2"},
        {32, "buy35_customized_packages3"},
        {33, "buy36_gems_month_card"},
        {34, "buy31_fighter_pack"},
        {35, "buy32_value_pack"},
        {38, "buy39_fighter_pack2"},
        {39, "buy40_dark_fighter"},
        {40, "buy41_exclusive_package"},
        {41, "buy42_holiday_special2"},
        {43, "buy44_gold_medal_privilege"},
        {45, "buy46_luxury_treasure_chest"},
        {46, "buy47_mythical_treasure_chest"},
        {47, "buy48_legendary_chest"},
        {48, "buy49_daily_package3"},
        {50, "buy51_block_supply1"},
        {51, "buy52_block_supply2"},
        {52, "buy53_block_supply3"},
        {53, "buy54_block_supply4"},
        {54, "buy55_power_crystal_supply1"},
        {55, "buy56_power_crystal_supply2"},
        {56, "buy57_power_crystal_supply3"},
        {57, "buy58_power_crystal_supply4"},
        {58, "buy59_power_crystal_supply5"},
        {59, "buy60_power_crystal_supply6"},
        {60, "buy61_exclusive_package1"},
        {61, "buy62_exclusive_package2"},
        {62, "buy63_exclusive_package3"},
        {63, "buy64_exclusive_package4"},
        {64, "buy65_exclusive_package5"},
        {65, "buy66_exclusive_package6"},
        {66, "buy61_christmas_sock_80"},
        {67, "buy62_christmas_sock_160"},
        {68, "buy63_christmas_sock_400"},
        {69, "buy64_christmas_sock_800"},
        {70, "buy65_christmas_sock_1500"},
        {76, "buy77_treasure_package1"},
        {77, "buy78_treasure_package2"},
        {78, "buy79_treasure_package3"},
        {79, "buy80_treasure_package4"},
        {80, "buy84_growth_fund"},
        {82, "buy87_brightwing_package"},
        {83, "buy88_exalted_ticket"},
        {84, "buy86_brightwing_fighter"},
        {85, "buy89_new_years_pack1"},
        {86, "buy90_new_years_pack2"},
        {87, "buy91_new_years_pack3"},
        {88, "buy92_new_years_pack4"},
        {89, "buy93_new_years_pack5"},
    };
    return rows;
}

// A product whose first purchase sets a flag and sends its first-purchase event.
struct OneShotRow {
    // A function rather than a stored reference, because the table is static while the flag
    // belongs to the manager passed in. The returned reference lets the caller test the flag and
    // set it.
    bool& (*flag)(GameManager&);
    const char* first;  // empty: the first purchase sends only `every`
    // True sends `first` with the highest_level value; false sends it with an empty value.
    bool firstIsHighestLevel;
    const char* every;  // a highest-level event on every purchase; empty for none
};

// Each instantiation is a plain function for one member, so rows for single flags and for array
// elements share one pointer type.
template <bool GameManager::*F>
bool& FlagOf(GameManager& gm) {
    return gm.*F;
}
// An array element cannot be named by a pointer to member, hence the separate templates that take
// the index.
template <std::size_t I>
bool& ChapterFlag(GameManager& gm) {
    return gm.mBuyChapterPack_[I];
}
template <std::size_t I>
bool& GemsFlag(GameManager& gm) {
    return gm.mBuyGems_[I];
}
template <std::size_t I>
bool& NewbieFlag(GameManager& gm) {
    return gm.mBuyNewBiePack_[I];
}

// Example: the first purchase of id 15 sends buy_gems_10 with an empty value and then
// buy17_gems_500 with the highest level; later purchases send only the second. The template index
// picks the flag and does not follow the id order: 28 uses newbie flag 3 and 29 uses flag 2.
const std::map<int, OneShotRow>& OneShotRows() {
    static const std::map<int, OneShotRow> rows = {
        {0, {&FlagOf<&GameManager::mBuyRareSupply_>, "buy_rare_supply_2", false, "buy1_rare_equipment"}},
        {2, {&FlagOf<&GameManager::mBuyGrowth_>, "buy_growth_pack_1", false, ""}},
        {7, {&ChapterFlag<0>, "buy_chapter1_pack_3", false, "buy9_chapter1_pack_3"}},
        {8, {&ChapterFlag<1>, "buy_chapter2_pack_3", false, "buy10_chapter2_pack_3"}},
        {9, {&ChapterFlag<2>, "buy_chapter3_pack_10", false, "buy11_chapter3_pack_10"}},
        {10, {&ChapterFlag<3>, "buy_chapter4_pack_15", false, "buy12_chapter4_pack_15"}},
        {11, {&ChapterFlag<4>, "buy_chapter5_pack_15", false, "buy13_chapter5_pack_15"}},
        {12, {&ChapterFlag<5>, "buy_chapter6_pack_25", false, "buy14_chapter6_pack_25"}},
        {13, {&ChapterFlag<6>, "buy_chapter7_pack_25", false, "buy15_chapter7_pack_25"}},
        {14, {&GemsFlag<0>, "buy_gems_1", false, ""}},
        {15, {&GemsFlag<1>, "buy_gems_10", false, "buy17_gems_500"}},
        {16, {&GemsFlag<2>, "buy_gems_100", false, "buy18_gems_1200"}},
        {17, {&GemsFlag<3>, "buy_gems_20", false, "buy19_gems_2500"}},
        {18, {&GemsFlag<4>, "buy_gems_5", false, "buy20_gems_6500"}},
        {19, {&GemsFlag<5>, "buy21_gems_14000", true, ""}},
        {24, {&FlagOf<&GameManager::mBuyEpicSupply_>, "buy_epic_supply_9", false, "buy2_epic_equipment"}},
        {25, {&NewbieFlag<0>, "buy_newbie_pack_1", false, "buy26_discount_pack"}},
        {26, {&NewbieFlag<1>, "buy_newbie_pack_3", false, "buy27_discount_pack2"}},
        {28, {&NewbieFlag<3>, "buy_newbie_pack_5", false, "buy29_discount_pack3"}},
        {29, {&NewbieFlag<2>, "buy_newbie_pack_30", false, "buy30_discount_pack3"}},
        {44, {&FlagOf<&GameManager::mBuyCoins_>, "buy_coins_1", false, ""}},
    };
    return rows;
}

// A product whose every purchase also sends one event chosen by the highest stage.
struct BucketRow {
    bool& (*flag)(GameManager&);  // null: no one-shot
    const char* first;
    const char* every;  // highest-level event, or empty
    // Indexed by the result of Bucket. Schemes 0 and 2 never go above 2, so their fourth name
    // stays empty and is never sent. The names count stages from one, the stage value from zero:
    // stages 0 to 2 give "1_3".
    std::array<const char*, 4> buckets;
    int scheme;  // 0: 0..2, 3..6, 7+; 1: 0..2, 3..8, 9..14, 15+; 2: ..5, 6..9, 10+
};

const std::map<int, BucketRow>& BucketRows() {
    static const std::map<int, BucketRow> rows = {
        {3,
         {&FlagOf<&GameManager::mBuyPromotionPack_>,
          "buy_promotion_pack_4",
          "buy5_promotion_pack",
          {"promotion_1_3", "promotion_4_7", "promotion_8", ""},
          0}},
        {5, {&FlagOf<&GameManager::mBuyHeroPack_>, "buy_hero_pack_7", "", {"hero_1_3", "hero_4_7", "hero_8", ""}, 0}},
        {6,
         {&FlagOf<&GameManager::mBuyWarriorPack_>,
          "buy_warrior_pack_19",
          "buy8_hero_pack",
          {"warrior_1_3", "warrior_4_7", "warrior_8", ""},
          0}},
        {49, {nullptr, "", "buy50_daily_package1", {"adventure_1_3", "adventure_4_7", "adventure_8", ""}, 0}},
        {71,
         {nullptr,
          "",
          "buy72_millionaire_package",
          {"magnate_1_3", "magnate_4_9", "magnate_10_15", "magnate_16_29"},
          1}},
        {72,
         {nullptr,
          "",
          "buy73_adventurer_package",
          {"adventure_1_3", "adventure_4_9", "adventure_10_15", "adventure_16_29"},
          1}},
        {73,
         {nullptr,
          "",
          "buy74_promotion_pack",
          {"promotion_1_3", "promotion_4_9", "promotion_10_15", "promotion_16_29"},
          1}},
        {74, {nullptr, "", "buy75_hero_package", {"hero_1_3", "hero_4_9", "hero_10_15", "hero_16_29"}, 1}},
        {75,
         {nullptr, "", "buy76_warrior_package", {"warrior_1_3", "warrior_4_9", "warrior_10_15", "warrior_16_29"}, 1}},
        {81, {nullptr, "", "buy85_value_pack", {"valuepack_0_6", "valuepack_7_10", "valuepack_11", ""}, 2}},
    };
    return rows;
}

// The bucket of stage s, or -1 for none.
int Bucket(int scheme, int s) {
    // Example: stage 7 falls in bucket 2 under scheme 0 but in bucket 1 under schemes 1 and 2. A
    // negative stage has no bucket in schemes 0 and 1, while the last scheme puts it in bucket 0.
    switch (scheme) {
        case 0:
            return s < 0 ? -1 : s <= 2 ? 0 : s <= 6 ? 1 : 2;
        case 1:
            return s < 0 ? -1 : s <= 2 ? 0 : s <= 8 ? 1 : s <= 14 ? 2 : 3;
        default:
            return s <= 5 ? 0 : s <= 9 ? 1 : 2;
    }
}

int Mode(const GameManager& gm) {
    return static_cast<int>(gm.GetGameModeType());
}

// Modes 0 to 2 are the ones whose level start and wave pass go to TrackEventHelper.
bool IsNormalLevelMode(const GameManager& gm) {
    return Mode(gm) >= 0 && Mode(gm) <= 2;
}

// Paired by position with the flag list in doGetCoinReachValueDot; both must keep the same order
// and length.
const std::array<int, 7> kCoinThresholds = {6000, 12000, 18399, 32000, 46000, 50000, 60000};

}  // namespace

std::string GameAnalytics::FloatText(float v) {
    return fmt::format("{}", v);
}

std::string GameAnalytics::CurrentLevel(const GameManager& gm) {
    // Example: stage 2 with mCurrentWave_ at 5 gives "2-4", and the same wave in mode 4 gives
    // "-1-4".
    const int stage = Mode(gm) == 4 ? -1 : gm.mCurrentStageIndex_;
    return fmt::format("{}-{}", stage, gm.mCurrentWave_ - 1);
}

std::string GameAnalytics::HighestLevel(const GameManager& gm) {
    const GameRunningData* model = gm.GetRunningData();
    // The achieved wave is printed as stored, without the minus one that CurrentLevel applies.
    // With no model the text is "0-0", so the key still has a value.
    return model ? fmt::format("{}-{}", model->mAchieveStage_, model->mAchieveWave_) : "0-0";
}

void GameAnalytics::RequestSave(GameManager& gm) {
    gm.saveDotData(gm.mArchiveData_.get(), true, false);
}

std::string GameAnalytics::getEquipmentData(GameManager& gm) {
    // The keys carry their own commas, so the result starts with one and callers append it
    // straight after the previous value; adding a comma there would create an empty field. The
    // order follows the equip positions 0 to 7.
    static constexpr std::array<const char*, 8> kKeys = {",wp,", ",ar,", ",c1,", ",c2,",
                                                         ",w1,", ",w2,", ",s1,", ",s2,"};
    std::string text;
    GameRunningData* model = gm.GetRunningData();
    for (int pos = 0; pos < 8; ++pos) {
        std::uint32_t id = 0;
        if (model) {
            const auto& slots = model->GetEquipedEquipents();
            const auto it = slots.find(static_cast<EquipGoodPos>(pos));
            // A missing slot, an empty slot and a missing model all leave the id at 0, so the text
            // holds eight pairs whatever is worn, for example ",wp,101,ar,0,c1,0" and so on.
            if (it != slots.end() && it->second) id = BackEnd::EquipmentId(*it->second);
        }
        text += kKeys[static_cast<std::size_t>(pos)];
        text += std::to_string(id);
    }
    return text;
}

void GameAnalytics::GoodsChangeByTypeDoDot(GameManager& gm, int type, const std::string& action, int changeCount,
                                           bool isAddChangeCount) {
    if (type < 0 || type > 45) return;
    const char* name = type == 4              ? "coinChange"
                       : type == 5            ? "gemChange"
                       : IsResourceType(type) ? "resChange"
                                              : nullptr;
    // Types that are neither gold, diamond nor a listed resource send nothing.
    if (!name) return;
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    const int held = HeldAmount(*model, type);
    // With isAddChangeCount the change is added to the amount held now, otherwise that amount is
    // sent as it is. Holding 100 with a change of -30 gives 70 or 100; holding 20 with the same
    // change gives 0, not -10.
    const int current = std::max(0, isAddChangeCount ? held + changeCount : held);
    // Gold and diamond totals come from their own counters, not from mGoodsGetValue_, although
    // DoSaveGoodsGetValue can record types 4 and 5 there as well.
    const int total = type == 4   ? gm.mGetCoinValue_
                      : type == 5 ? gm.mGetDiamondValue_
                                  : GetSaveGoodsValueByType(gm, type);
    std::string value = fmt::format("is_pay_player,{},total_pay,{}", gm.mIsPayPlayer_ ? "true" : "false",
                                    FloatText(Cents::Amount(gm.mTotalPayments_)));
    // Only resChange covers several types, so only it has to name the one that changed.
    if (type != 4 && type != 5) value += fmt::format(",change_res,{}", ItemTypeName(type));
    value += fmt::format(",change_event,{},change_value,{},current,{},totalvalue,{}", Clean(action), changeCount,
                         current, total);
    Track(name, value);
}

// Gold and diamond are the caller's numbers, not read from the model as in doLevelSuccessDot. The
// level text and the equipment text stand side by side in the format because the latter brings its
// own comma.
void GameAnalytics::doEquipmentAmountDot(GameManager& gm, int billingId, float billingValue, int gold, int diamond) {
    Track("aerix_purchase", fmt::format("product_id,{},purchase_value,{},last_level,{}-{},highest_level,{}{},coin,{},"
                                        "germ,{}",
                                        billingId, FloatText(billingValue), gm.mLastLevel_, gm.mLastWave_,
                                        HighestLevel(gm), getEquipmentData(gm), gold, diamond));
}

void GameAnalytics::DoPaymentDotWithHighestLevel(GameManager& gm, const std::string& eventName) {
    Track(eventName, "highest_level," + HighestLevel(gm));
}

void GameAnalytics::doPaymentDot(GameManager& gm, int payId) {
    if (payId < 0 || payId > 89) return;
    const GameRunningData* model = gm.GetRunningData();
    // Without a model the stage counts as 0, which selects the first bucket in every scheme.
    const int s = model ? model->mAchieveStage_ : 0;
    if (const auto plain = PlainRows().find(payId); plain != PlainRows().end()) {
        DoPaymentDotWithHighestLevel(gm, plain->second);
        return;
    }
    if (const auto row = OneShotRows().find(payId); row != OneShotRows().end()) {
        const OneShotRow& r = row->second;
        bool& flag = r.flag(gm);
        // The flag is raised before sending and the save is requested after it, so the saved
        // section can hold the raised flag and the first-purchase event is not repeated.
        if (!flag) {
            flag = true;
            if (r.firstIsHighestLevel)
                DoPaymentDotWithHighestLevel(gm, r.first);
            else
                Track(r.first, "");
            RequestSave(gm);
        }
        // Tests the first character: an empty name means the product has no event for repeated
        // purchases.
        if (*r.every) DoPaymentDotWithHighestLevel(gm, r.every);
        return;
    }
    // This id has no flag, so its event goes out at every purchase.
    if (payId == 4) {
        Track("buy_adventurer_pack_1", "");
        return;
    }
    if (const auto row = BucketRows().find(payId); row != BucketRows().end()) {
        const BucketRow& r = row->second;
        // Rows without a one-shot hold a null function here, which must not be called.
        if (r.flag) {
            bool& flag = r.flag(gm);
            if (!flag) {
                flag = true;
                Track(r.first, "");
                RequestSave(gm);
            }
        }
        if (*r.every) DoPaymentDotWithHighestLevel(gm, r.every);
        // Sent at every purchase, after the highest-level event. Example: id 71 at stage 9 sends
        // buy72_millionaire_package, then bucket 2 of scheme 1, magnate_10_15.
        if (const int b = Bucket(r.scheme, s); b >= 0) Track(r.buckets[static_cast<std::size_t>(b)], "");
    }
    // 20, 21, 27, 36, 37 and 42 send nothing.
}

void GameAnalytics::doBattleStartDot(GameManager& gm) {
    if (IsNormalLevelMode(gm)) TrackEventHelper::TrackLevelStart(gm.mCurrentStageIndex_);
}

void GameAnalytics::doConsumeStaminaDot(GameManager& gm, int count) {
    // One counter holds the number of spends, the other the amount spent; the overload that takes
    // an action reports both.
    gm.mConsumeStamina_ += 1;
    gm.mConsumeStaminaValue_ += count;
    RequestSave(gm);
}

void GameAnalytics::doConsumeStaminaDot(GameManager& gm, const std::string& action, int count) {
    // Changes no counter, so the totals in the event include this spend only if the counting
    // overload ran first.
    const GameRunningData* model = gm.GetRunningData();
    Track("energyChange",
          fmt::format("is_pay_player,{},total_pay,{},change_event,{},change_value,{},current,{},totalvalue,{},"
                      "total_reduce_times,{}",
                      Flag01(gm.mIsPayPlayer_), FloatText(Cents::Amount(gm.mTotalPayments_)), Clean(action), count,
                      model ? model->mStamina() : 0, gm.mConsumeStaminaValue_, gm.mConsumeStamina_));
}

void GameAnalytics::doGetCoinReachValueDot(GameManager& gm, int coinCount) {
    gm.mGetCoinValue_ += coinCount;
    // Same order as kCoinThresholds, since the loop pairs the two by index.
    bool* flags[] = {&gm.mDoGetCoin6000Dot_,  &gm.mDoGetCoin12000Dot_, &gm.mDoGetCoin18399Dot_, &gm.mDoGetCoin32000Dot_,
                     &gm.mDoGetCoin46000Dot_, &gm.mDoGetCoin50000Dot_, &gm.mDoGetCoin60000Dot_};
    bool changed = false;
    for (std::size_t i = 0; i < kCoinThresholds.size(); ++i) {
        // Each threshold is tested on its own, so one large gain can raise several flags: going
        // from 5000 to 13000 sets those for 6000 and 12000. Only flags are recorded here, no event
        // is sent.
        if (!*flags[i] && gm.mGetCoinValue_ >= kCoinThresholds[i]) {
            *flags[i] = true;
            changed = true;
        }
    }
    if (changed) RequestSave(gm);
}

void GameAnalytics::doSaveGetDiamondValue(GameManager& gm, int diamondCount) {
    gm.mGetDiamondValue_ += diamondCount;
    RequestSave(gm);
}

void GameAnalytics::doEquipmentChangeDot(GameManager& gm, bool isAdd, const std::string& action,
                                         const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) {
    if (equipments.empty()) return;
    std::string ids;
    for (const auto& e : equipments) {
        // Null entries are left out and repeated ids are kept, giving for example "12/12/40". The
        // slash keeps the list a single value in the comma-separated text.
        if (!e) continue;
        if (!ids.empty()) ids += "/";
        ids += std::to_string(BackEnd::EquipmentId(*e));
    }
    const std::string act = Clean(action);
    const GameRunningData* model = gm.GetRunningData();
    const std::size_t owned = model ? const_cast<GameRunningData*>(model)->GetAllEquipmentList().size() : 0;
    // Both the add and the reduce keys are always written, with empty values on the side that does
    // not apply, so the fields keep their places.
    Track("equipmentChange",
          fmt::format("is_pay_player,{},total_pay,{},add_event,{},add_value,{},reduce_event,{},reduce_value,{},"
                      "current,{}",
                      Flag01(gm.mIsPayPlayer_), FloatText(Cents::Amount(gm.mTotalPayments_)), isAdd ? act : "",
                      isAdd ? ids : "", isAdd ? "" : act, isAdd ? "" : ids, owned));
}

void GameAnalytics::doAdPlayDot(GameManager& gm) {
    // The counter stops at 4. That makes the two events below one-time and ends the save requests
    // once the last of them has gone out.
    if (gm.mAdPlayTimes_ >= 4) return;
    gm.mAdPlayTimes_ += 1;
    if (gm.mAdPlayTimes_ == 2) Track("ad_play_2_times", "");
    if (gm.mAdPlayTimes_ == 4) Track("ad_play_4_times", "");
    RequestSave(gm);
}

std::string GameAnalytics::EndPointLabel(const std::string& endPoint) {
    // Read as a URL: the scheme and "://" go, then the host's first label.
    std::string_view rest = endPoint;
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
    // Example: "eu.host.net" gives "eu", while a text without a dot gives "N".
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos) return "N";
    return std::string(rest.substr(0, dot));
}

void GameAnalytics::DoAFDotPointLogic(GameManager& gm) {
    if (!gm.IsNeedDoDotTotalPayments) return;
    const std::string endPoint = gm.mUuidData_ ? gm.mUuidData_->EndPoint() : std::string();
    // Leaves before the flag is cleared, so a call made while no end point is known does not use
    // up the one report and a later call can still send it.
    if (endPoint.empty()) return;
    gm.IsNeedDoDotTotalPayments = false;
    NimboSdk::Instance().SetUserProperty("af_customer_user_id",
                                         Clean(EndPointLabel(endPoint)) + "," + Clean(BackEnd::mLoginUuid()));
    Track("login_completed", "paidTotal," + FloatText(Cents::Amount(gm.mTotalPayments_)));
}

void GameAnalytics::DoNormalStageDot(GameManager& gm) {
    // Modes 3 and 5 report nothing here. Mode 4 sends level_start with stage -1 but leaves before
    // the first-time events, which depend on the real stage and wave.
    if (Mode(gm) == 3 || Mode(gm) == 5) return;
    Track("level_start", "level," + CurrentLevel(gm));
    if (Mode(gm) == 4) return;
    if (const auto event = FirstTimeEvents::WaveStartEvent(gm.mCurrentStageIndex_, gm.mCurrentWave_))
        gm.DoFirstTimeDotLogic(*event);
}

void GameAnalytics::doLevelSuccessDot(GameManager& gm, bool isSuccess) {
    const int mode = Mode(gm);
    // Mode 6 is silent here as well, although DoNormalStageDot does send its level_start.
    if (mode == 3 || mode == 5 || mode == 6) return;
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    // A missing plane is reported as planelevel 0 rather than dropping the event.
    const auto plane = model->GetPlayerPlaneData();
    Track(isSuccess ? "success" : "failed",
          fmt::format("is_pay_player,{},level,{},highest_level,{}{},coin,{},germ,{},revive,{},atk,{},hp,{},"
                      "playerlevel,{},planelevel,{}",
                      Flag01(gm.mIsPayPlayer_), CurrentLevel(gm), HighestLevel(gm), getEquipmentData(gm),
                      model->GoldCount(), model->DiamondCount(), gm.mRevive_, model->GetPlayerBaseAttackValue(),
                      model->GetPlayerBaseMaxHp(), model->mRankLevel_, plane ? plane->mLv_() : 0));
}

void GameAnalytics::dotAirSupply(GameManager& gm) {
    // One wave below what CurrentLevel reports at the same moment: with mCurrentWave_ at 5 this
    // sends 3, while CurrentLevel prints 4.
    if (IsNormalLevelMode(gm)) TrackEventHelper::TrackWavePassEvent(gm.mCurrentStageIndex_, gm.mCurrentWave_ - 2);
}

void GameAnalytics::doFirstPassStageDoDotLogic(GameManager& gm) {
    // The manager runs the routine but is not passed to it; the routine looks it up itself after
    // its waits.
    gm.StartCoroutine(FirstPassStageDoDotLogic());
}

engine::Routine GameAnalytics::FirstPassStageDoDotLogic() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->IsNormalModeType()) co_return;
    // The stage reported is one below the current index. Example: index 5 gives k = 4, which uses
    // bit 3 and sends winlevelattack_4 and, two frames later, winlevelHP_4.
    const int k = gm->mCurrentStageIndex_ - 1;
    if (k < 0 || k > 28) co_return;
    // k = 0 has a flag of its own and sends no event, so the bits below start at k = 1.
    if (k == 0) {
        if (gm->mFirstPassFirstStage_) co_return;
        gm->mFirstPassFirstStage_ = true;
        RequestSave(*gm);
        co_return;
    }
    auto& bits = gm->mFirstPassSevenStage_;
    // k runs from 1 to 28 and uses bits 0 to 27, so a shorter set must grow before it is indexed;
    // bits already present are kept.
    if (bits.size() < 29) bits.resize(29, false);
    if (bits[static_cast<std::size_t>(k - 1)]) co_return;
    // Set before the first wait, so a second run started while this one is suspended stops at the
    // check above. Events cut off by a later early return are therefore not sent by another run.
    bits[static_cast<std::size_t>(k - 1)] = true;
    RequestSave(*gm);
    if (k == 1) Track("passlevel1first", "");
    co_await engine::NextFrame();
    // The manager or its model may be gone after a suspended frame, so both are fetched again
    // after the waits. Neither the old pointer nor `bits` may be used past a co_await.
    gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) co_return;
    Track(fmt::format("winlevelattack_{}", k),
          fmt::format("value,{}", gm->GetRunningData()->GetPlayerBaseAttackValue()));
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) co_return;
    Track(fmt::format("winlevelHP_{}", k), fmt::format("value,{}", gm->GetRunningData()->GetPlayerBaseMaxHp()));
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
}

void GameAnalytics::DoSaveGoodsGetValue(GameManager& gm, const BaseItemData& item) {
    // Only ItemData has an item type to total; other kinds of item, such as equipment, are
    // ignored.
    const auto* data = dynamic_cast<const ItemData*>(&item);
    if (!data) return;
    const int type = static_cast<int>(data->mItemType_());
    if (type != 4 && type != 5 && !IsResourceType(type)) return;
    // A type seen for the first time starts from 0, because the map creates its entry here.
    gm.mGoodsGetValue_[type] += item.mCount_();
    // Saves the gained totals through their own section, not through RequestSave, which covers the
    // flags and counters.
    gm.SaveSection("SaveDotDataWithGoods", gm.mArchiveData_.get(), true, true);
}

int GameAnalytics::GetSaveGoodsValueByType(const GameManager& gm, int type) {
    // Uses find so that asking for a type never gained returns 0 without adding an entry.
    const auto it = gm.mGoodsGetValue_.find(type);
    return it == gm.mGoodsGetValue_.end() ? 0 : it->second;
}

bool GameAnalytics::IsOwnedItem(GameManager& gm, const BaseItemData& item) {
    // Packs both indexes into one key: the type index in the top 16 bits, the data index below.
    // Type 2 with index 7 gives 562949953421319, which is 2 * 2^48 + 7. The shift is done
    // unsigned, and the keys stay distinct only while the type index fits 16 bits and the data
    // index is non-negative and fits 48.
    const std::int64_t key =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.mDataTypeIndex_)) << 48) |
        static_cast<std::int64_t>(item.mDataIndex_);
    // Answers from the set before scanning the equipment list. Nothing here removes a key, so an
    // item once found keeps counting as owned even after it leaves the list.
    if (gm.mOwnedItemSet.contains(key)) return true;
    GameRunningData* model = gm.GetRunningData();
    if (!model) return false;
    for (const auto& piece : model->GetAllEquipmentList()) {
        if (piece && piece->mDataTypeIndex_ == item.mDataTypeIndex_ && piece->mDataIndex_ == item.mDataIndex_) {
            gm.mOwnedItemSet.insert(key);
            return true;
        }
    }
    // A miss is not remembered, because the item may be gained later.
    return false;
}

}  // namespace game
