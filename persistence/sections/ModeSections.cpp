/*
 * Saves, loads and resets the standing of the game modes: illegal zone, expedition, honor road,
 * sweeps, bounty missions and the world boss exchange. Most sections are tables of keys that pair
 * a JSON name with a getter and a setter, and TableSection ties such a table to one text of the
 * archive. The expedition grid and the world boss exchange are written and read by hand. Some
 * setters add to collections without emptying them, so the load functions for sweeps and bounty
 * missions clear those first and then run the table. The registrations at the end choose between
 * the table's own functions and these wrappers.
 */
#include "persistence/sections/ModeSections.h"

#include "model/records/BountyConfig.h"
#include "model/records/SweepData.h"
#include "model/records/WorldBossConversion.h"
#include "persistence/ArchiveData.h"
#include "persistence/SaveReports.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <memory>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;
using section_detail::Whole;

// A member read without a kind check, as a number or 0.
int NumberOr0(const nlohmann::json& e, const char* key) {
    // A missing member and one of another kind both give 0, so callers cannot tell them from a
    // saved 0.
    const auto it = e.find(key);
    return it != e.end() && it->is_number() ? Whole<int>(*it) : 0;
}

// The 64-bit form of the reader above, used for the sweep's start time.
std::int64_t Number64Or0(const nlohmann::json& e, const char* key) {
    const auto it = e.find(key);
    return it != e.end() && it->is_number() ? Whole<std::int64_t>(*it) : 0;
}

// True only when the whole text is one number that fits an int: "12" passes, while "", "12x", "
// 12" and "+12" fail. For "12x" the 12 has already been written to out by the time it fails, so
// callers pass a local and copy it only on success.
bool ParseDecimal(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Gives one part more than there are bars, and keeps empty parts: "1||3" becomes "1", "" and "3",
// and an empty text becomes one empty part. The parts are views into the caller's text, which must
// outlive them.
std::vector<std::string_view> SplitBars(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto bar = text.find('|');
        // Without a bar the position is npos, and substr then takes the whole rest, which is the
        // last part.
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return parts;
        text.remove_prefix(bar + 1);
    }
}

// The inverse of SplitBars for numbers: 2 and 5 give "2|5". An empty list gives an empty text.
std::string JoinBars(const std::vector<int>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "|" : "") + std::to_string(values[i]);
    return out;
}

// Six counts joined by bars: taken only when the part count matches the list; a part that does not parse keeps
// its counter.
SectionKey CounterText(std::string_view key, std::vector<int> GM::*field) {
    // One key for either of the two counter lists; the lambdas capture the member pointer by
    // value, so they stay valid after this function returns.
    return Custom(
        key, KeyKind::Text, "\"0|0|0|0|0|0\"", [field](const SaveOwners& o) { return J(JoinBars(o.C.*field)); },
        [field](const SaveOwners& o, const nlohmann::json& v) {
            auto& list = o.C.*field;
            const auto parts = SplitBars(v.get_ref<const std::string&>());
            // The list's present length is the rule here, so it must have been sized before the
            // load. LoadBountyMissions does that; an empty list would turn down a text of six
            // counts.
            if (parts.size() != list.size()) return;
            // With counters 1 to 6 held, the text "9|x|7|0|0|0" gives 9, 2, 7, 0, 0, 0: the second
            // part does not parse and its counter stays.
            for (std::size_t i = 0; i < parts.size(); ++i) {
                int n = 0;
                if (ParseDecimal(parts[i], n)) list[i] = n;
            }
        },
        "\"1|2|3|4|5|6\"");
}

KeyTable MakeIllegalZone() {
    return {
        Bind("IllegalZoneArchivedCount", &GM::mIllegalZoneArchivedCount_, "0"),
        IntList("IllegalZoneMaxStagePointList", &GM::mIllegalZoneMaxStagePointList_),
    };
}

