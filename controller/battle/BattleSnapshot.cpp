/*
 * Turns a running battle into JSON text and back. Most scalar values are described once, as a key
 * with a getter and a setter, and lists of keys choose which of them a section holds, so its
 * writer and reader agree on names and types. Lists and values that need a check are handled by
 * hand. The battle reader is strict: an impossible value throws BadValue and the battle data is
 * reset. The other readers log a parse error, skip entries they cannot use and leave a scalar
 * alone when its key is missing.
 */
#include "controller/battle/BattleSnapshot.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using Mode = GameManager::GameModeType;

// A saved value the game cannot resume from; its key is the message.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes the value when it is of the field's JSON type (whole numbers in the 32-bit range); else the field keeps
// its value.
template <class T>
bool Assign(const Json& v, T& into) {
    // A boolean field takes true or false and nothing else: a saved 0 or 1 leaves it unchanged.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        into = v.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Any JSON number fits a floating field, so a value written as the whole number 0 still
        // loads.
        if (!v.is_number()) return false;
        into = v.get<T>();
    } else {
        // The range is tested before the cast, because narrowing 3000000000 to a 32-bit field
        // would give a different number. A saved 2.0 is refused too, since JSON parses it as a
        // float.
        if (!v.is_number_integer() || v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX) return false;
        into = static_cast<T>(v.get<long long>());
    }
    return true;
}

// The result of Assign is dropped, so a missing key and a value of the wrong type look the same to
// the caller: `into` stays as it was. Set it to a default first where that matters.
template <class T>
void Read(const Json& obj, const char* key, T& into) {
    if (const auto it = obj.find(key); it != obj.end()) Assign(*it, into);
}

// One saved scalar: how it is written, and how a value of its JSON type is read back.
struct Field {
    // Both functions receive the controller as an argument, so one static table serves whichever
    // instance is saved or loaded.
    std::function<Json(const GameManager&)> get;
    std::function<void(GameManager&, const Json&)> set;
};

// A field of the controller or of the run state it derives from.
template <class T, class Owner>
Field Of(T Owner::*member) {
    // A member pointer carries the class that declares the member, which can be a base of the
    // controller, so Owner is deduced and checked here.
    static_assert(std::is_base_of_v<Owner, GameManager>);
    return {[member](const GameManager& gm) { return Json(gm.*member); },
            [member](GameManager& gm, const Json& v) { Assign(v, gm.*member); }};
}
template <class T>
Field OfModel(T GameRunningData::*member) {
    // The run state is looked up on each call and not captured, so the static table holds no
    // pointer to it. It must exist whenever a section is written or read.
    return {[member](const GameManager& gm) { return Json(gm.GetRunningData()->*member); },
            [member](GameManager& gm, const Json& v) { Assign(v, gm.GetRunningData()->*member); }};
}
// A disguised integer of the model, through its getter and setter.
Field OfModel(int (GameRunningData::*get)() const, void (GameRunningData::*set)(int)) {
    return {[get](const GameManager& gm) { return Json((gm.GetRunningData()->*get)()); },
            [set](GameManager& gm, const Json& v) {
                // The setter runs only after a whole number in range was read, so a bad entry does
                // not replace the stored value with this 0.
                int i = 0;
                if (Assign(v, i)) (gm.GetRunningData()->*set)(i);
            }};
}

