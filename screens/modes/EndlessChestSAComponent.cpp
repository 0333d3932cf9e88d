/*
 * Switches an endless chest between three looks: empty, counting down and ready. Show picks the
 * look from the item count and the remaining time, while SetCountdown only writes the timer text
 * and leaves visibility to Show. PlayLoop and SetSkin change the chest's skeleton and do nothing
 * when there is none.
 */
#include "screens/modes/EndlessChestSAComponent.h"

#include "model/items/ItemData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"

#include <charconv>
#include <memory>
#include <string>

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

void EndlessChestSAComponent::Show(const std::shared_ptr<ItemData>& item, int remaining) {
    // A null item changes only the count; labels, open mark and loop stay as they were.
    if (!item) {
        SetText(Text_ChestNum, "0");
        return;
    }
    SetText(Text_ChestNum, std::to_string(item->mCount_()));
    // An empty chest ignores `remaining`: with count 0 and remaining 0 it still shows no open
    // mark.
    if (item->mCount_() < 1) {
        UI_WindowBase::SetShown(Text_NoChest, true);
        UI_WindowBase::SetShown(Text_TMP_UnlcokTime, false);
        UI_WindowBase::SetShown(Text_Open, false);
        UI_WindowBase::SetShown(EndlessChest_Open, false);
        PlayLoop("stand2");
        return;
    }
    // Only exactly 0 is ready, so -1 takes the waiting look as well.
    const bool ready = remaining == 0;
    UI_WindowBase::SetShown(EndlessChest_Open, ready);
    UI_WindowBase::SetShown(Text_Open, ready);
    UI_WindowBase::SetShown(Text_TMP_UnlcokTime, !ready);
    UI_WindowBase::SetShown(Text_NoChest, false);
    PlayLoop(ready ? "stand" : "stand2");
}

void EndlessChestSAComponent::SetCountdown(const std::string& text) {
    SetText(Text_TMP_UnlcokTime, text);
}

void EndlessChestSAComponent::PlayLoop(const std::string& loop) {
    auto* spine = Chest_Spine ? Chest_Spine->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!spine) return;
    // Stored as the starting animation too, so the choice is kept when no animation state exists
    // yet.
    spine->startingAnimation = loop;
    if (engine::AnimationState* state = spine->animationState()) state->SetAnimation(0, loop, true);
}

void EndlessChestSAComponent::SetSkin(const std::string& skin) {
    auto* spine = Chest_Spine ? Chest_Spine->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!spine) return;
    spine->initialSkinName = skin;
    // The initial skin is read at initialization, so a skeleton already built has to be rebuilt to
    // show it.
    if (spine->IsInitialized()) spine->Initialize(true);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::EndlessChestSAComponent)
