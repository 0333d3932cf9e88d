// Endless waves and maps: the endless tables, the row and the extra strength of a wave, the pre-rolled layouts, the
// creation of a wave and the choice of the run's maps.
#include "controller/GameManager.h"
#include "controller/battle/WaveText.h"
#include "controller/endless/EndlessWaveLayout.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/IWaveController.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>

namespace game {

namespace {

using K = GameDataId;
constexpr int kWaveTable = Num(K::GD_TYPE_GD_TYPE_UnlimitStage);
constexpr int kMapTable = Num(K::GD_TYPE_UnlimitStageSence);
constexpr int kShopTable = Num(K::GD_TYPE_UnlimitStageShop);
constexpr int kItemTable = Num(K::GD_TYPE_Item);
// Past the end of the table its last ten rows repeat.
constexpr int kRepeatedRows = 10;
// Added once for each wave past the table. With 50 rows, the 0-based wave 60 is the 11th such wave
// and gets 0.22 more attack.
constexpr float kExtraAtkPerWave = 0.02f;
constexpr float kExtraHpPerWave = 0.07f;

// Turns one table row into a wave record. An exception from a cell is not caught here; it ends the
// load in LoadEndlessData.
EndlessWaveData ReadWaveRow(const GameDataContainer& kesh, int row) {
    EndlessWaveData w;
    w.mWaveIndexStr =
        std::string(kesh.GetGameDataString(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_WaveIndex_String)));
    w.mWaveExp_ = kesh.GetGameDataInt(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_Exp_Int));
    // The table holds whole percentages, so 150 becomes a ratio of 1.5. The same goes for the
    // health below.
    w.mAtkRatio_ =
        static_cast<float>(kesh.GetGameDataInt(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_Atk_Int))) / 100.0f;
    w.mHpRatio_ =
        static_cast<float>(kesh.GetGameDataInt(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_Hp_Int))) / 100.0f;
    w.mRecoveryDropRate_ =
        kesh.GetGameDataInt(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_RecoveryDropRate_Int));
    w.mRecoveryDropMaxCount_ =
        kesh.GetGameDataInt(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_RecoveryDropMaxCount_Int));
    w.mGoldTotalValue_ = kesh.GetGameDataInt(kWaveTable, row, Num(K::GD_ID_GD_TYPE_UnlimitStage_Gold_Int));
    ForEachLink(kesh, kWaveTable, row, [&](int table, int linked, const std::vector<int>& values) {
        // -1 means that no shop has been linked yet, so the first shop link wins and later ones
        // are passed over.
        if (table == kShopTable && w.mLinkShopIndex_ == -1) {
            w.mLinkShopIndex_ = linked;
        } else if (table == kItemTable) {
            // Created at the first item link, so a row without drops keeps an empty optional
            // rather than an empty list.
            if (!w.mEndlessDropList_) w.mEndlessDropList_.emplace();
            w.mEndlessDropList_->push_back({table, linked, LinkValue(values, 0)});
        }
    });
    return w;
}

}  // namespace