// The scalars by key; the battle and expedition sections list which they hold, in order.
const std::map<std::string_view, Field>& Fields() {
    using M = GameRunningData;
    // Built on the first call and kept from then on; the keys are literals, so the views stay
    // valid. A key added to one of the key lists needs an entry here, because the lookup uses
    // at(), which throws on an unknown key.
    static const std::map<std::string_view, Field> fields = {
        {"InBattleTag", Of(&GameManager::mInBattleTag_)},
        {"BattleDataInitTag", Of(&GameManager::mBattleDataInitTag_)},
        {"TrialPlaneRevivedTag", Of(&GameManager::mTrialPlaneRevivedTag_)},
        {"CurrentStageIndex", Of(&GameManager::mCurrentStageIndex_)},
        {"CurrentWaveSecondStep", Of(&GameManager::mCurrentWaveSecondStep_)},
        {"EnemyBulletSpeedDownFactor", Of(&GameManager::mEnemyBulletSpeedDownFactor_)},
        {"KillEnemyRecoveryHpVal", Of(&GameManager::mKillEnemyRecoveryHpVal_)},
        {"PlayerRemainingRebornTime", Of(&GameManager::mPlayerRemainingRebornTime_)},
        {"ExtraGenxingUsedTag", Of(&GameManager::mExtraGenxingUsedTag_)},
        {"PlayerLevelInBattleScene", OfModel(&M::mPlayerLevelInBattleScene_)},
        {"PlayerExpInBattleScene", OfModel(&M::mPlayerExpInBattleScene_)},
        {"PlayerGoldInBattleScene", OfModel(&M::PlayerGoldInBattleScene, &M::SetPlayerGoldInBattleScene)},
        {"DevilSelectedTime", OfModel(&M::mDevilSelectedTime_)},
        {"IsPlayerLvMax", OfModel(&M::mIsPlayerLvMax_)},
        {"HpRecoverRisePercent", OfModel(&M::mHpRecoverRisePercent_)},
        {"ExpRisePercent", OfModel(&M::mExpRisePercent_)},
        {"MasterOption", OfModel(&M::mMasterOption_)},
        {"GoldInBattle", OfModel(&M::mGoldInBattle_, &M::SetmGoldInBattle_)},
        {"RevivedTag", OfModel(&M::mRevivedTag)},
        {"KillMonsterCountInBattle", OfModel(&M::mKillMonsterCountInBattle_)},
        {"KillBossCountInBattle", OfModel(&M::mKillBossCountInBattle_)},
        {"ExpInBattle", OfModel(&M::mExpInBattle_, &M::SetmExpInBattle_)},
        {"RefreshSkillByVideoTimes", OfModel(&M::mRefreshSkillByVideoTimes_)},
        {"SelectedTalentRandSkillTag", Of(&GameManager::mSelectedTalentRandSkillTag_)},
        {"SelectedPlaneSkillRandSkillTag", Of(&GameManager::mSelectedPlaneSkillRandSkillTag_)},
        {"SelectedEndlessRandSkillTag", Of(&GameManager::mSelectedEndlessRandSkillTag_)},
        {"BattleTime", Of(&GameManager::mBattleTimer_)},
        {"EndlessRemainingSelectPlaneTimes", Of(&GameManager::EndlessChangePlaneRemainingTime)},
        {"EndlessRunningPlaneIndex", Of(&GameManager::EndlessRunningPlaneIndex)},
    };
    return fields;
}

// The keys enter the object in list order, and ordered_json keeps that order in the dumped text.
void WriteKeys(Json& o, const GameManager& gm, std::initializer_list<const char*> keys) {
    for (const char* key : keys) o[key] = Fields().at(key).get(gm);
}

// A key the saved text lacks is skipped, and its field keeps the present value.
void ReadKeys(const Json& o, GameManager& gm, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const auto it = o.find(key); it != o.end()) Fields().at(key).set(gm, *it);
    }
}

// The expedition section's scalars, shared by its writer and reader.
// The battle section's counters, in their stored order.
constexpr std::initializer_list<const char*> kRunKeys = {
    "CurrentWaveSecondStep",
    "EnemyBulletSpeedDownFactor",
    "KillEnemyRecoveryHpVal",
    "PlayerRemainingRebornTime",
    "ExtraGenxingUsedTag",
    "PlayerLevelInBattleScene",
    "PlayerExpInBattleScene",
    "PlayerGoldInBattleScene",
    "DevilSelectedTime",
    "IsPlayerLvMax",
    "HpRecoverRisePercent",
    "ExpRisePercent",
    "MasterOption",
    "GoldInBattle",
    "RevivedTag",
    "KillMonsterCountInBattle",
    "KillBossCountInBattle",
    "ExpInBattle",
    "RefreshSkillByVideoTimes",
    "SelectedTalentRandSkillTag",
    "SelectedPlaneSkillRandSkillTag",
};
// The endless map index and running wave index are not listed: the first is range-checked on
// loading, and the second loads into another field than the one it is written from.
constexpr std::initializer_list<const char*> kEndlessKeys = {"BattleTime", "EndlessRemainingSelectPlaneTimes",
                                                             "EndlessRunningPlaneIndex"};

