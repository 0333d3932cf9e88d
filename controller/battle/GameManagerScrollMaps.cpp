// Loop maps and scrolling maps: the battle's looping background (built, swapped at an endless map change, built
// inside a scrolling stage, hidden), the reload timeline of a map change and the next-map step it asks for, the
// end of a scrolling-map stage and the hand-over to its linked one when a marked boss dies, and the background
// colour change.
#include "controller/GameManager.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ILoopMapSystem.h"
#include "controller/links/ITimelineDirector.h"
#include "framework/data/GameDataContainer.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/items/TableLinks.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <exception>

namespace game {

namespace {

using V = VornGameDataId;
constexpr const char* kReloadTimeline = "ScenePrefab/CamRig/ScrollMap_Reload_Timeline";
// A reload timeline without a director gets this much real time before the battle goes on.
constexpr double kNoDirectorSeconds = 10;
// Serves as both the tween's length and the wait after it in FlyPlaneToMapChange; with two
// different values the reload would start before the plane arrives or well after.
constexpr float kFlyToMiddleSeconds = 2;
constexpr int kColourPresets = 3;
constexpr float kColourSeconds = 3;
const engine::Vector3 kMapChangePlace{0, 0.5f, 0};

ILoopMapSystem* LoopMapOf(const GameManager& gm) {
    return gm.GetRegisterGameObject<ILoopMapSystem>("LoopMapSystem");
}

// A text cell of the second container; empty (logged) when the cell cannot be read.
std::string VornText(const GameManager& gm, V table, int row, int column) {
    // An exception from the container becomes an empty string, which the callers read as no map to
    // set, so an unreadable cell leaves the background as it is.
    try {
        const GameDataContainer* vorn = gm.mEditorDataVorn_.get();
        if (!vorn) return {};
        return std::string(vorn->GetGameDataString(Num(table), row, column));
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("loop map of table {} row {}: {}", Num(table), row, e.what()));
        return {};
    }
}

// The looping map of an activity level, or else of the current stage's show row.
std::string ActivityOrStageLoopMap(const GameManager& gm, const GameRunningData& data) {
    if (gm.GetGameModeType() == GameManager::GameModeType::eActivityMode)
        return VornText(gm, V::GD_TYPE_Activity_Level, gm.GetActivityModeType(),
                        Num(V::GD_ID_Activity_Level_LoopMap_String));
    if (const StageData* stage = data.GetCurrentStageData())
        return VornText(gm, V::GD_TYPE_StageShow, stage->mIndex_, Num(V::GD_ID_StageShow_LoopMap_String));
    return {};
}

engine::Routine UnloadUnused() {
    if (const auto op = engine::Resources::UnloadUnusedAssets()) co_await op;
}

}  // namespace

// A container, once present, is the sole source: if it returns null, nothing is tried from the
// packaged resources. packagedFallback counts just for runs without a container, where the key is
// not used.
engine::Object* GameManager::LoadLoopMapAsset(const std::string& key, const std::string& path, bool packagedFallback) {
    if (bundleContainer) return bundleContainer->LoadMapBundle(key, path);
    if (!packagedFallback) return nullptr;
    return engine::Resources::Load(path).get();
}

