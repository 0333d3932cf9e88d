/*
 * Builds chains of map clips from an asset and scrolls them each frame, moving a clip that has
 * sunk to the check line back on top of its chain. SetLoopMapDataAsset only stores the asset;
 * Refresh has to follow to tear down the old clips and build the new ones. Update then steps each
 * chain through Scroll and lays it out afresh with ResetAllClipPos when Scroll reports that the
 * whole chain has passed. The order of a chain's list is its order in space, read as a ring, and
 * the placing code relies on that.
 */
#include "battle/scenery/LoopMapSystem.h"

#include "battle/scenery/LoopMapClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

const LoopMapClip* ClipOf(const engine::GameObject& go) {
    return go.GetComponent<LoopMapClip>();
}

}  // namespace

// Puts the clip's lower joint, not its origin, on the start point: with start y 0 and a start
// offset of -5 the clip sits at y 5. Without a LoopMapClip the origin is used.
void LoopMapSystem::PlaceFirst(engine::GameObject& clip, const engine::Vector3& start) {
    const LoopMapClip* c = ClipOf(clip);
    clip.transform()->SetPosition(start - (c ? c->mClipStartPosition_ : engine::Vector3{}));
}

// Makes the clip's lower joint meet the upper joint of the previous one. A previous clip at y 10
// with end offset 5 and a new start offset of -5 give 10 + 5 + 5 = 20.
void LoopMapSystem::PlaceAfter(engine::GameObject& clip, const engine::GameObject& previous) {
    const LoopMapClip* c = ClipOf(clip);
    const LoopMapClip* p = ClipOf(previous);
    clip.transform()->SetPosition(previous.transform()->position() + (p ? p->mClipEndPosition_ : engine::Vector3{}) -
                                  (c ? c->mClipStartPosition_ : engine::Vector3{}));
}

void LoopMapSystem::Awake() {
    // Clips left over from editing go; the map is built from its asset.
    if (!engine::Application::isPlaying()) return;
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(transform()->GetChild(i)->gameObject());
}

bool LoopMapSystem::SetLoopMapDataAsset(engine::Object* asset) {
    auto* map = dynamic_cast<LoopMapDataAsset*>(asset);
    if (!map) {
        engine::Log::Warning("LoopMapSystem: " + std::string(asset ? asset->name() : "nothing") +
                             " is not a loop-map asset; the map stays as it was");
        return false;
    }
    mLoopMapDataAsset_ = map;
    return true;
}

void LoopMapSystem::DestroyChain(std::vector<engine::Ref<engine::GameObject>>& chain) {
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (engine::GameObject* go = it->get()) engine::Object::Destroy(go);
    chain.clear();
}

void LoopMapSystem::BuildChain(const std::vector<engine::Ref<engine::GameObject>>& templates,
                               const engine::Vector3& start, std::vector<engine::Ref<engine::GameObject>>& out) {
    const std::string assetName = mLoopMapDataAsset_ ? mLoopMapDataAsset_->name() : std::string();
    engine::GameObject* previous = nullptr;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        engine::GameObject* prefab = templates[i].get();
        if (!prefab) {
            engine::Log::Warning("LoopMapDataAsset " + assetName + ": clip " + std::to_string(i) +
                                 " of mLoopMapClipData_ is missing; the chain goes on without it");
            continue;
        }
        if (!prefab->GetComponent<LoopMapClip>())
            engine::Log::Warning("LoopMapDataAsset " + assetName + ": clip " + std::to_string(i) + " (" +
                                 prefab->name() + ") of mLoopMapClipData_ has no LoopMapClip; it joins at its origin");
        engine::GameObject* clip = engine::Object::Instantiate(prefab, transform());
        if (previous)
            PlaceAfter(*clip, *previous);
        else
            PlaceFirst(*clip, start);
        out.emplace_back(clip);
        // Moves on only past clips that were built, so for A, a missing entry and C, C joins
        // directly onto A.
        previous = clip;
    }
}

