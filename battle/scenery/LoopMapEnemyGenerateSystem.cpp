/*
 * Keeps the list of enemy placeholders, groups them by their generation asset and runs one
 * generator per group each frame. Placeholders enter through Add, which only marks the list dirty;
 * the next Update rebuilds the groups and generators before running them. A generator measures the
 * screen lines once, starts watching a clip when it enters the band, draws the placeholders to
 * fill, and then follows them across the view until none keeps the clip watched. Current hands out
 * one shared instance, cached in a static that OnDestroy and the reset hook clear.
 */
#include "battle/scenery/LoopMapEnemyGenerateSystem.h"

#include "battle/BattleServices.h"
#include "battle/scenery/EnemyPlaceHolder.h"
#include "battle/scenery/LoopMapClip.h"
#include "battle/scenery/LoopMapEnemyGenerateAsset.h"
#include "battle/scenery/WeightRandom.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

namespace {

constexpr const char* kObjectName = "LoopMapEnemyGenerateSystem";

engine::Ref<LoopMapEnemyGenerateSystem>& CurrentRef() {
    static engine::Ref<LoopMapEnemyGenerateSystem> current;
    return current;
}

// Where the camera's ray through a viewport point meets the plane z = `z`; none when it does not.
std::optional<engine::Vector3> OnPlane(const engine::Camera& camera, float vx, float vy, float z) {
    engine::Vector3 origin, direction;
    camera.ScreenPointToRay(camera.ViewportToScreenPoint({vx, vy, 0}), origin, direction);
    // A ray almost parallel to the plane has no usable crossing, and dividing by its z would blow
    // up.
    if (std::fabs(direction.z) < 1e-6f) return std::nullopt;
    const float t = (z - origin.z) / direction.z;
    // A negative distance means the plane lies behind the ray's origin.
    if (t < 0) return std::nullopt;
    return origin + direction * t;
}

}  // namespace

// ---- the system ----

LoopMapEnemyGenerateSystem* LoopMapEnemyGenerateSystem::Current() {
    engine::Ref<LoopMapEnemyGenerateSystem>& current = CurrentRef();
    // The scene search runs only when the cached reference is empty or its object is gone.
    if (LoopMapEnemyGenerateSystem* live = current.get()) return live;
    engine::GameObject* go = engine::GameObject::Find(kObjectName);
    LoopMapEnemyGenerateSystem* system = go ? go->GetComponent<LoopMapEnemyGenerateSystem>() : nullptr;
    if (!system) {
        // An object of that name without the component is reused, so no second one is made beside
        // it.
        if (!go) go = engine::GameObject::Create(kObjectName);
        system = go->AddComponent<LoopMapEnemyGenerateSystem>();
    }
    current = system;
    return system;
}

void LoopMapEnemyGenerateSystem::Internal_Reset() {
    CurrentRef() = nullptr;
}

void LoopMapEnemyGenerateSystem::OnDestroy() {
    // Another instance may hold the cache by now, so it is cleared only when it still points here.
    if (CurrentRef().get() == this) CurrentRef() = nullptr;
}

bool LoopMapEnemyGenerateSystem::Add(EnemyPlaceHolder* holder) {
    if (!holder) return false;
    const engine::Ref<EnemyPlaceHolder> ref(holder);
    if (std::find(mPlaceHolderList.begin(), mPlaceHolderList.end(), ref) != mPlaceHolderList.end()) return false;
    mPlaceHolderList.push_back(ref);
    // The rebuild waits for Update, so many placeholders registering in one frame cost a single
    // rebuild.
    mIsPlaceHolderListDirty = true;
    return true;
}

void LoopMapEnemyGenerateSystem::Remove(EnemyPlaceHolder* holder) {
    std::erase(mPlaceHolderList, engine::Ref<EnemyPlaceHolder>(holder));
    // While other placeholders remain, the generators run on with the lists they were built from;
    // they are dropped here only when the last placeholder goes.
    if (!mPlaceHolderList.empty()) return;
    mRunningGenerators.clear();
    mGroupDict.clear();
}

void LoopMapEnemyGenerateSystem::DestroyAllActiveEnemies() {
    for (const auto& g : mRunningGenerators) g->DestroyActiveEnemies();
}