KeyTable MakeReviveState() {
    return {
        Bind("IsNeedRevive", &GM::mIsNeedRevive_, "false"),
        Bind("ReviveCount", &GM::mReviveCount_, "0"),
        Bind("ReviveTime", &GM::mReviveTime_, "0"),
        Bind("CurrentDifficult", &GM::mCurrentDifficult_, "-1"),
        Custom(
            "DiffDifficultDic", KeyKind::Array, R"([{"DiffType":0,"DiffValue":false},{"DiffType":1,"DiffValue":false},
                {"DiffType":2,"DiffValue":false}])",
            [](const SaveOwners& o) {
                // The map is saved as an array of pairs in small objects, since its integer types
                // cannot be JSON member names as they are.
                J list = J::array();
                for (const auto& [type, beaten] : o.C.mdiffDifficultDic_)
                    list.push_back(J{{"DiffType", type}, {"DiffValue", beaten}});
                return list;
            },
            // The list read is the whole map: one the expedition's reset emptied stays empty. A missing type
            // reads as 0 and a missing flag as false.
            [](const SaveOwners& o, const nlohmann::json& list) {
                o.C.mdiffDifficultDic_.clear();
                for (const auto& e : list) {
                    // Elements that are not objects are passed over without being reported.
                    if (!e.is_object()) continue;
                    const auto value = e.find("DiffValue");
                    // Assignment through the index means that the last of two elements with one
                    // type wins. An element with only "DiffType" 1 stores false for type 1.
                    o.C.mdiffDifficultDic_[NumberOr0(e, "DiffType")] =
                        value != e.end() && value->is_boolean() && value->get<bool>();
                }
            },
            R"([{"DiffType":0,"DiffValue":true},{"DiffType":1,"DiffValue":false},{"DiffType":2,"DiffValue":true}])"),
        Custom(
            "ExpeditionStartTime", KeyKind::Int64, "0",
            [](const SaveOwners& o) { return J(o.C.mExpeditionStartTime_); },
            [](const SaveOwners& o, const nlohmann::json& v) { o.C.mExpeditionStartTime_ = Whole<std::uint64_t>(v); }),
        Bind("CurrentMaxAtkByTimes", &GM::mCurrentMaxAtkByTimes_, "0"),
    };
}

KeyTable MakeHonorRoad() {
    return {Bind("HonorRoadCompleteLevelNum", &GM::mHonorRoadCompleteLevelNum_, "0")};
}

KeyTable MakeSweepTypes() {
    return {
        Custom(
            "SweepTypeUnluckTag", KeyKind::Array, "[]",
            [](const SaveOwners& o) {
                J list = J::array();
                // The kinds are saved as their integer values, so renumbering SweepType would
                // change the meaning of existing saves.
                for (const SweepType t : o.C.mAllSweepTypeUnlockTag_) list.push_back(static_cast<int>(t));
                return list;
            },
            [](const SaveOwners& o, const nlohmann::json& list) {
                auto& kinds = o.C.mAllSweepTypeUnlockTag_;
                kinds.clear();
                // Elements that are not numbers are dropped: [0,"x",4] leaves the kinds 0 and 4.
                // The order of the array is kept.
                for (const auto& v : list)
                    if (v.is_number()) kinds.push_back(static_cast<SweepType>(Whole<int>(v)));
            },
            "[0,4]"),
        Bind("EndlessMaxWave", &GM::mEndlessMaxWave_, "0"),
    };
}

KeyTable MakeSweeps() {
    return {Custom(
        "AllSweepData", KeyKind::Array, "[]",
        [](const SaveOwners& o) {
            J list = J::array();
            // The kind is the map's key and is written into the element, because the array itself
            // carries no keys.
            for (const auto& [type, sweep] : o.M.mSweepDataDic_) {
                if (!sweep) continue;
                list.push_back(J{{"SweepType", static_cast<int>(type)},
                                 {"planeIndex", sweep->mUsePlaneIndex},
                                 {"StartTime", sweep->mStartSweepTime},
                                 {"TotalTime", sweep->mSweepTotalTime},
                                 {"Level", sweep->mCurLevel}});
            }
            return list;
        },
        // The first sweep of a kind wins; a missing member reads as 0.
        [](const SaveOwners& o, const nlohmann::json& list) {
            // Positions of bad elements are collected here and raised at the end, so the good
            // sweeps are already in the map by then.
            SkippedElements skipped;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& e = list[i];
                if (!e.is_object()) {
                    skipped.Add(i);
                    continue;
                }
                const auto type = static_cast<SweepType>(NumberOr0(e, "SweepType"));
                // The test also sees sweeps that were in the map before the load, which is why
                // LoadSweeps empties it first; otherwise a live sweep would shut out the saved one
                // of its kind.
                if (o.M.mSweepDataDic_.count(type)) continue;
                auto sweep = std::make_shared<SweepData>();
                // The times go in as the save holds them: the start as 64 bits and the total as an
                // int.
                sweep->Init(NumberOr0(e, "planeIndex"), Number64Or0(e, "StartTime"), NumberOr0(e, "TotalTime"), type,
                            NumberOr0(e, "Level"));
                o.M.mSweepDataDic_[type] = std::move(sweep);
            }
            skipped.ThrowIfAny("AllSweepData elements that are not objects");
        },
        R"([{"SweepType":1,"planeIndex":2,"StartTime":1700000000,"TotalTime":3600,"Level":4},
            {"SweepType":4,"planeIndex":0,"StartTime":1700000100,"TotalTime":60,"Level":12}])")};
}