// Settles path and key by game mode, loads the asset and hands it to the map. The key matters to
// the bundle route alone; the modes that do not set it load under "0".
void GameManager::InitLoopMapSystem() {
    ILoopMapSystem* map = LoopMapOf(*this);
    if (!map) return;
    std::string path;
    std::string key = "0";
    switch (mGameModeType_) {
        case GameModeType::eFirstPlayMode:
            path = VornText(*this, V::GD_TYPE_Rookie, mCurrentStageIndex_, Num(V::GD_ID_Rookie_LoopMap_String));
            break;
        case GameModeType::eEndlessMode:
            path = GetEndlessMapPath(mEndlessMapIndex_);
            key = std::to_string(mEndlessMapIndex_);
            // RefreshLoopMapSystem unloads the bundle under this number. With index 4 the map is
            // loaded as "4" here and released as "4" at the next change, when mEndlessMapIndex_
            // may already have moved on.
            mLastEndlessMapIndexInBundle_ = mEndlessMapIndex_;
            break;
        case GameModeType::eHonorRoadMode: {
            // The level's row of the show table; the level index itself stays as the player chose it.
            const int rows = mEditorDataVorn_ ? mEditorDataVorn_->GetGameDataCount(Num(V::GD_TYPE_HRShow)) : 0;
            // Levels beyond the table wrap round: with 12 rows, level 14 reads row 2. With no rows
            // the index is used unchanged, which avoids a modulo by zero.
            const int row = rows > 0 ? mCurrentHonorRoadStageIndex_ % rows : mCurrentHonorRoadStageIndex_;
            path = VornText(*this, V::GD_TYPE_HRShow, row, Num(V::GD_ID_HRShow_LoopMap_String));
            key = std::to_string(row);
            break;
        }
        default:
            path = ActivityOrStageLoopMap(*this, *mRunningData_);
            break;
    }
    if (path.empty()) return;
    engine::Object* asset = LoadLoopMapAsset(key, path, true);
    if (asset && map->SetLoopMapDataAsset(asset)) map->Refresh(nullptr);
}

// Takes the same asset route as InitLoopMapSystem but rebuilds from the transform of the object
// registered as "InitLoopMapSystem"; without that object no Refresh runs, yet the map is still
// switched on. The switch undoes an earlier HideLoopMapSystem.
void GameManager::InitLoopMapSystemInActivityMode() {
    ILoopMapSystem* map = LoopMapOf(*this);
    if (!map) return;
    const std::string path = ActivityOrStageLoopMap(*this, *mRunningData_);
    if (path.empty()) return;
    engine::Object* asset = LoadLoopMapAsset("0", path, true);
    if (!asset || !map->SetLoopMapDataAsset(asset)) return;
    if (engine::GameObject* start = GetRegisterGameObject("InitLoopMapSystem")) map->Refresh(start->transform());
    if (engine::GameObject* go = GetRegisterGameObject("LoopMapSystem")) go->SetActive(true);
}

void GameManager::HideLoopMapSystem() {
    if (engine::GameObject* go = GetRegisterGameObject("LoopMapSystem")) go->SetActive(false);
}

// Needs mEndlessMapIndex_ to name the new map already, since it becomes the bundle key. Going from
// map 2 to map 5, it unloads "2", loads "5" and stores 5 for the next change. An empty path
// returns before the unload, so the map in use keeps its bundle.
void GameManager::RefreshLoopMapSystem(const std::string& newMapAssetPath) {
    ILoopMapSystem* map = LoopMapOf(*this);
    if (!map || newMapAssetPath.empty()) return;
    // The old map's bundle goes first, so two maps are never held at once.
    if (bundleContainer && mLastEndlessMapIndexInBundle_ != -1)
        bundleContainer->UnLoadMapBundle(std::to_string(mLastEndlessMapIndexInBundle_));
    // Without a container the packaged map is loaded, as the run's first map is: the background must change.
    engine::Object* asset = LoadLoopMapAsset(std::to_string(mEndlessMapIndex_), newMapAssetPath, true);
    // Stored before the null check, so the next change unloads under the key last asked for,
    // whether or not the load gave an asset.
    mLastEndlessMapIndexInBundle_ = mEndlessMapIndex_;
    if (!asset) return;
    if (engine::GameObject* go = GetRegisterGameObject("LoopMapSystem")) go->SetActive(true);
    if (map->SetLoopMapDataAsset(asset)) map->Refresh(nullptr);
}

