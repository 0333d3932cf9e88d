/*
 * Moves three sections between the running game and their JSON texts in the archive: tasks with
 * stage awards, time-limit boxes with their mail list, and supply offers. The first two are
 * written and read by hand, since their lists need checks on each element; supply is described by
 * a key table that the shared key code stores, loads and resets. Hand-written loads apply
 * everything readable first and throw about skipped elements only at the end. A key that is absent
 * leaves the current state as it was.
 */
#include "persistence/sections/EconomySections.h"

#include "model/records/StageAward.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/Log.h"

#include <exception>

namespace game {
namespace {

using J = nlohmann::ordered_json;
using GM = GameManager;
constexpr int kBoxSlots = 4;

// Daily and weekly tasks share this form. The task's type, which is the map key, is not written:
// loading runs Init with the index and takes the type from the task that results.
template <class Task>
J TaskElement(const Task& task) {
    return J{{"Index", task.mIndex_}, {"AchiveCount", task.mAchiveCount_}, {"GotTag", task.mGotTag_}};
}

// "AchiveCount" and "GotTag" of a task element, each when it has its kind.
template <class Task>
void ReadProgress(const nlohmann::json& e, Task& task) {
    // Callers run Init first, so that the saved progress lands on top of whatever Init set.
    if (SectionKeys::HasNumber(e, "AchiveCount")) task.mAchiveCount_ = section_detail::Whole<int>(e["AchiveCount"]);
    if (const auto got = e.find("GotTag"); got != e.end() && got->is_boolean()) task.mGotTag_ = got->get<bool>();
}

// Reads the saved daily tasks into the map; false when one of them failed (the map then holds what was read).
bool ReadDailyTasks(const SaveOwners& o, const nlohmann::json& list) {
    try {
        for (const auto& e : list) {
            // An element that is no object gives up the whole list, and the caller rebuilds the
            // day; an object without a numeric index is merely passed over.
            if (!e.is_object()) return false;
            if (!SectionKeys::HasNumber(e, "Index")) continue;
            DailyTaskData task;
            task.Init(section_detail::Whole<int>(e["Index"]));
            ReadProgress(e, task);
            // Copied out before the move: the order in which arguments are evaluated is not fixed,
            // so reading the type inside the call could read a task already moved from.
            const DailyTaskType type = task.mDailyTaskType_;
            o.M.mDailyTaskDataDic_.Set(type, std::move(task));
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warningf("LoadTaskData: a saved daily task does not read ({}); the day's tasks start again",
                              e.what());
        return false;
    }
}

// Keeps the numbers in order and drops the rest: [1, "x", 3] gives {1, 3}.
std::vector<int> Numbers(const nlohmann::json& list) {
    std::vector<int> out;
    for (const auto& v : list)
        if (v.is_number()) out.push_back(section_detail::Whole<int>(v));
    return out;
}

// Resets only the controller's three task fields; the task maps and stage awards in the model are
// not touched here. The points go to -1, unlike the 0 that a rebuilt day gets in Load.
void ResetTasks(const SaveOwners& o) {
    o.C.mDailyTaskActiveValue = -1;
    o.C.mDailyTaskRewardIndexes.clear();
    o.C.mLastResetDailyTaskTimestamp = 0;
}

}  // namespace

void TaskSection::Save(const SaveOwners& o, ArchiveData& archive) {
    J daily = J::array();
    for (const auto& [type, task] : o.M.mDailyTaskDataDic_) daily.push_back(TaskElement(task));
    J awards = J::array();
    // A null award still writes an element, with false, because Load matches awards by position
    // and a gap would shift the later claims.
    for (const auto& award : o.M.mStageAwardList_) awards.push_back(J{{"GotTag", award && award->mGotTag_}});
    J weekly = J::array();
    for (const auto& [type, task] : o.M.mWeekTaskDataDic_) weekly.push_back(TaskElement(task));
    J root = J::object();
    root["DailyTaskInfoNew"] = std::move(daily);
    root["DailyTaskActiveValue"] = o.C.mDailyTaskActiveValue;
    root["DailyTaskRewardedIndexes"] = o.C.mDailyTaskRewardIndexes;
    root["DailyTaskResetTimestamp"] = o.C.mLastResetDailyTaskTimestamp;
    root["MainTaskInfo"] = std::move(awards);
    root["WeekTaskInfo"] = std::move(weekly);
    archive._mTaskData_ = root.dump();
}

void TaskSection::Load(const SaveOwners& o, ArchiveData& archive) {
    const auto root = SectionKeys::Parse(archive._mTaskData_);
    if (!root) return;
    // Set when the daily list failed and was made anew; the claimed chests and points read further
    // down belong to the old tasks and must then not be taken over.
    bool rebuilt = false;
    if (const auto daily = root->find("DailyTaskInfoNew");
        daily != root->end() && daily->is_array() && !daily->empty()) {
        if (!ReadDailyTasks(o, *daily)) {
            o.M.InitDailyTaskData();
            rebuilt = true;
        }
    }
    if (const auto claimed = root->find("DailyTaskRewardedIndexes"); claimed != root->end() && claimed->is_array())
        o.C.mDailyTaskRewardIndexes = rebuilt ? std::vector<int>{} : Numbers(*claimed);
    if (SectionKeys::HasNumber(*root, "DailyTaskResetTimestamp"))
        o.C.mLastResetDailyTaskTimestamp = section_detail::Whole<std::uint64_t>(root->at("DailyTaskResetTimestamp"));
    if (SectionKeys::HasNumber(*root, "DailyTaskActiveValue"))
        o.C.mDailyTaskActiveValue = section_detail::Whole<int>(root->at("DailyTaskActiveValue"));
    // Has to come after the stored points are read, so that it overrides them: with 60 saved and a
    // rebuilt day, the value ends as 0. The stored reset time is kept either way.
    if (rebuilt) o.C.mDailyTaskActiveValue = 0;
    SkippedElements skipped;
    if (const auto weekly = root->find("WeekTaskInfo"); weekly != root->end() && weekly->is_array()) {
        // Cleared first because the loop below keeps the first task of each type; tasks left over
        // from before would otherwise block the saved ones.
        o.M.mWeekTaskDataDic_.Clear();
        for (std::size_t i = 0; i < weekly->size(); ++i) {
            const auto& e = (*weekly)[i];
            if (!e.is_object()) {
                skipped.Add(i);
                continue;
            }
            if (!SectionKeys::HasNumber(e, "Index")) continue;
            // Caught for each element, so one weekly task that fails costs only itself, whereas a
            // failing daily task restarts the whole day.
            try {
                WeekTaskData task;
                task.Init(section_detail::Whole<int>(e["Index"]));
                ReadProgress(e, task);
                const DailyTaskType type = task.mDailyTaskType_;
                if (!o.M.mWeekTaskDataDic_.Contains(type)) o.M.mWeekTaskDataDic_.Set(type, std::move(task));
            } catch (const std::exception&) {
                skipped.Add(i);
            }
        }
    }
    if (const auto awards = root->find("MainTaskInfo"); awards != root->end() && awards->is_array()) {
        // Awards carry no index and are matched by position, so only the common length is read:
        // five saved flags over three awards use the first three, and three flags over five awards
        // leave the last two unchanged.
        const std::size_t n = std::min(awards->size(), o.M.mStageAwardList_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto& e = (*awards)[i];
            // An element that is no object yields the end iterator, so the one test below covers
            // both a wrong element and a missing flag.
            const auto got = e.is_object() ? e.find("GotTag") : e.end();
            if (got != e.end() && got->is_boolean() && o.M.mStageAwardList_[i])
                o.M.mStageAwardList_[i]->mGotTag_ = got->get<bool>();
        }
    }
    // Thrown last on purpose: by now the daily tasks, the readable weekly tasks and the awards are
    // all in place, and the exception only reports what was left out.
    skipped.ThrowIfAny("weekly tasks that do not read");
}

std::string TimeLimitBoxSection::GenerateTimeLimitBoxsJsonStr(const SaveOwners& o) {
    J boxes = J::array();
    for (const auto& [pos, box] : o.M.mTimeLimitBoxDic_) {
        J e = J::object();
        box.Visit(e);
        // The slot is the map's key, so it is added beside the box's own fields; Load refuses an
        // element without it.
        e["BoxPos"] = pos;
        boxes.push_back(std::move(e));
    }
    J mail = J::array();
    for (const auto& [row, arrived] : o.M.mEmailTimeBoxList_)
        mail.push_back(J{{"BoxIndex", row}, {"BoxGotTime", arrived}});
    J root = J::object();
    root["Content"] = std::move(boxes);
    root["ContentEmailBox"] = std::move(mail);
    return root.dump();
}

void TimeLimitBoxSection::Save(const SaveOwners& o, ArchiveData& archive) {
    archive._mTimeLimitBoxData_ = GenerateTimeLimitBoxsJsonStr(o);
}

void TimeLimitBoxSection::Load(const SaveOwners& o, ArchiveData& archive) {
    const auto root = SectionKeys::Parse(archive._mTimeLimitBoxData_);
    if (!root) return;
    SkippedElements skipped;
    if (const auto boxes = root->find("Content"); boxes != root->end() && boxes->is_array()) {
        // The saved list replaces the slots entirely, so a slot it does not mention ends up empty.
        o.M.mTimeLimitBoxDic_.clear();
        for (std::size_t i = 0; i < boxes->size(); ++i) {
            const auto& e = (*boxes)[i];
            const bool slotted = e.is_object() && SectionKeys::HasNumber(e, "BoxPos");
            // A missing slot number becomes -1, which the range test below rejects together with
            // real numbers outside the slots.
            const int pos = slotted ? section_detail::Whole<int>(e["BoxPos"]) : -1;
            TimeLimitBox box;
            // The box is read only once its slot is known to be valid and free. Of two elements
            // that both name slot 2, the first that reads keeps it and the later one is reported.
            if (pos < 0 || pos >= kBoxSlots || o.M.mTimeLimitBoxDic_.count(pos) || !box.InitWithJsonObj(e)) {
                skipped.Add(i);
                continue;
            }
            o.M.mTimeLimitBoxDic_[pos] = std::move(box);
        }
    }
    if (const auto mail = root->find("ContentEmailBox"); mail != root->end() && mail->is_array()) {
        o.M.mEmailTimeBoxList_.clear();
        // Mail entries lacking either number are dropped without being added to the skipped
        // report.
        for (const auto& e : *mail)
            if (e.is_object() && SectionKeys::HasNumber(e, "BoxIndex") && SectionKeys::HasNumber(e, "BoxGotTime"))
                o.M.mEmailTimeBoxList_.emplace_back(section_detail::Whole<int>(e["BoxIndex"]),
                                                    section_detail::Whole<std::int64_t>(e["BoxGotTime"]));
    }
    skipped.ThrowIfAny("time-limit boxes that do not read");
}

// Each entry ties a JSON key to a controller member and gives its default as JSON text. The table
// is built on the first call, so it does not depend on the order in which static objects of
// different source files are set up.
const KeyTable& SupplySection::Keys() {
    static const KeyTable keys = {
        Bind("EquipSupplyTime", &GM::mEquipSupplyTime_, "0"),
        Bind("EquipSupplyType", &GM::mEquipSupplyType_, "0"),
        Bind("WeaponEquipedTime", &GM::mWeaponEquipedTime_, "0"),
        Bind("BlueWeaponUpdateMaxTag", &GM::mBlueWeaponUpdateMaxTag_, "0"),
        Bind("PurpleSupplyCheckTime", &GM::mPurpleSupplyCheckTime_, "0"),
        Bind("EquipMTSupplyTag", &GM::mEquipMTSupplyTag_, "false"),
        Bind("EquipMTSupplyLv", &GM::mEquipMTSupplyLv_, "0"),
        Bind("EquipMTSupplyType", &GM::mEquipMTSupplyType_, "0"),
        Bind("EquipMTSupplyTime", &GM::mEquipMTSupplyTime_, "0"),
        Bind("ComeBackSupplyTag", &GM::mComeBackSupplyTag_, "0"),
        Bind("ComeBackSupplyTime", &GM::mComeBackSupplyTime_, "0"),
        Custom(
            "SupplyEquipments", KeyKind::Array, "[]",
            [](const SaveOwners& o) {
                // Each offered piece is a pair of table and row, so {3, 2} is written as
                // {"TypeIndex": 3, "DataIndex": 2}.
                J list = J::array();
                for (const auto& [table, row] : o.C.mSupplyEquipments_)
                    list.push_back(J{{"TypeIndex", table}, {"DataIndex", row}});
                return list;
            },
            [](const SaveOwners& o, const nlohmann::json& list) {
                // Emptied first, so that loading twice does not append the same offers again.
                o.C.mSupplyEquipments_.clear();
                for (const auto& e : list)
                    if (e.is_object() && SectionKeys::HasNumber(e, "TypeIndex") &&
                        SectionKeys::HasNumber(e, "DataIndex"))
                        o.C.mSupplyEquipments_.emplace_back(section_detail::Whole<int>(e["TypeIndex"]),
                                                            section_detail::Whole<int>(e["DataIndex"]));
            },
            R"([{"TypeIndex": 3, "DataIndex": 2}])"),
    };
    return keys;
}

namespace {
void ResetBoxes(const SaveOwners& o) {
    o.M.mTimeLimitBoxDic_.clear();
    o.M.mEmailTimeBoxList_.clear();
}
// This and the two functions below give the key table the plain function form that a registration
// takes.
void SaveSupply(const SaveOwners& o, ArchiveData& a) {
    SectionKeys::Store(SupplySection::Keys(), o, a._mSupplyData_);
}
void LoadSupply(const SaveOwners& o, ArchiveData& a) {
    SectionKeys::Load(SupplySection::Keys(), o, a._mSupplyData_);
}
void ResetSupply(const SaveOwners& o) {
    SectionKeys::Reset(SupplySection::Keys(), o);
}

// These constants exist for what their constructors do at start-up; nothing reads them by name,
// hence the attribute.
[[maybe_unused]] const SectionRegistration kTasks("_mTaskData_", {&TaskSection::Save, &TaskSection::Load, &ResetTasks});
[[maybe_unused]] const SectionRegistration kBoxes("_mTimeLimitBoxData_", {&TimeLimitBoxSection::Save,
                                                                          &TimeLimitBoxSection::Load, &ResetBoxes});
[[maybe_unused]] const SectionRegistration kSupply("_mSupplyData_", {&SaveSupply, &LoadSupply, &ResetSupply});
}  // namespace

}  // namespace game