// Rebuilds everything from the stored asset, or tears it all down when there is none. A given
// transform overrides the asset's start position.
void LoopMapSystem::Refresh(engine::Transform* startTrans) {
    auto clearLayers = [this] {
        if (!mMulitLayerSet_) return;
        for (MulitLayer& layer : *mMulitLayerSet_) DestroyChain(layer.mMapClipObjects_);
        mMulitLayerSet_->clear();
    };
    const LoopMapDataAsset* asset = mLoopMapDataAsset_.get();
    if (!asset) {
        clearLayers();
        DestroyChain(mMapClipObjects_);
        if (engine::Transform* slot = mLoopMapSlot_.get()) engine::Object::Destroy(slot->gameObject());
        mLoopMapSlot_ = nullptr;
        return;
    }
    // The settings are copied, so InsertMapClip can zero the speed without touching the asset, and
    // the next Refresh brings it back.
    mCheckAxis_ = asset->mDefaultCheckAxis_;
    mStartWorldPosition_ = startTrans ? startTrans->position() : asset->mDefaultStartPosition_;
    mSpeed_ = asset->mDefaultSpeed_;
    mCheckWorldPosition_ = asset->mDefaultCheckWorldPosition_;
    DestroyChain(mMapClipObjects_);
    if (asset->mLoopMapClipData_.empty() && !asset->mUseMulitLayer_)
        engine::Log::Warning("LoopMapDataAsset " + asset->name() + ": mLoopMapClipData_ holds no clip");
    BuildChain(asset->mLoopMapClipData_, mStartWorldPosition_, mMapClipObjects_);
    // A rebuild replaces the layers: the ones of the previous map would scroll on under the new ones.
    if (!mMulitLayerSet_) mMulitLayerSet_ = std::make_unique<std::vector<MulitLayer>>();
    clearLayers();
    for (const MulitLayerMapData& data : asset->mMulitLayerMapDatasSet_) {
        MulitLayer layer;
        layer.mCheckAxis_ = data.mDefaultCheckAxis_;
        layer.mStartWorldPosition_ = data.mDefaultStartPosition_;
        layer.mSpeed_ = data.mDefaultSpeed_;
        layer.mCheckWorldPosition_ = data.mDefaultCheckWorldPosition_;
        BuildChain(data.mLoopMapClipData_, mStartWorldPosition_, layer.mMapClipObjects_);
        mMulitLayerSet_->push_back(std::move(layer));
    }
    if (engine::Transform* slot = mLoopMapSlot_.get()) engine::Object::Destroy(slot->gameObject());
    // The slot starts again at the local origin and from there gathers the main chain's scroll
    // steps in Update.
    engine::GameObject* slot = engine::GameObject::Create("LoopMapSlot", transform());
    slot->transform()->SetLocalPosition({});
    mLoopMapSlot_ = slot->transform();
}

void LoopMapSystem::AllClear() {
    mLoopMapDataAsset_ = nullptr;
    // With the asset gone, Refresh takes its teardown path and destroys clips, layers and slot.
    Refresh(nullptr);
    mMapClipObjects_.clear();
    if (mMulitLayerSet_) mMulitLayerSet_->clear();
}

// A null list stands for the main chain. Destroyed clips are passed over, so the clips around them
// close up.
void LoopMapSystem::ResetAllClipPos(std::vector<engine::Ref<engine::GameObject>>* list) {
    std::vector<engine::Ref<engine::GameObject>>& chain = list ? *list : mMapClipObjects_;
    engine::GameObject* previous = nullptr;
    for (const auto& ref : chain) {
        engine::GameObject* clip = ref.get();
        if (!clip) continue;
        if (previous)
            PlaceAfter(*clip, *previous);
        else
            PlaceFirst(*clip, mStartWorldPosition_);
        previous = clip;
    }
}

