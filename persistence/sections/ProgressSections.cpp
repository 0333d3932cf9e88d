/*
 * Saves, loads and resets stage progress, endless numbers and rank records, and hands the stored
 * battle texts to the controller. Stage and endless numbers go through key tables; the rank
 * section builds and reads its JSON by hand, since it holds a list of records. Stage progress
 * alone also registers a fix-up for older data versions. The registrations at the end join the
 * functions to their section names.
 */
#include "persistence/sections/ProgressSections.h"

#include "controller/GameManager.h"
#include "model/records/StageAward.h"
#include "persistence/ArchiveData.h"

namespace game {
namespace {

using J = nlohmann::ordered_json;
using M = GameRunningData;

}  // namespace

const KeyTable& StageProgressSection::Keys() {
    static const KeyTable keys = {
        Bind("AchieveStage", &M::mAchieveStage_, "0"),
        Bind("AchieveWave", &M::mAchieveWave_, "0"),
        // Always true once written: the stage indexes count the start stage.
        WriteOnly(Custom(
            "IsInsertStartStage", KeyKind::Bool, "true", [](const SaveOwners&) { return J(true); },
            [](const SaveOwners&, const nlohmann::json&) {})),
    };
    return keys;
}

void StageProgressSection::Save(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Store(Keys(), o, archive._mStageProgressData_);
}

void StageProgressSection::Load(const SaveOwners& o, ArchiveData& archive) {
    SectionKeys::Load(Keys(), o, archive._mStageProgressData_, [&o](const nlohmann::json& root) {
        // Only the key's presence counts, not its value. Without it a stored stage 4 becomes 5;
        // the next Save writes the key, which keeps a later load of that text from shifting again.
        if (root.contains("IsInsertStartStage")) return;
        ++o.M.mAchieveStage_;
        o.C.mFirstPassFirstStage_ = true;
        o.C.mFirstDeadInFirstStage_ = true;
        o.C.Sync();
    });
}

void StageProgressSection::CheckWrongStage(const SaveOwners& o) {
    if (o.M.mAchieveStage_ != 11) return;
    o.M.mAchieveStage_ = 10;
    o.M.mAchieveWave_ = 0;
}

void StageProgressSection::ClearStageAwardsGotTag(const SaveOwners& o) {
    // Null entries in the list are passed over. SaveTaskData then gets the controller's own save
    // object, since no archive is passed in here.
    for (const auto& award : o.M.mStageAwardList_)
        if (award) award->mGotTag_ = false;
    o.C.SaveTaskData(o.C.mArchiveData_.get(), true, false);
}

void StageProgressSection::FixUp(const SaveOwners& o, int dataVersion) {
    // Both steps apply to version 3, only the second to the other versions from 0 to 7, and
    // neither to 8 and above or to a negative version.
    if (dataVersion == 3) CheckWrongStage(o);
    if (dataVersion >= 0 && dataVersion < 8) ClearStageAwardsGotTag(o);
}

const KeyTable& EndlessSection::Keys() {
    static const KeyTable keys = {
        Bind("EndlessMaxWave", &M::mEndlessWave_, "0"),
        Bind("EndlessTime", &M::mEndlessTime_, "0"),
    };
    return keys;
}

void RankSection::Save(const SaveOwners& o, ArchiveData& archive) {
    J scores = J::array();
    for (const auto& [index, data] : o.M.mExRankDataDic_)
        scores.push_back(
            {{"ScoreIndex", index}, {"ScoreValue", data.mHighestScore_.Value()}, {"TimeValue", data.mTime_}});
    J root = J::object();
    root["PlayerRankLevel"] = o.M.mRankLevel_;
    root["PlayerRankExp"] = o.M.mRankExp_;
    root["RankScore"] = std::move(scores);
    archive._mRankData_ = root.dump();
}

void RankSection::Load(const SaveOwners& o, ArchiveData& archive) {
    const auto root = SectionKeys::Parse(archive._mRankData_);
    if (!root) return;
    // A level or experience that is missing or not a number keeps its present value and, unlike a
    // mistyped key of a table, is not reported.
    if (SectionKeys::HasNumber(*root, "PlayerRankLevel"))
        o.M.mRankLevel_ = section_detail::Whole<int>(root->at("PlayerRankLevel"));
    if (SectionKeys::HasNumber(*root, "PlayerRankExp"))
        o.M.mRankExp_ = section_detail::Whole<int>(root->at("PlayerRankExp"));
    const auto scores = root->find("RankScore");
    // Without an array the records in the model stay as they are; an empty array gets past this
    // line and clears them.
    if (scores == root->end() || !scores->is_array()) return;
    auto& records = o.M.mExRankDataDic_;
    records.clear();
    SkippedElements skipped;
    for (std::size_t i = 0; i < scores->size(); ++i) {
        const auto& e = (*scores)[i];
        if (!e.is_object()) {
            skipped.Add(i);
            continue;
        }
        // This check must come before the lookups below: indexing a const JSON object with a key
        // it lacks is undefined behaviour.
        if (!SectionKeys::HasNumber(e, "ScoreIndex") || !SectionKeys::HasNumber(e, "ScoreValue")) continue;
        const int key = section_detail::Whole<int>(e["ScoreIndex"]);
        if (records.contains(key)) continue;
        const std::uint64_t time =
            SectionKeys::HasNumber(e, "TimeValue") ? section_detail::Whole<std::uint64_t>(e["TimeValue"]) : 0;
        records.emplace(key, M::ExRankData(0, section_detail::Whole<std::int64_t>(e["ScoreValue"]), time));
    }
    // Thrown last, so the good records are already in place: for a list holding the number 5 and
    // then a valid record, the record is stored and the message ends in "skipped: 0".
    skipped.ThrowIfAny("rank elements that are not objects");
}

namespace {
void ResetStage(const SaveOwners& o) {
    SectionKeys::Reset(StageProgressSection::Keys(), o);
}
void SaveEndless(const SaveOwners& o, ArchiveData& a) {
    SectionKeys::Store(EndlessSection::Keys(), o, a._mEndlessData_);
}
void LoadEndless(const SaveOwners& o, ArchiveData& a) {
    SectionKeys::Load(EndlessSection::Keys(), o, a._mEndlessData_);
}
void ResetEndless(const SaveOwners& o) {
    SectionKeys::Reset(EndlessSection::Keys(), o);
}
// The battle under way: the controller writes both texts as the battle goes (no full-save step); read at start-up
// so an interrupted battle is offered back. A text that does not read drops the battle, logged, not the save.
void LoadBattle(const SaveOwners& o, ArchiveData& a) {
    o.C.LoadBattleData(&a);
}
void LoadBattleDetail(const SaveOwners& o, ArchiveData& a) {
    o.C.LoadBattleDetailData(&a);
}
void ResetBattle(const SaveOwners& o) {
    o.C.ResetBattleData(false);
}
void ResetRank(const SaveOwners& o) {
    o.M.mRankLevel_ = 0;
    o.M.mRankExp_ = 0;
    o.M.mExRankDataDic_.clear();
}

[[maybe_unused]] const SectionRegistration kStage("_mStageProgressData_",
                                                  {&StageProgressSection::Save, &StageProgressSection::Load,
                                                   &ResetStage, &StageProgressSection::FixUp});
[[maybe_unused]] const SectionRegistration kEndless("_mEndlessData_", {&SaveEndless, &LoadEndless, &ResetEndless});
[[maybe_unused]] const SectionRegistration kBattle("_mBattleData_", {nullptr, &LoadBattle, &ResetBattle});
// This entry has no reset of its own; the battle's reset hangs on the entry above alone.
[[maybe_unused]] const SectionRegistration kBattleDetail("_mBattleDetailData_", {nullptr, &LoadBattleDetail, nullptr});
[[maybe_unused]] const SectionRegistration kRank("_mRankData_", {&RankSection::Save, &RankSection::Load, &ResetRank});
}  // namespace

}  // namespace game