// Starts over: the old generators go with their watch lists and view states, and the new ones
// measure the camera lines again. Placeholders that are gone or have no asset join no group.
void LoopMapEnemyGenerateSystem::ReloadGenerateData() {
    mGroupDict.clear();
    mRunningGenerators.clear();
    // Groups in the order their first placeholder registered.
    std::vector<std::pair<int, LoopMapEnemyGenerateAsset*>> order;
    for (const auto& ref : mPlaceHolderList) {
        EnemyPlaceHolder* holder = ref.get();
        LoopMapEnemyGenerateAsset* asset = holder ? holder->mLoopMapEnemyGenerateAsset.get() : nullptr;
        if (!asset) continue;
        auto& group = mGroupDict[asset->GetInstanceID()];
        // An empty group means this is the asset's first placeholder. The order is kept apart
        // because mGroupDict sorts by instance id.
        if (group.empty()) order.emplace_back(asset->GetInstanceID(), asset);
        group.push_back(ref);
    }
    for (const auto& [id, asset] : order)
        mRunningGenerators.push_back(std::make_unique<RunningGenerator>(asset, mGroupDict[id]));
}

void LoopMapEnemyGenerateSystem::Update() {
    if (mIsPlaceHolderListDirty) {
        ReloadGenerateData();
        mIsPlaceHolderListDirty = false;
    }
    for (const auto& g : mRunningGenerators) g->Update();
}

// ---- one generator ----

LoopMapEnemyGenerateSystem::RunningGenerator::RunningGenerator(LoopMapEnemyGenerateAsset* asset,
                                                               std::vector<engine::Ref<EnemyPlaceHolder>> holders)
    : mGenerateAsset(asset), mAllHolders(std::move(holders)) {
    Init();
}

// Sorts the placeholders by clip and turns the camera's edges into world heights and widths that
// later checks compare with. The lines are not measured again, so they hold for a camera that
// stays put.
void LoopMapEnemyGenerateSystem::RunningGenerator::Init() {
    if (mIsInit) return;
    mIsInit = true;
    const engine::Camera* camera = engine::Camera::main();
    const LoopMapClip* reference = nullptr;
    for (const auto& ref : mAllHolders) {
        const EnemyPlaceHolder* holder = ref.get();
        const LoopMapClip* clip = holder ? holder->mMapClip.get() : nullptr;
        if (!clip) continue;
        mMapClipDict[clip->GetInstanceID()].push_back(ref);
        // The last clip found sets the depth for all lines, which assumes the clips share one z.
        reference = clip;
    }
    // With no camera or no clip, mRecorders stays empty and Update finds nothing to watch.
    if (!camera || !reference) return;
    const engine::Vector3 at = reference->transform()->position();
    mClipXZ = {at.x, 0, at.z};
    // The band reaches past the screen: 0.05 of its height below the bottom and 0.1 above the top,
    // so a clip is filled before it can be seen.
    const auto clipBottom = OnPlane(*camera, 0, -mBottomThreshold, at.z);
    const auto clipTop = OnPlane(*camera, 0, 1 + mTopThreshold, at.z);
    const auto holderBottom = OnPlane(*camera, 0, -mHolderThreshold, at.z);
    const auto holderTop = OnPlane(*camera, 0, 1 + mTopThreshold, at.z);
    const auto holderLeft = OnPlane(*camera, -mHolderThreshold, 0, at.z);
    const auto holderRight = OnPlane(*camera, 1 + mHolderThreshold, 0, at.z);
    if (clipBottom) mClipBottom = clipBottom->y;
    if (clipTop) mClipTop = clipTop->y;
    // One missing line leaves the clip without records, and Check then drops such a clip at once.
    const bool recordable = holderBottom && holderTop && holderLeft && holderRight;
    for (auto& [clipId, holders] : mMapClipDict) {
        ClipRecords& entry = mRecorders[clipId];
        if (!holders.empty() && holders.front()) entry.clip = holders.front()->mMapClip;
        std::vector<engine::Ref<EnemyPlaceHolder>> sorted = holders;
        // Heights within a thousandth compare equal.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            if (!a || !b) return false;
            return static_cast<int>((a->transform()->position().y - b->transform()->position().y) * 1000) < 0;
        });
        if (!recordable) continue;
        // Records run from the lowest placeholder to the highest; the indices drawn in Generate
        // refer to this order.
        for (const auto& h : sorted)
            if (h) entry.records.push_back({holderTop->y, holderBottom->y, h, holderLeft->x, holderRight->x});
    }
}