// The battle section holds these keys too, on the same fields, so when both sections are read in
// full the later one decides the values.
constexpr std::initializer_list<const char*> kExpeditionKeys = {
    "TrialPlaneRevivedTag",     "KillEnemyRecoveryHpVal", "PlayerLevelInBattleScene",
    "PlayerExpInBattleScene",   "DevilSelectedTime",      "IsPlayerLvMax",
    "HpRecoverRisePercent",     "ExpRisePercent",         "ExpInBattle",
    "PlayerRemainingRebornTime"};

// The extra copy's scalars: the expedition section's keys, each on its extra-copy field.
const std::vector<std::pair<const char*, Field>>& ExtraFields() {
    // A vector rather than a map, so the writer's loop emits the keys in this order.
    // WriteExpeditionReset spells out the same keys by hand, so a key added here belongs there as
    // well.
    static const std::vector<std::pair<const char*, Field>> fields = {
        {"SilverRevivedTag", Of(&GameManager::mSilverRevivedTagE_)},
        {"KillEnemyRecoveryHpVal", Of(&GameManager::mKillEnemyRecoveryHpValE_)},
        {"PlayerLevelInBattleScene", Of(&GameManager::mPlayerLevelInBattleSceneE_)},
        {"PlayerExpInBattleScene", Of(&GameManager::mPlayerExpInBattleSceneE_)},
        {"DevilSelectedTime", Of(&GameManager::mDevilSelectedTimeE_)},
        {"IsPlayerLvMax", Of(&GameManager::mIsPlayerLvMaxE_)},
        {"HpRecoverRisePercent", Of(&GameManager::mHpRecoverRisePercentE_)},
        {"ExpRisePercent", Of(&GameManager::mExpRisePercentE_)},
        {"ExpInBattle", Of(&GameManager::mExpInBattleE_)},
        {"PlayerRemainingRebornTime", Of(&GameManager::mPlayerRemainingRebornTimeE_)},
    };
    return fields;
}

Json SkillArray(const std::vector<int>& rows) {
    Json a = Json::array();
    for (const int r : rows) a.push_back(Json{{"SkillIndex", r}});
    return a;
}

// Without a plane the result is empty, and WithoutPlaneSkills then removes nothing.
std::vector<int> PlaneSkillRows(const GameManager& gm) {
    const auto plane = gm.GetRunningData()->GetPlayerPlaneData();
    return plane ? plane->mSkillList_ : std::vector<int>{};
}

// Drops every row the plane has and keeps the order and repeats of the others: {3, 7, 9, 9} with
// plane skills {7} gives {3, 9, 9}.
std::vector<int> WithoutPlaneSkills(const std::vector<int>& rows, const std::vector<int>& plane) {
    std::vector<int> out;
    for (const int r : rows)
        if (std::find(plane.begin(), plane.end(), r) == plane.end()) out.push_back(r);
    return out;
}

// Until the table data is present, only negative rows can be refused. With it the count is the
// bound: a table of 50 rows accepts 0 to 49.
bool IsSkillRow(const GameManager& gm, int row) {
    if (row < 0) return false;
    if (!gm.mEditorDataKesh_) return true;
    return row < gm.GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_StageUpgrade);
}

// Appends each element's "SkillIndex"; a row no stage skill has is a damaged save.
void ReadSkills(const GameManager& gm, const Json& obj, const char* key, std::vector<int>& into) {
    // Emptied before the key is looked up, so a missing key means no skills rather than the old
    // ones.
    into.clear();
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) return;
    for (const Json& e : *it) {
        if (!e.is_object()) continue;
        int row = -1;
        // An entry without a whole-number index is skipped. One that is whole but outside the
        // 32-bit range passes here, leaves `row` at -1 and so throws below. The contains() test
        // has to come first, because operator[] on a const object needs the key to exist.
        if (!e.contains("SkillIndex") || !e["SkillIndex"].is_number_integer()) continue;
        Read(e, "SkillIndex", row);
        if (!IsSkillRow(gm, row)) throw BadValue(key);
        into.push_back(row);
    }
}

// The whole number under `key`, when there is one.
std::optional<int> Int(const Json& obj, const char* key) {
    // Unlike Read, this tells the caller that nothing usable was there: a missing key, a fraction
    // or a number outside the 32-bit range gives nullopt, and the caller picks the fallback.
    int v = 0;
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
    const long long raw = it->get<long long>();
    if (raw < INT32_MIN || raw > INT32_MAX) return std::nullopt;
    v = static_cast<int>(raw);
    return v;
}

