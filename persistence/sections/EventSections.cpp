/*
 * Describes the save sections of eight events as key tables, one per section, each naming its JSON
 * keys, the members behind them and their defaults. Plain values and number lists are bound
 * directly, while lists of objects, the chest id and the gem wheel bring their own write and read
 * functions. The tables are reached through the EventSections accessors, wrapped into save, load
 * and reset functions by TableSection, and registered under their section ids at the end. Adding
 * an event means touching each of these steps.
 */
#include "persistence/sections/EventSections.h"

#include "persistence/ArchiveData.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

#include <charconv>
#include <memory>
#include <set>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;

KeyTable MakeLevelFund() {
    return {
        Bind("BuyLevelFundTag", &GM::mBuyLevelFundTag_, "false"),
        Custom(
            "LevelFundGotInfo", KeyKind::Array, "[]",
            [](const SaveOwners& o) {
                J list = J::array();
                // Rows are written without an index, in list order, so the order of the list is
                // part of the saved form: changing it would hand the flags to other rows.
                for (const auto& fund : o.M.mLevelFundList_) list.push_back(J{{"GotTag", fund.mGotTag_}});
                return list;
            },
            // Matched by position; rows past the list keep their flags.
            [](const SaveOwners& o, const nlohmann::json& list) {
                auto& funds = o.M.mLevelFundList_;
                for (std::size_t i = 0; i < funds.size() && i < list.size(); ++i) {
                    const auto& e = list[i];
                    // A wrong element still uses up its position, so the flags after it stay with
                    // their own rows.
                    if (!e.is_object()) continue;
                    const auto got = e.find("GotTag");
                    if (got != e.end() && got->is_boolean()) funds[i].mGotTag_ = got->get<bool>();
                }
            },
            R"([{"GotTag":true},{"GotTag":false},{"GotTag":true},{"GotTag":false},{"GotTag":false}])"),
    };
}

KeyTable MakeGrandTotal() {
    return {
        Bind("EpicLottoStartTime", &GM::mEpicLottoStartTime_, "0"),
        Bind("DrawOnceEpicLottoTag", &GM::mDrawOnceEpicLottoTag_, "false"),
        Bind("GrandTotalTimes", &GM::mGrandTotalTimes_, "0"),
        IntList("GrandTotalGettedIndexs", &GM::mGrandTotalGettedIndexs_),
    };
}

KeyTable MakeTotalPay() {
    return {
        Bind("AutoPopTotalPayTag", &GM::mAutoPopTotalPayTag_, "false"),
        Bind("TotalPayStartTime", &GM::mTotalPayStartTime_, "0"),
        BindCents("TotalPayValue", &GM::mTotalPayValue_, "0"),
        IntList("TotalPayRewardGettedIndexs", &GM::mTotalPayRewardGettedIndexs_),
    };
}

KeyTable MakeLuckyEpicBox() {
    return {
        Bind("LuckyEpicBoxID", &GM::mLuckyEpicBoxID_, "0"),
        Bind("LuckyEpicBoxOpenCount", &GM::mLuckyEpicBoxOpenCount_, "0"),
        Bind("LuckyEpicBoxGetAllTimes", &GM::mLuckyEpicBoxGetAllTimes_, "0"),
        IntList("LuckyEpicBoxRewardGettedIndexs", &GM::mLuckyEpicBoxRewardGettedIndexs_),
    };
}

KeyTable MakeChristmas() {
    return {
        Bind("ChristmasId", &GM::mChristmasId_, "0"),
        IntList("ChristmasExchangeTimes", &GM::mChristmasExchangeTimes_),
    };
}

KeyTable MakeSpringFestival() {
    return {
        Bind("SpringFestivalId", &GM::mSpringFestivalId_, "0"),
        IntList("SpringFestivalExchangeTimes", &GM::mSpringFestivalExchangeTimes_),
    };
}

KeyTable MakeLuckyChest() {
    return {
        Bind("SelectedLuckyChestIndex", &GM::mLuckyChestIndex, "-1"),
        Custom(
            "LuckyChestIndexDic", KeyKind::Array, "[]",
            [](const SaveOwners& o) {
                J list = J::array();
                for (const auto& [pos, reward] : o.C.mLuckyChestRecordIndexDic)
                    list.push_back(J{{"ClientIndex", pos}, {"RewardIndex", reward}});
                return list;
            },
            [](const SaveOwners& o, const nlohmann::json& list) {
                auto& records = o.C.mLuckyChestRecordIndexDic;
                // The saved records replace the current ones. Without this, boxes already in the
                // map would make the duplicate test below refuse the same boxes from the save.
                records.clear();
                // The map can only tell which boxes are taken, so the rewards already given need a
                // set of their own. After {1, 4}, both {2, 4} and {1, 5} are dropped: the first
                // repeats the reward, the second the box.
                std::set<int> won;
                for (const auto& e : list) {
                    // An element without both numbers is passed over silently; only a pair that
                    // breaks the board's rules is logged.
                    if (!e.is_object() || !SectionKeys::HasNumber(e, "ClientIndex") ||
                        !SectionKeys::HasNumber(e, "RewardIndex"))
                        continue;
                    const int pos = section_detail::Whole<int>(e["ClientIndex"]);
                    const int reward = section_detail::Whole<int>(e["RewardIndex"]);
                    // A board has nine boxes and nine rewards, each opened and won once.
                    if (pos < 0 || pos > 8 || reward < 0 || reward > 8 || records.count(pos) || won.count(reward)) {
                        engine::Log::Warningf("LuckyChestIndexDic: box {} with reward {} dropped", pos, reward);
                        continue;
                    }
                    records[pos] = reward;
                    won.insert(reward);
                }
            },
            R"([{"ClientIndex":1,"RewardIndex":4}])"),
        Custom(
            "LuckyChestID", KeyKind::Text, "\"0\"",
            [](const SaveOwners& o) { return J(std::to_string(o.C.mLuckChestID_)); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                const std::string& text = v.get_ref<const std::string&>();
                std::int64_t id = 0;
                // The id is kept as decimal text and must be a number from end to end. "12a" stops
                // before the end, an empty text holds no digits and a value too large for 64 bits
                // sets an error; in each case the current id stays.
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
                if (ec == std::errc() && end == text.data() + text.size()) o.C.mLuckChestID_ = id;
            },
            "\"1700000000\""),
    };
}