KeyTable MakeBounty() {
    return {
        Custom(
            "Content", KeyKind::Array, "[]",
            [](const SaveOwners& o) {
                J list = J::array();
                for (const auto& m : o.C.mBountyMissionRuntimeList_) {
                    // The planes go into one text joined by bars, as "2|5", and a mission without
                    // planes gets an empty text. The reader below undoes this.
                    std::string planes;
                    for (std::size_t i = 0; i < m.mSelectPlaneIndexList_.size(); ++i)
                        planes += (i ? "|" : "") + std::to_string(m.mSelectPlaneIndexList_[i]);
                    list.push_back(
                        J{{"MissionIndex", m.mIndex_}, {"StartTime", m.mStartTime_}, {"SelectPlaneIndex", planes}});
                }
                return list;
            },
            // Elements that are not objects are counted by the loader; ones with other kinds are left out.
            [](const SaveOwners& o, const nlohmann::json& list) {
                // Only adds to the mission list and the set of used planes. LoadBountyMissions
                // clears both beforehand; without that, a second load would double the missions.
                for (const auto& e : list) {
                    if (!e.is_object() || !SectionKeys::HasNumber(e, "MissionIndex") ||
                        !SectionKeys::HasNumber(e, "StartTime"))
                        continue;
                    const auto planes = e.find("SelectPlaneIndex");
                    // All three members are checked before the mission is made, so no half-read
                    // mission enters the list.
                    if (planes == e.end() || !planes->is_string()) continue;
                    BountyMissionRuntime m;
                    m.mIndex_ = Whole<int>(e["MissionIndex"]);
                    m.mStartTime_ = Whole<std::int64_t>(e["StartTime"]);
                    const std::string& text = planes->get_ref<const std::string&>();
                    // An empty text is a mission with no plane chosen, and it is kept with an
                    // empty list.
                    if (!text.empty()) {
                        for (const auto part : SplitBars(text)) {
                            int plane = 0;
                            // A part that is no number costs only that part: "2|x|5" selects
                            // planes 2 and 5.
                            if (!ParseDecimal(part, plane)) continue;
                            m.mSelectPlaneIndexList_.push_back(plane);
                            // The used planes have no key of their own in the save. They are
                            // gathered from the missions here, so the set must be filled in step
                            // with each mission's list.
                            o.C.mBountyUsedPlaneIndex_.insert(plane);
                        }
                    }
                    o.C.mBountyMissionRuntimeList_.push_back(std::move(m));
                }
            },
            R"([{"MissionIndex":3,"StartTime":-1,"SelectPlaneIndex":""},
                {"MissionIndex":7,"StartTime":1700000000,"SelectPlaneIndex":"2|5"}])"),
        Custom(
            "FreeRefreshTimes", KeyKind::Int32, "0",
            [](const SaveOwners& o) {
                // The config may not exist yet, in which case the count is saved as 0.
                const BountyConfig* config = o.M.mBountyConfig_.get();
                return J(config ? config->mRefreshMissionTimesForFree_ : 0);
            },
            [](const SaveOwners& o, const nlohmann::json& v) {
                // The config is made when there is none, so that the saved count has somewhere to
                // go.
                if (!o.M.mBountyConfig_) o.M.mBountyConfig_ = std::make_shared<BountyConfig>();
                o.M.mBountyConfig_->mRefreshMissionTimesForFree_ = Whole<int>(v);
            }),
        Bind("AutoRefreshTimestamp", &GM::mBountyMissionRefreshTimestamp_, "-1"),
        CounterText("TE_BountyMissionGetInfo", &GM::mTE_BountyMissionGetInfoList_),
        CounterText("TE_BountyMissionFinishInfo", &GM::mTE_BountyMissionFinishInfoList_),
        Bind("TE_BountyMissionStartInfo", &GM::mTE_BountyMissionStartInfo_, "0"),
        Bind("TE_BountyMissionCancelInfo", &GM::mTE_BountyMissionCancelInfo_, "0"),
        Bind("TE_BountyMissionRefreshInfo", &GM::mTE_BountyMissionRefreshInfo_, "0"),
    };
}