// Endless mode swaps the looping background; a multi-clip stage places the clip at
// mMulitClipIndex_; any other stage places its one running prefab.
engine::Routine GameManager::InitAndShowNextScrollMapCoroutine() {
    // Shared by the endless and the stage branch; the latter calls it after the stage check, so a
    // run without a stage record keeps its drop info and music untouched. The pool sweep is
    // started, not awaited, and may go on after this returns.
    const auto freshen = [this] {
        mRunningData_->ResetDropInfo(false);
        if (PoolManager* pools = PoolManager::GetInstance()) pools->StartCoroutine(pools->ClearUnused(true));
        PlayBGMInBattleScene(false);
    };
    if (mGameModeType_ == GameModeType::eEndlessMode) {
        freshen();
        // One map (or none) in the list: "" and the background stays.
        const std::string path = GetRandEndlessMapPath();
        if (!path.empty()) RefreshLoopMapSystem(path);
        co_await UnloadUnused();
        co_return;
    }
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) co_return;
    freshen();
    // InitNextScrollMapClip tests this flag before it adds a clip, so it has to follow the new
    // stage.
    mIsInMulitClipStage_ = stage->mIsMulitClipStage_;
    if (mIsInMulitClipStage_) {
        const auto& paths = stage->mMulitClipPrefabPathArray_;
        const std::string path = mMulitClipIndex_ >= 0 && mMulitClipIndex_ < static_cast<int>(paths.size())
                                     ? paths[static_cast<std::size_t>(mMulitClipIndex_)]
                                     : std::string();
        if (path.empty()) co_return;
        // Replaced only on success: InitNextScrollMapClip lines the next clip up with the end of
        // this object.
        if (engine::GameObject* clip = PlaceStageClip(path)) mCurrentMulitClipObject_ = clip;
        co_return;
    }
    const std::string path = stage->mStageRunningPrefabPath_;
    if (path.empty() || !PlaceStageClip(path)) co_return;
    co_await engine::NextFrame();
    co_await UnloadUnused();
}

// Leaves the plane without control and the state at ePlayingNotControl; RunReloadTimeline gives
// both back, so it has to follow.
engine::Routine GameManager::FlyPlaneToMapChange() {
    IPlayer* player = mPlayer_.get();
    if (player) player->SetPlayerCanControl(false);
    SetmGameState_(GameState::ePlayingNotControl);
    if (engine::GameObject* plane = GameObjectOf(player)) {
        // The tween's end callback runs later, when the plane may be destroyed, so it tests this
        // Ref instead of using a raw pointer.
        const engine::Ref<engine::Transform> t(plane->transform());
        engine::TransformTweens::Move(t.get(), kMapChangePlace, kFlyToMiddleSeconds).OnComplete([t] {
            if (engine::Transform* tt = t.get()) tt->SetRotation(engine::Quaternion::identity());
        });
        player->SetDestPos(kMapChangePlace);
    }
    co_await engine::WaitForSeconds(kFlyToMiddleSeconds);
}

// Ends with control returned and the state at ePlaying even when the timeline fails to load.
// linkHandOver adds the resets for a linked stage taking over: clip index, combo and score
// display.
engine::Routine GameManager::RunReloadTimeline(bool linkHandOver) {
    const std::shared_ptr<engine::ResourceRequest> request =
        engine::Resources::LoadAsync<engine::GameObject>(kReloadTimeline);
    if (request) co_await request;
    // Set before the timeline exists, so a next-map step made while it plays starts the linked
    // stage at its first clip.
    if (linkHandOver) mMulitClipIndex_ = 0;
    engine::GameObject* prefab = request ? request->GetAsset<engine::GameObject>() : nullptr;
    const engine::Ref<engine::GameObject> timeline(prefab ? engine::Object::Instantiate(prefab) : nullptr);
    if (linkHandOver) {
        SetLevelCombo(0);
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshScore);
    }
    if (!timeline) {
        engine::Log::Warning(std::string("reload timeline: nothing loads at ") + kReloadTimeline + ", the map stays");
    } else {
        const engine::Ref<ITimelineDirector> director(timeline->GetComponentInChildren<ITimelineDirector>(true));
        // A director that never stops (looping, held, or none at all) must not hold the battle for ever.
        const double limit = director ? director->GetDuration() + 1.0 : kNoDirectorSeconds;
        // Real time keeps the limit running at time scale 0. A director of 4 s is given up to 5 s;
        // without one the wait is 10 s.
        const double until = engine::Time::realtimeSinceStartup() + limit;
        // If the director is destroyed during the wait, its Ref turns false and time alone ends
        // it.
        const engine::WaitUntil stopped([director, until] {
            return (director && !director->IsPlaying()) || engine::Time::realtimeSinceStartup() >= until;
        });
        co_await stopped;
        if (!director || director->IsPlaying())
            engine::Log::Warning(fmt::format("reload timeline: {} did not stop, going on after {} s of real time",
                                             director ? "its director" : "no director", limit));
        engine::Object::Destroy(timeline.get());
    }
    if (IPlayer* player = mPlayer_.get()) {
        player->SetEmitterPause(false);
        if (engine::GameObject* plane = GameObjectOf(player))
            plane->transform()->SetRotation(engine::Quaternion::identity());
        player->SetPlayerCanControl(true);
    }
    SetmGameState_(GameState::ePlaying);
}