bool LoopMapSystem::Scroll(std::vector<engine::Ref<engine::GameObject>>& chain, const engine::Vector3& step,
                           float line) {
    // Any other axis or an upward speed still moves the clips but recycles none.
    const bool recycles = mCheckAxis_ == CheckAxis::Y && mSpeed_.y < 0;
    const std::size_t n = chain.size();
    std::size_t passed = 0;
    std::size_t live = 0;
    // The value n stands for no clip having passed, as it is not a valid index.
    std::size_t lastPassed = n;
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* clip = chain[i].get();
        if (!clip) continue;
        ++live;
        engine::Transform* t = clip->transform();
        t->SetPosition(t->position() + step);
        if (recycles && t->position().y <= line) {
            ++passed;
            lastPassed = i;
        }
    }
    if (lastPassed == n) return false;
    // Only the last passed clip in list order moves this frame; the list keeps its order, so the chain stays a
    // ring and the lowest clip goes above the highest.
    engine::GameObject* clip = chain[lastPassed].get();
    // The clip before the first is the last one. With A, B and C at 0, 10 and 20 and joints 10
    // apart, A passes and goes after C to 30; later B goes after A to 40.
    engine::GameObject* before = chain[lastPassed == 0 ? n - 1 : lastPassed - 1].get();
    if (LoopMapClip* c = clip->GetComponent<LoopMapClip>()) c->RefreshRandomObjects();
    // A list of one clip names itself as its predecessor and is not placed here; the result below
    // is then true and sends it back to the start.
    if (before && before != clip) PlaceAfter(*clip, *before);
    // True when every live clip has passed, as after a very long frame, when no clip is left above
    // the line to join onto.
    return passed == live;
}

void LoopMapSystem::Update() {
    const LoopMapDataAsset* asset = mLoopMapDataAsset_.get();
    if (!asset || (asset->mUseMulitLayer_ && !mMulitLayerSet_)) return;
    // Speeds are per 1/60 s: a frame of 0.02 s at rate 1 gives k = 1.2, so a speed of -0.02 moves
    // the map by -0.024.
    const float k = engine::Time::deltaTime() * 60 * mSpeedChangeRate_;
    if (engine::Transform* slot = mLoopMapSlot_.get()) slot->SetLocalPosition(slot->localPosition() + mSpeed_ * k);
    if (Scroll(mMapClipObjects_, mSpeed_ * k, mCheckWorldPosition_)) ResetAllClipPos(&mMapClipObjects_);
    if (!mMulitLayerSet_) return;
    for (MulitLayer& layer : *mMulitLayerSet_)
        if (Scroll(layer.mMapClipObjects_, layer.mSpeed_ * k, layer.mCheckWorldPosition_))
            ResetAllClipPos(&layer.mMapClipObjects_);
}

void LoopMapSystem::InsertMapClip(engine::GameObject* go, const engine::Vector3& pos, float t, engine::Ease e) {
    if (!go || !go->GetComponent<LoopMapClip>()) return;
    engine::GameObject* highest = nullptr;
    std::size_t at = 0;
    // The starting height is a floor: a clip at or below it is not found.
    float best = -100000;
    for (std::size_t i = 0; i < mMapClipObjects_.size(); ++i) {
        engine::GameObject* c = mMapClipObjects_[i].get();
        if (c && c->transform()->position().y > best) {
            best = c->transform()->position().y;
            highest = c;
            at = i;
        }
    }
    if (!highest) {
        engine::Log::Warning("LoopMapSystem: InsertMapClip needs a chain to join; " + go->name() + " is not added");
        return;
    }
    const engine::GameObject* first = mMapClipObjects_.front().get();
    engine::Transform* parent = first ? first->transform()->parent() : transform();
    engine::GameObject* clip = engine::Object::Instantiate(go, parent);
    PlaceAfter(*clip, *highest);
    // Going in right behind the highest clip keeps list order equal to height order, so the clip
    // that followed it in the ring will be recycled on top of the new one.
    mMapClipObjects_.insert(mMapClipObjects_.begin() + static_cast<std::ptrdiff_t>(at + 1), engine::Ref(clip));
    // Stops the main chain's scrolling and recycling, which would otherwise work against the
    // glide.
    mSpeed_ = {};
    // The target must be computed after PlaceAfter. With this transform at the origin, the clip at
    // y 30 and pos y 2, it is -28, which brings the clip to 2.
    engine::TransformTweens::Move(transform(), pos - clip->transform()->position(), t).SetEase(e);
}

// Only the asset and the speed rate are loaded; the other settings are filled in by Refresh.
void LoopMapSystem::Reflect(engine::TypeBuilder<LoopMapSystem>& t) {
    t.Field("mLoopMapDataAsset_", &LoopMapSystem::mLoopMapDataAsset_);
    t.Field("mSpeedChangeRate_", &LoopMapSystem::mSpeedChangeRate_);
}

ENGINE_REGISTER_TYPE(LoopMapSystem)

}  // namespace game