void CheckStage(const GameManager& gm, Mode mode, int stage, std::optional<int> wave) {
    // The mode is a cast of whatever integer was saved, so it is held against both ends of the
    // enum before anything relies on it.
    if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > static_cast<int>(Mode::eHonorRoadMode))
        throw BadValue("GameModeType");
    if (stage < 0) throw BadValue("CurrentStageIndex");
    const GameRunningData& model = *gm.GetRunningData();
    // Only these three modes are compared with the stage list; another mode passes with any stage
    // from 0 up. An empty stage list leaves nothing to compare with, so the check ends there too.
    const bool normal = mode == Mode::eNormalMode || mode == Mode::eDefendMode || mode == Mode::eBossMode;
    if (!normal || model.GetAllStagesCount() == 0) return;
    // This must stay ahead of the next line, which indexes the list with `stage`.
    if (stage >= model.GetAllStagesCount()) throw BadValue("CurrentStageIndex");
    const StageData* record = model.mAllStageDataList_[stage].get();
    // One wave past the count is accepted: with 10 waves, 11 passes and 12 throws. No saved wave,
    // no record or a count of 0 skips the test.
    if (wave && record && record->mWaveCount_ > 0 && *wave > record->mWaveCount_ + 1) throw BadValue("CurrentWave");
}

void ReadBody(GameManager& gm, const Json& o) {
    Read(o, "InBattleTag", gm.mInBattleTag_);
    // A save made outside a battle ends here, with just this tag loaded.
    if (!gm.mInBattleTag_) return;
    const int mode = Int(o, "GameModeType").value_or(static_cast<int>(gm.mGameModeType_));
    const int stage = Int(o, "CurrentStageIndex").value_or(gm.mCurrentStageIndex_);
    std::optional<int> wave = Int(o, "CurrentWave");
    // WriteBattle stores the current wave less one. Wave 6 is saved as 5 and resumes at 5; wave 1
    // is saved as 0 and is raised to 1 here.
    if (wave) wave = std::max(*wave, 1);
    // Mode, stage and wave are checked as locals before any of them is stored, so a refused
    // combination does not reach the controller's fields.
    CheckStage(gm, static_cast<Mode>(mode), stage, wave);
    gm.mGameModeType_ = static_cast<Mode>(mode);
    gm.mCurrentStageIndex_ = stage;
    gm.mCurrentWave_ = wave.value_or(std::max(gm.mCurrentWave_, 1));
    Read(o, "BattleDataInitTag", gm.mBattleDataInitTag_);
    // Without the init tag, the mode, stage and wave are all that is restored; the counters and
    // lists below keep what they hold.
    if (!gm.mBattleDataInitTag_) return;

    ReadKeys(o, gm, {"TrialPlaneRevivedTag"});
    ReadKeys(o, gm, kRunKeys);
    ReadKeys(o, gm, kEndlessKeys);
    if (const auto map = Int(o, "EndlessMapIndex")) {
        // -1 is the lowest index accepted, so it loads as it stands and -2 refuses the whole save.
        if (*map < -1) throw BadValue("EndlessMapIndex");
        gm.mEndlessMapIndex_ = *map;
    }
    // Saved from the running wave index but loaded into the resume index; the running index is not
    // touched here.
    Read(o, "EndlessRunningWaveIndex", gm.mResumeEndlessWaveIndex);
    Read(o, "SelectedEndlessRandSkillTag", gm.mSelectedEndlessRandSkillTag_);

    gm.mEndlessRebirthedPlaneIndexes_.clear();
    if (const auto it = o.find("EndlessSelectedPlaneIndexes"); it != o.end() && it->is_array()) {
        for (const Json& e : *it)
            if (e.is_number_integer()) gm.mEndlessRebirthedPlaneIndexes_.push_back(e.get<int>());
    }
    ReadSkills(gm, o, "StageSkills", gm.mGettedStageSkillIndexList_);
    gm.mDropItemList_.clear();
    if (const auto it = o.find("DropItems"); it != o.end() && it->is_array()) {
        for (const Json& e : *it) {
            if (!e.is_object()) continue;
            std::array<int, 3> drop{-1, -1, -1};
            bool whole = true;
            // A drop missing one of its three numbers is skipped, but a complete drop with an
            // impossible number refuses the save. Type 2, data 5 without a count is passed over,
            // while the same drop with count 0 throws. A number outside the 32-bit range leaves
            // its -1 and throws as well.
            for (const char* key : {"TypeIndex", "DataIndex", "Count"})
                whole = whole && e.contains(key) && e[key].is_number_integer();
            if (!whole) continue;
            Read(e, "TypeIndex", drop[0]);
            Read(e, "DataIndex", drop[1]);
            Read(e, "Count", drop[2]);
            if (drop[0] < 0 || drop[1] < 0 || drop[2] < 1) throw BadValue("DropItems");
            gm.mDropItemList_.push_back(drop);
        }
    }
    // These are the open offers. A bad row in any of them still refuses the battle, although the
    // fields above are already filled by then; the reset in ReadBattle deals with that.
    ReadSkills(gm, o, "TalentRandSkillIndexList", gm.mTalentRandSkillIndexList_);
    ReadSkills(gm, o, "PlaneSkillRandSkillIndexList", gm.mPlaneSkillRandSkillIndexList_);
    ReadSkills(gm, o, "EndlessRandSkillIndexList1", gm.mEndlessRandSkillIndexList1_);
    ReadSkills(gm, o, "EndlessRandSkillIndexList2", gm.mEndlessRandSkillIndexList2_);
}

}  // namespace