void GameManager::LinkToNextScrollMap(float delayTime) {
    StartCoroutine(LinkToNextScrollMapCoroutine(delayTime));
}

void GameManager::EndTheScrollMapMode(float delayTime) {
    StartCoroutine(EndTheScrollMapModeCoroutine(delayTime));
}

// The emitters are paused before the flight and stay so until RunReloadTimeline lifts the pause
// near its end; flight and reload are awaited, so they run strictly one after the other.
engine::Routine GameManager::LinkToNextScrollMapCoroutine(float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kHideBossScore);
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    co_await engine::NextFrame();
    co_await FlyPlaneToMapChange();
    co_await RunReloadTimeline(true);
}

engine::Routine GameManager::EndTheScrollMapModeCoroutine(float delayTime) {
    return EndRunToGameOver(delayTime, GameState::ePlayingNotControl);
}

engine::Routine GameManager::EndRunToGameOver(float delayTime, GameState state) {
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    co_await engine::WaitForSeconds(delayTime);
    // Fetched again because the player may be gone after the wait.
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(false);
    SetmGameState_(state);
    co_await WaitPlayerGoOut();
    CreatePopUp(WindowNames::kUI_GameOver);
}

// One preset is drawn for the whole background, so its materials move to the same look together.
void GameManager::ChangeSceneBackgroundMaterialShaderValue() {
    struct Preset {
        int temperature, tint, hue;
        float saturation, contrast;
    };
    static constexpr Preset kPresets[kColourPresets] = {
        {5922, -150, 30, 1.3f, 0.95f}, {4722, -63, 30, 1.4f, 1.02f}, {5000, 0, 0, 1.0f, 1.0f}};
    const Preset& p = kPresets[engine::Random::Range(0, kColourPresets)];
    for (const auto& [material, count] : mSceneBackgroundUseMaterialSaver_) {
        // The getters and setters run on after this function returns, so they hold their own copy
        // of the Ref and test it; a destroyed material then reads 0 and ignores writes.
        const engine::Ref<engine::Material> m = material;
        if (!m) continue;
        engine::Sequence seq = engine::Tweens::Sequence();
        const auto property = [&seq, m](const char* name, float end, bool whole) {
            const std::string key = name;
            // Whole properties go through the integer calls, and each write cuts the fraction:
            // 5321.7 is written as 5321.
            const auto get = [m, key, whole] {
                if (!m) return 0.0f;
                return whole ? static_cast<float>(m->GetInt(key)) : m->GetFloat(key);
            };
            const auto set = [m, key, whole](float v) {
                if (!m) return;
                if (whole)
                    m->SetInt(key, static_cast<int>(v));
                else
                    m->SetFloat(key, v);
            };
            // Inserted at 0, the five tweens run side by side and end after 3 s; appended one
            // after another, they would take 15.
            seq.Insert(0, engine::Tweens::To(get, set, end, kColourSeconds));
        };
        property("_Temperature", static_cast<float>(p.temperature), true);
        property("_Tint", static_cast<float>(p.tint), true);
        property("_Hue", static_cast<float>(p.hue), true);
        property("_Saturation", p.saturation, false);
        property("_Contrast", p.contrast, false);
    }
}

}  // namespace game