LoopMapEnemyGenerateSystem::RunningGenerator::ClipStatus
LoopMapEnemyGenerateSystem::RunningGenerator::CheckClipMapStatus(const LoopMapClip& clip) const {
    // Judges the clip by its joints, not its centre. With mClipBottom -5, a clip at y -12 whose
    // end offset is 6 has its upper joint at -6 and has passed. Touching a line already counts as
    // outside.
    const float y = clip.transform()->position().y;
    if (y + clip.mClipEndPosition_.y <= mClipBottom) return ClipStatus::kPassed;
    if (y + clip.mClipStartPosition_.y >= mClipTop) return ClipStatus::kNotArrived;
    return ClipStatus::kInBand;
}

LoopMapEnemyGenerateSystem::RunningGenerator::Vertical LoopMapEnemyGenerateSystem::RunningGenerator::VerticalOf(
    const Record& r, const EnemyPlaceHolder& holder) {
    // mCheckH works as a half height. With the top line at 5 and mCheckH 0.5, a placeholder at 5.2
    // is in view because its lower edge is at 4.7; at 5.5 it is still above.
    const float y = holder.Position().y;
    if (y + holder.mCheckH <= r.bottom) return Vertical::kBelow;
    if (y - holder.mCheckH >= r.top) return Vertical::kAbove;
    return Vertical::kInView;
}

bool LoopMapEnemyGenerateSystem::RunningGenerator::IsInsideHorizontally(const Record& r,
                                                                        const EnemyPlaceHolder& holder) {
    // The same test sideways, with mCheckW as the half width.
    const float x = holder.Position().x;
    return !(x + holder.mCheckW <= r.left || x - holder.mCheckW >= r.right);
}

bool LoopMapEnemyGenerateSystem::RunningGenerator::IsWatched(int clipId) const {
    return std::find(mCheckList.begin(), mCheckList.end(), clipId) != mCheckList.end();
}

void LoopMapEnemyGenerateSystem::RunningGenerator::Generate(ClipRecords& clip) {
    // Enemies of the previous pass are cleared first, even when the new count turns out to be 0.
    for (const Record& r : clip.records)
        if (EnemyPlaceHolder* h = r.holder.get()) h->DestroyCurrentEnemy(true);
    const GameManager* gm = mGm.get();
    const LoopMapEnemyGenerateAsset* asset = mGenerateAsset.get();
    const int n = asset ? asset->RandomCount(gm ? gm->mRunningStageProgress : -1) : 0;
    engine::Log::Debug("LoopMapEnemyGenerate: " + std::to_string(n) + " enemies for " +
                       (clip.clip ? clip.clip->gameObject()->name() : std::string("a clip")));
    if (n < 1) return;
    // The draws are indices into the records. A drawn placeholder that is gone or already in view
    // is not replaced by another, so fewer than n enemies may be made.
    for (const int i : WeightRandom::Random(static_cast<int>(clip.records.size()), n)) {
        const Record& r = clip.records[static_cast<std::size_t>(i)];
        EnemyPlaceHolder* h = r.holder.get();
        // Never one popping up in the middle of the screen.
        if (h && VerticalOf(r, *h) != Vertical::kInView) h->CreateRandomEnemy();
    }
}

void LoopMapEnemyGenerateSystem::RunningGenerator::Deactivate(EnemyPlaceHolder* holder) {
    std::erase(mActivedPlaceHolders, engine::Ref<EnemyPlaceHolder>(holder));
}