// Fills the wave and map lists, then builds the stage record that stands for the endless mode,
// then reads the music paths. The wave rows come first because the stage takes its wave count from
// them.
void GameManager::LoadEndlessData() {
    try {
        if (const GameDataContainer* kesh = mEditorDataKesh_.get()) {
            const int rows = kesh->GetGameDataCount(kWaveTable);
            // Rows are read again only when their number differs from what is held, so a repeated
            // load leaves the wave list alone.
            if (rows != static_cast<int>(mAllEndlessWaveDataList_.size())) {
                mAllEndlessWaveDataList_.clear();
                for (int r = 0; r < rows; ++r) mAllEndlessWaveDataList_.push_back(ReadWaveRow(*kesh, r));
            }
            // Read afresh: a second load must not list every map twice.
            mAllEndlessMapPathList_.clear();
            // Cleared and filled in step with the map paths: one index must name a map and its
            // effect, as GetEndlessMapSpecialShowPath relies on.
            mAllEndlessMapShowEffectPathList_.clear();
            const int maps = kesh->GetGameDataCount(kMapTable);
            for (int r = 0; r < maps; ++r) {
                mAllEndlessMapPathList_.emplace_back(
                    kesh->GetGameDataString(kMapTable, r, Num(K::GD_ID_UnlimitStageSence_MapPath_String)));
                mAllEndlessMapShowEffectPathList_.emplace_back(
                    kesh->GetGameDataString(kMapTable, r, Num(K::GD_ID_UnlimitStageSence_ShowEffectPath_String)));
            }
        }
        // Built even when the endless tables are absent; the wave count is then whatever the list
        // already holds.
        auto stage = std::make_shared<StageData>();
        stage->mActivityType_ = ActivityType::eEndless;
        stage->mBattleWaveDataList_.clear();
        stage->mDroppableDataList_.clear();
        stage->mIsMulitClipStage_ = false;
        stage->mEnemyGlobleHpChangePercent_ = 100;
        stage->mEnemyGlobleAtkChangePercent_ = 100;
        stage->mGameModeType_ = GameModeType::eEndlessMode;
        stage->mGoldRiseVal_ = 1;
        stage->mStageType_ = StageType::eNormalWave;
        stage->mLinkedDataID_ = -1;
        stage->SetStageWaveCount(static_cast<int>(mAllEndlessWaveDataList_.size()));
        // Handed over once fully set up, so an exception further up leaves the former stage in
        // place.
        mEndlessFakeStageData_ = std::move(stage);
        if (mEditorDataVorn_) {
            const VornGameData vorn = GetVornData();
            mEndlessBatlleMusicPath_ = vorn.GetGameDataString(
                VornGameDataId::GD_TYPE_MainOption, 0, VornGameDataId::GD_ID_MainOption_UnlimitStageMusic_String);
            mEndlessBossMusicPath_ = vorn.GetGameDataString(VornGameDataId::GD_TYPE_MainOption, 0,
                                                            VornGameDataId::GD_ID_MainOption_UnlimitBOSSMusic_String);
        }
    } catch (const std::exception& e) {
        // An exception ends the load at the step that threw, and the steps before it keep their
        // results.
        engine::Log::Warning(std::string("LoadEndlessData Error ") + e.what());
    }
}

// Maps a 0-based wave to a table row. With 50 rows, wave 50 gives 40 and wave 59 gives 49. The
// last digit of the wave picks the row within the span, so with 53 rows wave 53 gives 43 + 3 = 46,
// not 43.
int GameManager::GetEndlessWaveIndex(int wave) const {
    const int rows = static_cast<int>(mAllEndlessWaveDataList_.size());
    // A negative wave would come back unchanged, so callers must rule it out first, as
    // EndlessWaveIndex does.
    if (wave < rows) return wave;
    // A table shorter than the repeated span repeats all it has.
    if (rows < kRepeatedRows) return rows > 0 ? wave % rows : -1;
    return rows - kRepeatedRows + wave % kRepeatedRows;
}

int GameManager::EndlessWaveIndex() const {
    if (mGameModeType_ != GameModeType::eEndlessMode) return -1;
    // The counter stands at 2 during the first wave, so subtracting 2 gives the 0-based wave. A
    // counter below 2 means no wave yet, and the result is -1.
    const int wave = mCurrentWave_ - 2;
    return wave < 0 ? -1 : GetEndlessWaveIndex(wave);
}

// Zero while the wave still has a row of its own. With 50 rows, the first wave past them has the
// counter at 52, and 52 - 1 - 50 = 1 step. The game mode is not checked here.
float GameManager::EndlessWaveExtraAtkFactor() const {
    const int rows = static_cast<int>(mAllEndlessWaveDataList_.size());
    if (mCurrentWave_ - 2 < rows) return 0;
    return static_cast<float>(mCurrentWave_ - 1 - rows) * kExtraAtkPerWave;
}

float GameManager::EndlessWaveExtraHpFactor() const {
    const int rows = static_cast<int>(mAllEndlessWaveDataList_.size());
    if (mCurrentWave_ - 2 < rows) return 0;
    return static_cast<float>(mCurrentWave_ - 1 - rows) * kExtraHpPerWave;
}

// Gives nullopt for a row outside the table, including the -1 of EndlessWaveIndex, and an empty
// list for a row without layout text. Callers treat the two alike.
std::optional<std::vector<std::string>> GameManager::EndlessLayoutList(int row) {
    if (row < 0 || row >= static_cast<int>(mAllEndlessWaveDataList_.size())) return std::nullopt;
    return EndlessWaveLayout::Alternatives(mAllEndlessWaveDataList_[static_cast<std::size_t>(row)].mWaveIndexStr,
                                           mUsedWaveIndexSet);
}

