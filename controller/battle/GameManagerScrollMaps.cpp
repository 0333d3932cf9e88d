// Scrolling-map stages: the end of a stage and the hand-over to its linked one when a marked boss dies, the
// looping map a scrolling-map object shows inside its stage, and the map change a timeline asks for.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ILoopMapSystem.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/UI_Manager.h"

#include <exception>

namespace game {

namespace {

constexpr float kLinkFlyInSeconds = 2;
constexpr const char* kReloadTimeline = "ScenePrefab/CamRig/ScrollMap_Reload_Timeline";
// Second container: the looping map of an activity (table 47, column 7).
constexpr int kActivityTable = 47;
constexpr int kActivityLoopMapColumn = 7;

ILoopMapSystem* LoopMapOf(const GameManager& gm) {
    engine::GameObject* go = gm.GetRegisterGameObject("LoopMapSystem");
    return go ? go->GetComponent<ILoopMapSystem>() : nullptr;
}

engine::Routine UnloadUnused() {
    if (const auto op = engine::Resources::UnloadUnusedAssets()) co_await op;
}

}  // namespace

void GameManager::EndTheScrollMapMode(float delayTime) {
    StartCoroutine(EndTheScrollMapModeCoroutine(delayTime));
}

void GameManager::LinkToNextScrollMap(float delayTime) {
    StartCoroutine(LinkToNextScrollMapCoroutine(delayTime));
}

engine::Routine GameManager::EndTheScrollMapModeCoroutine(float delayTime) {
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    co_await engine::WaitForSeconds(delayTime);
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(false);
    SetmGameState_(GameState::ePlayingNotControl);
    co_await WaitPlayerGoOut();
    CreatePopUp("UI_GameOver");
}

engine::Routine GameManager::LinkToNextScrollMapCoroutine(float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", "HideBossScore");
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    co_await engine::NextFrame();
    if (engine::GameObject* plane = GameObjectOf(mPlayer_.get())) {
        engine::Transform* t = plane->transform();
        engine::Ref<engine::Transform> ref(t);
        engine::TransformTweens::Move(t, {0, 0.5f, 0}, kLinkFlyInSeconds).OnComplete([ref] {
            if (engine::Transform* tt = ref.get()) tt->SetRotation(engine::Quaternion::identity());
        });
    }
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(false);
    SetmGameState_(GameState::ePlayingNotControl);
    co_await engine::WaitForSeconds(kLinkFlyInSeconds);
    const std::shared_ptr<engine::ResourceRequest> request =
        engine::Resources::LoadAsync<engine::GameObject>(kReloadTimeline);
    if (request) co_await request;
    mMulitClipIndex_ = 0;
    engine::GameObject* prefab = request ? request->GetAsset<engine::GameObject>() : nullptr;
    engine::GameObject* timeline = prefab ? engine::Object::Instantiate(prefab) : nullptr;
    SetLevelCombo(0);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", "RefreshScore");
    if (timeline) {
        engine::Ref<ITimelineDirector> director(timeline->GetComponentInChildren<ITimelineDirector>(true));
        const auto over = [director] { return !director || !director->IsPlaying(); };
        co_await engine::WaitUntil(over);
        engine::Object::Destroy(timeline);
    } else {
        engine::Log::Warning(std::string("LinkToNextScrollMap: no timeline at ") + kReloadTimeline);
    }
    if (IPlayer* player = mPlayer_.get()) {
        player->SetEmitterPause(false);
        if (engine::GameObject* plane = GameObjectOf(player))
            plane->transform()->SetRotation(engine::Quaternion::identity());
        player->SetPlayerCanControl(true);
    }
    SetmGameState_(GameState::ePlaying);
}

void GameManager::InitLoopMapSystemInActivityMode() {
    ILoopMapSystem* map = LoopMapOf(*this);
    if (!map) return;
    std::string path;
    try {
        if (mGameModeType_ == GameModeType::eActivityMode) {
            path = std::string(mEditorDataVorn_ ? mEditorDataVorn_->GetGameDataString(
                                                      kActivityTable, mActivityModeType_, kActivityLoopMapColumn)
                                                : std::string_view());
        } else if (const StageData* stage = mRunningData_->GetCurrentStageData()) {
            path = GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_StageShow, stage->mIndex_,
                                                   VornGameDataId::GD_ID_StageShow_LoopMap_String);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("InitLoopMapSystemInActivityMode: ") + e.what());
        return;
    }
    if (path.empty()) return;
    // Map bundles come with asset delivery; until then the packaged map serves.
    engine::Object* asset = engine::Resources::Load(path).get();
    if (!asset || !map->SetLoopMapDataAsset(asset)) return;
    if (engine::GameObject* start = GetRegisterGameObject("InitLoopMapSystem")) map->Refresh(start->transform());
    if (engine::GameObject* go = GameObjectOf(map)) go->SetActive(true);
}

std::string GameManager::GetRandEndlessMapPath() {
    return mBattleHooks_->GetRandEndlessMapPath();
}

void GameManager::RefreshLoopMapSystem(const std::string& newMapAssetPath) {
    mBattleHooks_->RefreshLoopMapSystem(newMapAssetPath);
}

engine::Routine GameManager::InitAndShowNextScrollMapCoroutine() {
    auto freshen = [this] {
        mRunningData_->ResetDropInfo(false);
        if (PoolManager* pools = PoolManager::GetInstance()) pools->StartCoroutine(pools->ClearUnused(true));
        PlayBGMInBattleScene(false);
    };
    if (mGameModeType_ == GameModeType::eEndlessMode) {
        freshen();
        const std::string path = GetRandEndlessMapPath();
        if (path.empty()) co_return;
        mEndlessMapRandSet_.insert(mEndlessMapIndex_);
        RefreshLoopMapSystem(path);
        co_await UnloadUnused();
        co_return;
    }
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) co_return;
    freshen();
    mIsInMulitClipStage_ = stage->mIsMulitClipStage_;
    if (mIsInMulitClipStage_) {
        const auto& paths = stage->mMulitClipPrefabPathArray_;
        const std::string path = mMulitClipIndex_ >= 0 && mMulitClipIndex_ < static_cast<int>(paths.size())
                                     ? paths[static_cast<std::size_t>(mMulitClipIndex_)]
                                     : std::string();
        if (path.empty()) co_return;
        if (engine::GameObject* clip = PlaceStageClip(path)) mCurrentMulitClipObject_ = clip;
        co_return;
    }
    const std::string path = stage->mStageRunningPrefabPath_;
    if (path.empty() || !PlaceStageClip(path)) co_return;
    co_await engine::NextFrame();
    co_await UnloadUnused();
}

}  // namespace game