std::string BattleSnapshot::WriteBattle(const GameManager& gm) {
    Json o;
    WriteKeys(o, gm, {"InBattleTag", "BattleDataInitTag", "TrialPlaneRevivedTag", "CurrentStageIndex"});
    o["CurrentWave"] = gm.mCurrentWave_ - 1;
    WriteKeys(o, gm, kRunKeys);
    WriteKeys(o, gm, {"SelectedEndlessRandSkillTag"});
    o["GameModeType"] = static_cast<int>(gm.mGameModeType_);
    WriteKeys(o, gm, kEndlessKeys);
    o["EndlessMapIndex"] = gm.mEndlessMapIndex_;
    o["EndlessRunningWaveIndex"] = gm.mEndlessRunnningWaveIndex;
    o["EndlessSelectedPlaneIndexes"] = gm.mEndlessRebirthedPlaneIndexes_;
    // Rows the plane brings itself are left out, so the saved list holds just the others.
    o["StageSkills"] = SkillArray(WithoutPlaneSkills(gm.mGettedStageSkillIndexList_, PlaneSkillRows(gm)));
    Json drops = Json::array();
    for (const auto& d : gm.mDropItemList_)
        drops.push_back(Json{{"TypeIndex", d[0]}, {"DataIndex", d[1]}, {"Count", d[2]}});
    o["DropItems"] = std::move(drops);
    o["TalentRandSkillIndexList"] = SkillArray(gm.mTalentRandSkillIndexList_);
    o["PlaneSkillRandSkillIndexList"] = SkillArray(gm.mPlaneSkillRandSkillIndexList_);
    o["EndlessRandSkillIndexList1"] = SkillArray(gm.mEndlessRandSkillIndexList1_);
    o["EndlessRandSkillIndexList2"] = SkillArray(gm.mEndlessRandSkillIndexList2_);
    return o.dump();
}

std::string BattleSnapshot::WriteDetail(const GameManager& gm) {
    Json o = Json::object();
    // Without a player the object stays empty, and ReadDetail then leaves the hit points as they
    // are.
    if (const IPlayer* player = gm.mPlayer_.get()) o["PlayerHp"] = player->GetHp();
    return o.dump();
}

std::string BattleSnapshot::WriteExpedition(const GameManager& gm, bool isOutGame) {
    const GameRunningData& m = *gm.GetRunningData();
    Json o;
    WriteKeys(o, gm, kExpeditionKeys);
    std::vector<int> rows;
    // Outside the battle scene the controller's own list is written unchanged. During it the rows
    // come from the model's skill types, whose enum values serve as row numbers, and the plane's
    // skills are taken out.
    if (isOutGame) {
        rows = gm.mExpeditionGettedSkillIndexList_;
    } else {
        for (const StageSkillType t : m.mAllGettedStageSkillTypeListWithExpedition_)
            rows.push_back(static_cast<int>(t));
        rows = WithoutPlaneSkills(rows, PlaneSkillRows(gm));
    }
    o["StageSkills"] = SkillArray(rows);
    return o.dump();
}