// Rolls one alternative for each table row ahead of the run. What is stored is the position in the
// row's list, so a row that comes round again past the end of the table keeps its alternative.
void GameManager::ResetEndlessBattleWaveIndex() {
    BattleWaveIndexList.clear();
    // Positions are drawn with this set empty. CreateEndlessGameWave builds its list again from
    // the same set, which must still be empty then for a position to mean the same alternative.
    mUsedWaveIndexSet.clear();
    for (int r = 0; r < static_cast<int>(mAllEndlessWaveDataList_.size()); ++r) {
        const auto list = EndlessLayoutList(r);
        if (!list || list->empty()) {
            // A placeholder keeps the list aligned with the table rows; without it every later row
            // would read its neighbour's position.
            BattleWaveIndexList.push_back(-1);
            continue;
        }
        // The upper bound is exclusive, so k is a valid position in the list.
        const int k = engine::Random::Range(0, static_cast<int>(list->size()));
        mUsedWaveIndexSet.insert((*list)[static_cast<std::size_t>(k)]);
        BattleWaveIndexList.push_back(k);
        mUsedWaveIndexSet.clear();
    }
}

// Makes one wave: picks the layout, loads its prefab, instantiates it and hooks its finish to the
// next wave. The row comes from mCurrentWave_, which must be set before the start; index is used
// for the range check and the log texts.
engine::Routine GameManager::CreateEndlessGameWave(int index) {
    GetMoreBossTotalMaxHp = 0;
    mDoDefendObjectControllerLogic_ = true;
    // This exit does not move the run on, unlike the failures further down.
    if (index < 0 || index == std::numeric_limits<int>::max()) {
        engine::Log::Error(fmt::format("无尽模式 第{0}波 溢出", index));
        co_return;
    }
    // A wave that cannot be made counts as cleared, so the run moves on instead of waiting for ever.
    const auto skip = [this] { DoNextWaveLogic(); };
    const int row = EndlessWaveIndex();
    const auto list = EndlessLayoutList(row);
    if (!list || list->empty()) {
        engine::Log::Error(fmt::format("无尽模式 第{0}波 随机波数数据异常", index));
        skip();
        co_return;
    }
    // A row with no rolled position falls back to the first alternative. The row cannot be
    // negative here, because the list check above has already turned that case away.
    const int position = row < static_cast<int>(BattleWaveIndexList.size()) ? BattleWaveIndexList[row] : 0;
    const int waves = mAllWavesData_ ? static_cast<int>(mAllWavesData_->assetPaths.size()) : 0;
    // The resume index is passed by reference and used up: a resumed layout applies to one wave,
    // after which the member is -1 again. The number of waves is the limit for a valid choice, and
    // the indexing below relies on it.
    const EndlessWaveLayout::Choice choice = EndlessWaveLayout::Choose(*list, position, mResumeEndlessWaveIndex, waves);
    if (choice.outcome != EndlessWaveLayout::Outcome::eWave) {
        engine::Log::Error(fmt::format("波数数据异常 (无尽模式 第{0}波: \"{1}\")", index, choice.piece));
        skip();
        co_return;
    }
    mEndlessRunnningWaveIndex = choice.wave;
    const std::string path = mAllWavesData_->assetPaths[static_cast<std::size_t>(choice.wave)];
    engine::GameObject* prefab = nullptr;
    // The local pointer keeps the bundle alive while the routine is suspended, even if the member
    // is replaced meanwhile.
    if (std::shared_ptr<BundleContainer> bundle = bundleContainer) {
        // Shared by the callback and the wait, so it outlives whichever ends first. The optional
        // tells "not arrived yet" from "arrived as null"; with a bare pointer, a failed load would
        // be waited on for ever.
        auto loaded = std::make_shared<std::optional<engine::Ref<engine::GameObject>>>();
        bundle->LoadGameObject(path,
                               [loaded](engine::GameObject* go) { *loaded = engine::Ref<engine::GameObject>(go); });
        const engine::WaitUntil arrived([loaded] { return loaded->has_value(); });
        co_await arrived;
        prefab = loaded->value().get();
    } else if (const auto resource = WaveText::PackagedPath(path, 7)) {
        const auto request = engine::Resources::LoadAsync<engine::GameObject>(*resource);
        // A null request is not awaited; it leaves the prefab null, and the check below skips the
        // wave.
        if (request) co_await request;
        prefab = request ? request->GetAsset<engine::GameObject>() : nullptr;
    }
    if (!prefab) {
        engine::Log::Warning(fmt::format("无尽模式 第{0}波: no wave template at {1}", index, path));
        skip();
        co_return;
    }
    // The former controller is let go before the new object is made, so a failure below does not
    // leave the old wave standing as the current one.
    mCurrentWaveController_.Reset();
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    if (go) go->transform()->SetPosition(engine::Vector3{0, 0, 0});
    // A prefab that cannot be instantiated and one without a controller both end up as null and
    // share the exit below.
    IWaveController* wave = go ? go->GetComponent<IWaveController>() : nullptr;
    if (!wave) {
        engine::Log::Warning(fmt::format("无尽模式 第{0}波: no WaveController in {1}", index, path));
        skip();
        co_return;
    }
    // A cast across from the interface to the engine's base type, which the member holds.
    mCurrentWaveController_ = dynamic_cast<engine::Behaviour*>(wave);
    // A wave without enemies has nobody to defeat, so the run moves on at once. The finish handler
    // is not attached in this case, so the step is taken once.
    if (wave->GetTotalEnemyCount() < 1) {
        engine::Log::Warning(fmt::format("无尽模式 第{0}波 随机波数数据{1} 无敌人数据", index, 2));
        DoNextWaveLogic();
        co_return;
    }
    // Attached after all the checks, so a wave that was skipped above cannot move the run on a
    // second time.
    wave->AddWaveFinishHandler([this] { DoNextWaveLogic(); });
}