// Picks the offer by the remainder of the week index, so the offers repeat every four weeks: weeks
// 1, 5 and 9 share entry 1. The pointer leads into the map held by the model, so writing through
// it changes the live offer; it is null when the map has no entry for the remainder.
WorldBossConversion* ThisWeeksOffer(const SaveOwners& o) {
    auto& offers = o.M.mWorldBossConversionDic_;
    const auto it = offers.find(o.C.mWeekIndex_ % 4);
    return it == offers.end() ? nullptr : &it->second;
}

// A failure that is not damage (the offer changed under the save): logged and reported, the rest kept.
void ReportWorldBoss(const std::string& why) {
    const std::string text = "LoadWorldBossConversionData Error | Exception :" + why;
    engine::Log::Warning(text);
    SaveReports::UploadErrorMsg(text);
}

}  // namespace

// Defines one accessor. Its table is a local static, built at the first call and then shared by
// later ones, so the reference it returns stays valid while the program runs.
#define GAME_KEYS(Name, Make)                \
    const KeyTable& ModeSections::Name() {   \
        static const KeyTable keys = Make(); \
        return keys;                         \
    }
GAME_KEYS(IllegalZoneKeys, MakeIllegalZone)
GAME_KEYS(ReviveStateKeys, MakeReviveState)
GAME_KEYS(HonorRoadKeys, MakeHonorRoad)
GAME_KEYS(SweepTypeKeys, MakeSweepTypes)
GAME_KEYS(SweepKeys, MakeSweeps)
GAME_KEYS(BountyKeys, MakeBounty)
#undef GAME_KEYS

void ModeSections::SaveExpeditionGrid(const SaveOwners& o, ArchiveData& archive) {
    // An array of columns, each an array of cells. Position in the arrays is position in the grid,
    // so nothing may be left out on the way.
    J grid = J::array();
    for (const auto& column : o.C.mExpeditionModeDataArrayList_) {
        J cells = J::array();
        for (const auto& cell : column) {
            // A null cell is written with default values to hold its place; skipping it would
            // shift the cells behind it.
            const ExpeditionModeData c = cell ? *cell : ExpeditionModeData{};
            cells.push_back(J{{"mRow", c.mRow},
                              {"mCol", c.mCol},
                              {"mExpeditionEventType", static_cast<int>(c.mExpeditionEventType_)},
                              {"mIsUnlock", c.mIsUnlock_},
                              {"mIsPass", c.mIsPass_},
                              {"mIsNow", c.mIsNow_}});
        }
        grid.push_back(std::move(cells));
    }
    archive._mExpeditionModeData = grid.dump();
}

void ModeSections::LoadExpeditionGrid(const SaveOwners& o, ArchiveData& archive) {
    const std::string& text = archive._mExpeditionModeData;
    // An empty text returns before the clear and leaves the present grid alone.
    if (text.empty()) return;
    auto& grid = o.C.mExpeditionModeDataArrayList_;
    // From here the text replaces the grid, so one that does not parse or has another root leaves
    // the grid empty.
    grid.clear();
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw SectionDamage("the section text is not JSON");
    if (!root.is_array()) return;
    // Checks that a member exists and is a boolean, the counterpart of HasNumber for the three
    // flags below.
    const auto isBool = [](const nlohmann::json& e, const char* k) {
        const auto it = e.find(k);
        return it != e.end() && it->is_boolean();
    };
    for (const auto& column : root) {
        // The column is added before its kind is checked, so a damaged one stays as an empty
        // column and the later ones keep their index.
        auto& cells = grid.emplace_back();
        if (!column.is_array()) continue;
        for (const auto& e : column) {
            auto cell = std::make_shared<ExpeditionModeData>();
            // A cell is taken whole or left at its defaults, in its place.
            if (e.is_object() && SectionKeys::HasNumber(e, "mRow") && SectionKeys::HasNumber(e, "mCol") &&
                SectionKeys::HasNumber(e, "mExpeditionEventType") && isBool(e, "mIsUnlock") && isBool(e, "mIsPass") &&
                isBool(e, "mIsNow")) {
                cell->mRow = Whole<int>(e["mRow"]);
                cell->mCol = Whole<int>(e["mCol"]);
                cell->mExpeditionEventType_ = static_cast<ExpeditionEventType>(Whole<int>(e["mExpeditionEventType"]));
                cell->mIsUnlock_ = e["mIsUnlock"].get<bool>();
                cell->mIsPass_ = e["mIsPass"].get<bool>();
                cell->mIsNow_ = e["mIsNow"].get<bool>();
            }
            cells.push_back(std::move(cell));
        }
    }
}

