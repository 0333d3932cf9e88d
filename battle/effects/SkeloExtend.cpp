/*
 * Passes the completion event of a skeletal animation on to `OnSkeloComplete`, and builds a
 * play-once-and-pool helper on top of that. PlayOnceThenStore makes sure the effect carries a
 * hooked SkeloExtend, sets the callback and only then starts the animation, so the completion
 * finds its receiver in place.
 */
#include "battle/effects/SkeloExtend.h"

#include "battle/BattleServices.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/GameObject.h"

namespace game {

void SkeloExtend::Awake() {
    HookAnimation();
}

void SkeloExtend::HookAnimation() {
    auto* skelo = gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!skelo) return;
    if (!skelo->IsInitialized()) skelo->Initialize();
    engine::AnimationState* state = skelo->animationState();
    if (!state) return;
    // Replaced, never added twice.
    mComplete_ = state->Complete.Subscribe([this](engine::TrackEntry* entry) { AnimationState_Complete(entry); });
}

void SkeloExtend::AnimationState_Complete(engine::TrackEntry* /*trackEntry*/) {
    if (OnSkeloComplete) OnSkeloComplete();
}

void SkeloExtend::PlayOnceThenStore(engine::GameObject* effect) {
    if (!effect) return;
    auto* skelo = effect->GetComponent<engine::SkeletonAnimation>();
    if (skelo && !skelo->IsInitialized()) skelo->Initialize();
    engine::AnimationState* state = skelo ? skelo->animationState() : nullptr;
    const engine::SkeletonDataAsset* data = skelo ? skelo->skeletonDataAsset.get() : nullptr;
    // With nothing to play no completion would ever come, so the effect is stored here instead.
    if (!state || !data || data->animations.empty()) {
        BattleServices::StoreInPool(effect);
        return;
    }
    auto* extend = effect->GetComponent<SkeloExtend>();
    if (!extend) extend = effect->AddComponent<SkeloExtend>();
    // Covers a SkeloExtend that was already on the object; the subscription is one field that gets
    // overwritten, so a completion still raises the callback once.
    extend->HookAnimation();
    engine::Ref<engine::GameObject> ref(effect);
    // Replaces the callback an earlier use of the pooled object left behind.
    extend->OnSkeloComplete = [ref] { BattleServices::StoreInPool(ref.get()); };
    state->SetAnimation(0, data->animations.front().name, false);
    skelo->UpdateAnimation(0);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::SkeloExtend)