// ---- maps ----

void GameManager::ResetEndlessMapRandSetWhenFull() {
    const auto& paths = mAllEndlessMapPathList_;
    // The set holds the maps already shown in this round. With four maps it is full after the
    // fourth, and resetting leaves one in it and three to choose from.
    if (mEndlessMapRandSet_.size() < paths.size()) return;
    mEndlessMapRandSet_.clear();
    // The map being shown goes back in, so the next random choice avoids it.
    if (mLastMapIndex >= 0 && mLastMapIndex < static_cast<int>(paths.size()))
        mEndlessMapRandSet_.insert(paths[static_cast<std::size_t>(mLastMapIndex)]);
}

// Records the choice in all three places: the current index, the last index and the set of shown
// maps. Going round this method would let the reset put back the wrong map. An unknown path is
// still returned, with the index at -1.
std::string GameManager::TakeEndlessMap(const std::string& path) {
    if (path.empty()) return {};
    const auto& paths = mAllEndlessMapPathList_;
    const auto it = std::find(paths.begin(), paths.end(), path);
    mEndlessMapIndex_ = it == paths.end() ? -1 : static_cast<int>(it - paths.begin());
    mLastMapIndex = mEndlessMapIndex_;
    mEndlessMapRandSet_.insert(path);
    return path;
}

std::string GameManager::GetEndlessMapPath(int endlessMapindex) {
    ResetEndlessMapRandSetWhenFull();
    const int count = static_cast<int>(mAllEndlessMapPathList_.size());
    if (count == 0) return {};
    int i = endlessMapindex;
    // Any index outside the list, such as -1, asks for a random map. Unlike GetRandEndlessMapPath,
    // this draw covers all maps, even those already shown.
    if (i < 0 || i >= count) i = engine::Random::Range(0, count);
    return TakeEndlessMap(mAllEndlessMapPathList_[static_cast<std::size_t>(i)]);
}

std::string GameManager::GetRandEndlessMapPath() {
    // The reset must come before the candidates are collected; with a full set there would be
    // none.
    ResetEndlessMapRandSetWhenFull();
    if (mAllEndlessMapPathList_.empty()) return {};
    std::vector<std::string> candidates;
    for (const std::string& p : mAllEndlessMapPathList_)
        if (!mEndlessMapRandSet_.count(p)) candidates.push_back(p);
    // Happens with a single map: the reset puts it back into the set and nothing is left. The
    // empty result means no change, and the indices keep naming the map on show.
    if (candidates.empty()) return {};
    return TakeEndlessMap(
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

std::string GameManager::GetEndlessMapSpecialShowPath() const {
    const auto& effects = mAllEndlessMapShowEffectPathList_;
    // Covers the -1 of an unknown map as well as an effect list that has not been filled.
    if (mEndlessMapIndex_ < 0 || mEndlessMapIndex_ >= static_cast<int>(effects.size())) return {};
    return effects[static_cast<std::size_t>(mEndlessMapIndex_)];
}

}  // namespace game
