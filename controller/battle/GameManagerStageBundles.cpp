// Stage bundles: which container serves the running stage, the clips of scrolling-map stages placed from it (or
// from the packaged game without one), the world-boss wave, and the one-off objects the battle spawns (temporary
// emitters, the warning animation).
#include "controller/GameManager.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/IBulletEmitterSpawner.h"
#include "controller/links/IScrollMapClip.h"
#include "framework/data/BulletGroupList.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

// A component of `go` or of one of its children that implements `T`.
template <class T>
T* InChildren(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// A stage's own template (a scrolling-map clip, the world boss): from the stage bundle when one is loaded, else
// the packaged resource of that path, as the packaged stages' waves and loop maps are.
engine::GameObject* StageTemplate(BundleContainer* bundle, const std::string& path) {
    if (path.empty()) return nullptr;
    if (bundle) return bundle->LoadActivityGameObject(path);
    return engine::Resources::Load<engine::GameObject>(path).get();
}

}  // namespace

void GameManager::SetBundleLink(std::unique_ptr<IAssetBundleLink> link) {
    mBundleLink_ = link ? std::move(link) : AssetBundleLinkSlot::Make();
}

void GameManager::SetBulletEmitterSpawner(std::unique_ptr<IBulletEmitterSpawner> spawner) {
    mBulletEmitterSpawner_ = spawner ? std::move(spawner) : BulletEmitterSpawnerSlot::Make();
}

void GameManager::UpdateBundle() {
    ReleaseBundle();
    IAssetBundleLink& bundles = *mBundleLink_;
    if (mGameModeType_ == GameModeType::eHonorRoadMode) {
        bundleContainer = bundles.GetHonorRoadContainer(0);
        return;
    }
    if (mGameModeType_ == GameModeType::eEndlessMode) {
        bundleContainer = bundles.GetEndlessStageContainer(0);
        return;
    }
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) return;
    if (stage->mGameModeType_ == GameModeType::eActivityMode) {
        switch (stage->mActivityType_) {
            case ActivityType::eBossRush:
                bundleContainer = bundles.GetBossRushStageContainer(0);
                break;
            case ActivityType::eExpedition:
                bundleContainer = bundles.GetExpeditionStageContainer(0);
                break;
            default:
                bundleContainer = bundles.GetActivityContainer(mActivityModeType_);
                break;
        }
        return;
    }
    // The first three stages are packaged with the game.
    if (stage->mIndex_ > 2) bundleContainer = bundles.GetStageContainer(stage->mIndex_);
}

void GameManager::ReleaseBundle() {
    if (bundleContainer) bundleContainer->UnInit();
    bundleContainer.reset();
}

engine::GameObject* GameManager::PlaceStageClip(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::GameObject* prefab = StageTemplate(bundleContainer.get(), path);
    if (!prefab) {
        engine::Log::Warning(std::string("PlaceStageClip: ") + (bundleContainer ? "the stage bundle" : "the game") +
                             " has no template " + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    if (go) go->transform()->SetPosition(engine::Vector3{0, 0, 0});
    return go;
}

void GameManager::InitNextScrollMapClip() {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!mIsInMulitClipStage_ || !stage) return;
    ++mMulitClipIndex_;
    const auto& paths = stage->mMulitClipPrefabPathArray_;
    if (mMulitClipIndex_ >= stage->mMulitClipCount_ || mMulitClipIndex_ >= static_cast<int>(paths.size())) return;
    engine::GameObject* next = PlaceStageClip(paths[mMulitClipIndex_]);
    if (!next) return;
    engine::GameObject* previous = mCurrentMulitClipObject_.get();
    auto* scroll = InChildren<IScrollMapObject>(previous);
    const auto* previousClip = InChildren<ILoopMapClip>(previous);
    if (scroll && previousClip) {
        engine::Vector3 at =
            dynamic_cast<engine::Component*>(scroll)->transform()->position() + previousClip->ClipEndPosition();
        if (const auto* nextClip = InChildren<ILoopMapClip>(next)) at = at + nextClip->ClipStartPosition();
        next->transform()->SetPosition(at);
    }
    mCurrentMulitClipObject_ = next;
}

void GameManager::CreateGameWaveInWorldBoss(int index) {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    const std::string path = stage ? stage->mStageRunningPrefabPath_ : std::string();
    engine::GameObject* prefab = StageTemplate(bundleContainer.get(), path);
    if (!prefab) {
        // Only the boss ends this battle: without it the run would wait for ever, so it ends as if every plane fell.
        engine::Log::Warning("CreateGameWaveInWorldBoss: no boss template \"" + path + "\"; the battle ends");
        WorldBossGameOver(0);
        return;
    }
    _CreateWaveControllerGameObject(prefab, index, path);
}

engine::GameObject* GameManager::CreateBulletEmitter(int index, engine::Behaviour* aaa, engine::Vector3 worldPos,
                                                     bool forceDestory) {
    const BulletGroupList* list = mRunningData_->mBulletGroupList_.get();
    if (index < 0 || !list || index >= static_cast<int>(list->assetPaths.size())) return nullptr;
    // "Assets/Resources/<path>.asset" is the packaged resource "<path>".
    constexpr std::string_view kPrefix = "Assets/Resources/";
    constexpr std::string_view kSuffix = ".asset";
    const std::string& entry = list->assetPaths[index];
    if (!entry.starts_with(kPrefix) || entry.size() < kPrefix.size() + kSuffix.size()) {
        engine::Log::Warning("CreateBulletEmitter: entry " + std::to_string(index) + " is not a packaged resource");
        return nullptr;
    }
    std::string path = entry.substr(kPrefix.size(), entry.size() - kPrefix.size() - kSuffix.size());
    std::replace(path.begin(), path.end(), '\\', '/');
    return mBulletEmitterSpawner_->Spawn(path, aaa, worldPos, forceDestory);
}

engine::Routine GameManager::LoadAsyncSkeloData() {
    co_await engine::WaitForSeconds(2);
    if (const auto prefab = engine::Resources::Load<engine::GameObject>("Skelo/InGame/yujing/Skelo_Warning"))
        engine::Object::Instantiate(prefab, engine::Vector3{0, 0, 0}, engine::Quaternion::identity());
}

}  // namespace game