// Only the remaining counts are written, matched to the offer's items by position alone. Changing
// the order of an offer's items would therefore give the saved counts to other items. Without an
// offer for the week the array is empty.
void ModeSections::SaveWorldBossConversion(const SaveOwners& o, ArchiveData& archive) {
    J items = J::array();
    if (const WorldBossConversion* offer = ThisWeeksOffer(o))
        for (const auto& item : offer->mWorldBossItemDataList_)
            items.push_back(J{{"RemainConversionCount", item.mRemainConversionCount_}});
    archive._mWorldBossConversionData = J{{"WorldBossItemData", std::move(items)}}.dump();
}

void ModeSections::LoadWorldBossConversion(const SaveOwners& o, ArchiveData& archive) {
    const auto root = SectionKeys::Parse(archive._mWorldBossConversionData);
    if (!root) return;
    const auto list = root->find("WorldBossItemData");
    if (list == root->end() || !list->is_array()) return;
    WorldBossConversion* offer = ThisWeeksOffer(o);
    if (!offer) {
        // An empty list is what the save writes when the week has no offer, so only a list with
        // elements is worth a report.
        if (!list->empty()) ReportWorldBoss("no exchange offer for week " + std::to_string(o.C.mWeekIndex_ % 4));
        return;
    }
    auto& items = offer->mWorldBossItemDataList_;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        // The save may be shorter than the offer, and the items past its end keep their counts. If
        // it is longer, say five elements for three items, the first three are applied, element 3
        // is reported and the rest are not read.
        if (i >= items.size()) {
            ReportWorldBoss("element " + std::to_string(i) + " is past the offer's " + std::to_string(items.size()) +
                            " items");
            return;
        }
        // Unlike a changed offer this is damage to the text, so it throws; counts already set from
        // earlier elements stay.
        if (!e.is_object()) throw SectionDamage("WorldBossItemData element " + std::to_string(i) + " is not an object");
        if (SectionKeys::HasNumber(e, "RemainConversionCount"))
            items[i].mRemainConversionCount_ = Whole<int>(e["RemainConversionCount"]);
    }
}

void ModeSections::LoadBountyMissions(const SaveOwners& o, ArchiveData& archive) {
    // Runs before the empty-text return for two reasons: the counters exist even without a save,
    // and CounterText accepts a text only when its part count equals the list's length. Lists that
    // already have entries are left as they are.
    for (auto* list : {&o.C.mTE_BountyMissionGetInfoList_, &o.C.mTE_BountyMissionFinishInfoList_})
        if (list->empty()) list->assign(6, 0);
    const std::string& text = archive._mBountyMissionData_;
    if (text.empty()) return;
    // The setter for "Content" only adds, so the missions and the planes derived from them are
    // emptied together here.
    o.C.mBountyMissionRuntimeList_.clear();
    o.C.mBountyUsedPlaneIndex_.clear();
    // The setter passes over elements that are not objects without a word; this callback looks at
    // the same array to report their positions.
    SectionKeys::Load(BountyKeys(), o, text, [](const nlohmann::json& root) {
        const auto content = root.find("Content");
        if (content == root.end() || !content->is_array()) return;
        SkippedElements skipped;
        for (std::size_t i = 0; i < content->size(); ++i)
            if (!(*content)[i].is_object()) skipped.Add(i);
        skipped.ThrowIfAny("Content elements that are not objects");
    });
}