std::string BattleSnapshot::WriteExpeditionExtra(const GameManager& gm) {
    Json o;
    for (const auto& [key, field] : ExtraFields()) o[key] = field.get(gm);
    o["StageSkills"] = SkillArray(gm.mGettedStageSkillIndexListE_);
    return o.dump();
}

// The level starts at 1 and the other numbers at 0. Reading this text with ReadExpeditionExtra
// sets each extra-copy scalar and leaves its skill list empty.
std::string BattleSnapshot::WriteExpeditionReset() {
    Json o;
    o["SilverRevivedTag"] = false;
    o["KillEnemyRecoveryHpVal"] = 0;
    o["PlayerLevelInBattleScene"] = 1;
    o["PlayerExpInBattleScene"] = 0;
    o["DevilSelectedTime"] = 0;
    o["IsPlayerLvMax"] = false;
    o["HpRecoverRisePercent"] = 0;
    o["ExpRisePercent"] = 0;
    o["ExpInBattle"] = 0;
    o["PlayerRemainingRebornTime"] = 0;
    o["StageSkills"] = Json::array();
    return o.dump();
}

void BattleSnapshot::ReadBattle(GameManager& gm, const std::string& text) {
    try {
        const Json o = Json::parse(text);
        if (!o.is_object()) throw std::runtime_error("not an object");
        ReadBody(gm, o);
    } catch (const BadValue& bad) {
        // BadValue has to be caught ahead of std::exception, its base, or the log would lose the
        // wording that names the bad key.
        engine::Log::Warning(std::string("LoadBattleData: the saved battle cannot be resumed | bad value of ") +
                             bad.what());
        // The throw can come after some fields were loaded, so the battle data is reset as a whole
        // instead of being left half restored.
        gm.ResetBattleData(false);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LoadBattleData Error | Exception :") + e.what());
        gm.ResetBattleData(false);
    }
}

void BattleSnapshot::ReadDetail(GameManager& gm, const std::string& text) {
    try {
        const Json o = Json::parse(text);
        if (o.is_object()) Read(o, "PlayerHp", gm.mPlayerHp_);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LoadBattleDetailData Error | Exception :") + e.what());
    }
}

void BattleSnapshot::ReadExpedition(GameManager& gm, const std::string& text) {
    // Cleared before the test for empty text, so an empty section means no expedition skills. The
    // scalars keep their values in that case.
    gm.mExpeditionGettedSkillIndexList_.clear();
    gm.ExpeditionAllGetSkillDic_.clear();
    if (text.empty()) return;
    try {
        const Json o = Json::parse(text);
        if (!o.is_object()) return;
        ReadKeys(o, gm, kExpeditionKeys);
        if (const auto it = o.find("StageSkills"); it != o.end() && it->is_array()) {
            for (const Json& e : *it) {
                if (!e.is_object() || !e.contains("SkillIndex") || !e["SkillIndex"].is_number_integer()) continue;
                int row = -1;
                Read(e, "SkillIndex", row);
                // A row outside the table is dropped and the rest still load, where ReadSkills
                // would refuse the save.
                if (IsSkillRow(gm, row)) gm.AddSkillToPlayerWithOutGameScene(row);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LoadBattleDetailData Error | Exception :") + e.what());
    }
}

void BattleSnapshot::ReadExpeditionExtra(GameManager& gm, const std::string& text) {
    // Empty text changes nothing here, unlike in ReadExpedition, which has emptied its lists by
    // this point.
    if (text.empty()) return;
    try {
        const Json o = Json::parse(text);
        if (!o.is_object()) return;
        for (const auto& [key, field] : ExtraFields()) {
            if (const auto it = o.find(key); it != o.end()) field.set(gm, *it);
        }
        // Reached only once the text has parsed as an object, so broken text leaves the old list
        // in place.
        gm.mGettedStageSkillIndexListE_.clear();
        if (const auto it = o.find("StageSkills"); it != o.end() && it->is_array()) {
            for (const Json& e : *it) {
                int row = -1;
                // The result of Assign is tested, so an index of the wrong type or outside the
                // 32-bit range skips the entry.
                if (!e.is_object() || !e.contains("SkillIndex") || !Assign(e["SkillIndex"], row)) continue;
                if (IsSkillRow(gm, row)) gm.mGettedStageSkillIndexListE_.push_back(row);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LoadBattleDetailData Error | Exception :") + e.what());
    }
}

}  // namespace game