// Compares each placeholder's place with that of the last frame and acts on the change. The clip
// stays watched while a placeholder is still above the view or is being shown in it.
bool LoopMapEnemyGenerateSystem::RunningGenerator::Check(ClipRecords& clip, bool allowGenerate) {
    if (clip.records.empty()) return false;
    bool keep = false;
    for (const Record& r : clip.records) {
        EnemyPlaceHolder* h = r.holder.get();
        if (!h) continue;
        const Vertical v = VerticalOf(r, *h);
        const bool inView = v == Vertical::kInView;
        // A placeholder met for the first time gets false here, so it counts as having been out of
        // view.
        bool& status = mPreframePlaceHolderStatus[h->GetInstanceID()];
        const bool was = status;
        status = inView;
        // Still to arrive: it needs no call yet, but the clip must stay watched for it.
        if (v == Vertical::kAbove) {
            keep = true;
            continue;
        }
        // Entering shows the placeholder only while generation is allowed. Otherwise it is hidden
        // like one that leaves, and as its new status is already stored, a later frame does not
        // treat it as entering again.
        if (inView != was) {
            if (inView && allowGenerate) {
                if (h->BeCameVisibleOrInvisible(true)) {
                    const engine::Ref<EnemyPlaceHolder> ref(h);
                    // A placeholder can still be listed from before, and the list must hold it
                    // once.
                    if (std::find(mActivedPlaceHolders.begin(), mActivedPlaceHolders.end(), ref) ==
                        mActivedPlaceHolders.end())
                        mActivedPlaceHolders.push_back(ref);
                }
                h->SetEmitterStatus(IsInsideHorizontally(r, *h));
                keep = true;
            } else {
                Deactivate(h);
                h->BeCameVisibleOrInvisible(false);
            }
        } else if (inView) {
            // Sideways movement is followed every frame, as it can change while the vertical state
            // does not.
            h->SetEmitterStatus(IsInsideHorizontally(r, *h));
            keep = true;
        }
    }
    return keep;
}

// Runs in a fixed order: find clips that entered the band, check the watched ones, drop the
// finished ones, then react to the game state. A clip found in this frame is therefore checked in
// the same frame.
void LoopMapEnemyGenerateSystem::RunningGenerator::Update() {
    if (!mGm) mGm = LiveGameManager();
    const GameManager* gm = mGm.get();
    // Fast scrolling stops new clips from being taken up; those already watched are still checked
    // below.
    if (!gm || !gm->IsMapSrollFasting || TEST) {
        for (auto& [clipId, entry] : mRecorders) {
            const LoopMapClip* clip = entry.clip.get();
            if (!clip || IsWatched(clipId)) continue;
            const auto dropped = std::find(mDroppedInBand.begin(), mDroppedInBand.end(), clipId);
            // Once seen outside the band, a dropped clip is forgotten and may be filled again on
            // its next entry.
            if (CheckClipMapStatus(*clip) != ClipStatus::kInBand) {
                if (dropped != mDroppedInBand.end()) mDroppedInBand.erase(dropped);
                continue;
            }
            if (dropped != mDroppedInBand.end()) continue;
            mCheckList.push_back(clipId);
            Generate(entry);
        }
    }
    const bool allow = gm && gm->FightStatus == GameManager::PlayerFightStatus::eFighting;
    // Finished clips are gathered first because mCheckList cannot be changed while it is being
    // walked.
    mRemoveTemp.clear();
    for (const int clipId : mCheckList) {
        const auto it = mRecorders.find(clipId);
        // A clip destroyed under watch (a rebuilt map) is dropped without touching it.
        if (it == mRecorders.end() || !it->second.clip || !Check(it->second, allow)) mRemoveTemp.push_back(clipId);
    }
    for (const int clipId : mRemoveTemp) {
        if (const auto it = mRecorders.find(clipId); it != mRecorders.end()) {
            for (const Record& r : it->second.records)
                if (EnemyPlaceHolder* h = r.holder.get()) h->DestroyCurrentEnemy(true);
            // Its top still in the band, its placeholders all below: not re-rolled every frame until it leaves.
            if (const LoopMapClip* clip = it->second.clip.get();
                clip && CheckClipMapStatus(*clip) == ClipStatus::kInBand)
                mDroppedInBand.push_back(clipId);
        }
        std::erase(mCheckList, clipId);
    }
    // When the player loses control, the enemies of the listed placeholders go at once, while the
    // clips stay under watch.
    if (gm && gm->GetGameState() == GameManager::GameState::ePlayingNotControl) {
        for (const auto& ref : mActivedPlaceHolders)
            if (EnemyPlaceHolder* h = ref.get()) h->DestroyCurrentEnemy(false);
        mActivedPlaceHolders.clear();
    }
}

// Leaves mActivedPlaceHolders as it is; Check takes the entries out when their placeholders leave
// the view.
void LoopMapEnemyGenerateSystem::RunningGenerator::DestroyActiveEnemies() {
    for (const auto& ref : mActivedPlaceHolders)
        if (EnemyPlaceHolder* h = ref.get()) h->DestroyCurrentEnemy(false);
}

ENGINE_REGISTER_TYPE(LoopMapEnemyGenerateSystem)

}  // namespace game

ENGINE_RESET_HOOK(&game::LoopMapEnemyGenerateSystem::Internal_Reset)