namespace {

using S = ModeSections;
using IllegalZone = TableSection<&S::IllegalZoneKeys, &ArchiveData::_mIllegalZoneData_>;
using ReviveState = TableSection<&S::ReviveStateKeys, &ArchiveData::_mExpeditionModeReviveState_>;
using HonorRoad = TableSection<&S::HonorRoadKeys, &ArchiveData::_mHonorRoadData>;
using SweepTypes = TableSection<&S::SweepTypeKeys, &ArchiveData::_mSweepTypeUnluck_>;
using Sweeps = TableSection<&S::SweepKeys, &ArchiveData::_mSweepData_>;
using Bounty = TableSection<&S::BountyKeys, &ArchiveData::_mBountyMissionData_>;

// Builds a registry entry from the static functions of a table section, for sections that need no
// steps of their own around the table.
template <class T>
SectionRegistry::Section Of() {
    return {&T::Save, &T::Load, &T::Reset, {}};
}

// A present text replaces the collection, whatever its root.
void LoadSweepTypes(const SaveOwners& o, ArchiveData& archive) {
    // Without a text the kinds held now are kept.
    if (archive._mSweepTypeUnluck_.empty()) return;
    o.C.mAllSweepTypeUnlockTag_.clear();
    SweepTypes::Load(o, archive);
}

void LoadSweeps(const SaveOwners& o, ArchiveData& archive) {
    if (archive._mSweepData_.empty()) return;
    // Must come before the table's load, whose setter skips a kind the map already holds.
    o.M.mSweepDataDic_.clear();
    Sweeps::Load(o, archive);
}

void ResetGrid(const SaveOwners& o) {
    o.C.mExpeditionModeDataArrayList_.clear();
}

void ResetSweeps(const SaveOwners& o) {
    o.M.mSweepDataDic_.clear();
}

// Done by hand because the section's state goes beyond single values: the used planes have no key,
// and the counter lists need their length restored as well as their zeros.
void ResetBounty(const SaveOwners& o) {
    o.C.mBountyMissionRuntimeList_.clear();
    o.C.mBountyUsedPlaneIndex_.clear();
    // Six entries match the six-part default text in CounterText; another length would make it
    // refuse a saved text of six counts.
    o.C.mTE_BountyMissionGetInfoList_.assign(6, 0);
    o.C.mTE_BountyMissionFinishInfoList_.assign(6, 0);
    // The same value as the default of "AutoRefreshTimestamp" in the table.
    o.C.mBountyMissionRefreshTimestamp_ = -1;
    o.C.mTE_BountyMissionStartInfo_ = o.C.mTE_BountyMissionCancelInfo_ = o.C.mTE_BountyMissionRefreshInfo_ = 0;
    // No config is made just to hold a zero, since the getter already gives 0 without one.
    if (o.M.mBountyConfig_) o.M.mBountyConfig_->mRefreshMissionTimesForFree_ = 0;
}

// The offers come from the tables, so a reset gives each its weekly allowance back.
void ResetWorldBoss(const SaveOwners& o) {
    // Goes through the whole map, while saving and loading touch only the offer that
    // ThisWeeksOffer picks. The offers themselves are kept, because the load fills counts into
    // existing items and cannot make any.
    for (auto& [week, offer] : o.M.mWorldBossConversionDic_)
        for (auto& item : offer.mWorldBossItemDataList_) item.mRemainConversionCount_ = item.mCanConversionCount_;
}

// This entry takes all three functions from its table section, as do the revive state and honor
// road entries below.
[[maybe_unused]] const SectionRegistration kIllegalZone("_mIllegalZoneData_", Of<IllegalZone>());
[[maybe_unused]] const SectionRegistration kGrid("_mExpeditionModeData",
                                                 {&S::SaveExpeditionGrid, &S::LoadExpeditionGrid, &ResetGrid});
[[maybe_unused]] const SectionRegistration kReviveState("_mExpeditionModeReviveState_", Of<ReviveState>());
[[maybe_unused]] const SectionRegistration kHonorRoad("_mHonorRoadData", Of<HonorRoad>());
// Saving and resetting stay with the table; only the load is wrapped, to empty the kinds first.
[[maybe_unused]] const SectionRegistration kSweepTypes("_mSweepTypeUnluck_",
                                                       {&SweepTypes::Save, &LoadSweepTypes, &SweepTypes::Reset});
[[maybe_unused]] const SectionRegistration kSweeps("_mSweepData_", {&Sweeps::Save, &LoadSweeps, &ResetSweeps});
// The table does the saving, while the load and the reset are replaced because of the lists that
// must be cleared or sized around it.
[[maybe_unused]] const SectionRegistration kBounty("_mBountyMissionData_",
                                                   {&Bounty::Save, &S::LoadBountyMissions, &ResetBounty});
[[maybe_unused]] const SectionRegistration kWorldBoss("_mWorldBossConversionData",
                                                      {&S::SaveWorldBossConversion, &S::LoadWorldBossConversion,
                                                       &ResetWorldBoss});

}  // namespace

}  // namespace game