// Makes the wheel data on first use, so the functions below never meet a null pointer. Even saving
// a game that had none creates an empty message and writes its default values.
GemWheelData& Wheel(const SaveOwners& o) {
    if (!o.M.mGemWheelData_) o.M.mGemWheelData_ = std::make_shared<GemWheelData>();
    return *o.M.mGemWheelData_;
}

// Both values live in the wheel message in the model, not in controller members, so they go
// through its getters and setters instead of a plain binding.
KeyTable MakeGemWheel() {
    return {
        Custom(
            "RemainBuyNumber", KeyKind::Int32, "0", [](const SaveOwners& o) { return J(Wheel(o).remainbuynumber()); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                Wheel(o).set_remainbuynumber(section_detail::Whole<std::uint32_t>(v));
            },
            "5"),
        Custom(
            "OpenTime", KeyKind::Int64, "0", [](const SaveOwners& o) { return J(Wheel(o).saveopentime()); },
            [](const SaveOwners& o, const nlohmann::json& v) {
                Wheel(o).set_saveopentime(section_detail::Whole<std::uint64_t>(v));
            }),
    };
}

}  // namespace

// Defines one accessor per table. The static inside it is built on the first call and then shared,
// so every caller gets the same table and a registration can safely hold the accessor's functions
// before any table exists.
#define GAME_KEYS(Name, Make)                \
    const KeyTable& EventSections::Name() {  \
        static const KeyTable keys = Make(); \
        return keys;                         \
    }
GAME_KEYS(LevelFundKeys, MakeLevelFund)
GAME_KEYS(GrandTotalKeys, MakeGrandTotal)
GAME_KEYS(TotalPayKeys, MakeTotalPay)
GAME_KEYS(LuckyEpicBoxKeys, MakeLuckyEpicBox)
GAME_KEYS(ChristmasKeys, MakeChristmas)
GAME_KEYS(SpringFestivalKeys, MakeSpringFestival)
GAME_KEYS(LuckyChestKeys, MakeLuckyChest)
GAME_KEYS(GemWheelKeys, MakeGemWheel)
#undef GAME_KEYS

namespace {

using S = EventSections;
using LevelFund = TableSection<&S::LevelFundKeys, &ArchiveData::_mLevelFundData_>;
using GrandTotal = TableSection<&S::GrandTotalKeys, &ArchiveData::_mGrandTotalData_>;
using TotalPay = TableSection<&S::TotalPayKeys, &ArchiveData::_mTotalPayData_>;
using LuckyEpic = TableSection<&S::LuckyEpicBoxKeys, &ArchiveData::_mLuckyEpicData_>;
using Christmas = TableSection<&S::ChristmasKeys, &ArchiveData::_mChristmasData_>;
using Spring = TableSection<&S::SpringFestivalKeys, &ArchiveData::_mSpringFestivalData_>;
using LuckyChest = TableSection<&S::LuckyChestKeys, &ArchiveData::_mLuckyChestData_>;
using GemWheel = TableSection<&S::GemWheelKeys, &ArchiveData::_mGemWheelData_>;

// Builds the registry entry from a table section's three functions; the fourth member stays empty.
// It fits those sections whose reset is simply that of their table.
template <class T>
SectionRegistry::Section Of() {
    return {&T::Save, &T::Load, &T::Reset, {}};
}

// The level-fund rows come from the tables, so a reset clears only the bought flag.
void ResetLevelFund(const SaveOwners& o) {
    o.C.mBuyLevelFundTag_ = false;
}

// Registered by hand instead of through the helper, because this section replaces the table's
// reset with its own.
[[maybe_unused]] const SectionRegistration kLevelFund("_mLevelFundData_",
                                                      {&LevelFund::Save, &LevelFund::Load, &ResetLevelFund});
[[maybe_unused]] const SectionRegistration kGrandTotal("_mGrandTotalData_", Of<GrandTotal>());
[[maybe_unused]] const SectionRegistration kTotalPay("_mTotalPayData_", Of<TotalPay>());
[[maybe_unused]] const SectionRegistration kLuckyEpic("_mLuckyEpicData_", Of<LuckyEpic>());
[[maybe_unused]] const SectionRegistration kChristmas("_mChristmasData_", Of<Christmas>());
[[maybe_unused]] const SectionRegistration kSpring("_mSpringFestivalData_", Of<Spring>());
[[maybe_unused]] const SectionRegistration kLuckyChest("_mLuckyChestData_", Of<LuckyChest>());
[[maybe_unused]] const SectionRegistration kGemWheel("_mGemWheelData_", Of<GemWheel>());

}  // namespace

}  // namespace game
