/*
 * Drives the equipment icons of the forge window, both in its list and in its slots. Filling an
 * icon sets its state and same-count, and these two later decide whether a click puts the piece
 * into the forge, takes it out or does nothing. The icon never changes its own state on a click;
 * it only tells the open forge window.
 */
#include "ui/widgets/ItemEquipForge.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ItemEquipForge* ItemEquipForge::CreateItemEquipFromPool(const std::shared_ptr<IBaseEquipmentData>& data,
                                                        int sameCount) {
    engine::GameObject* go = WidgetSupport::TakeFromPool(kPrototypeName);
    ItemEquipForge* icon = go ? go->GetComponent<ItemEquipForge>() : nullptr;
    if (icon) icon->InitWithData(data, sameCount);
    return icon;
}

void ItemEquipForge::InitWithData(const std::shared_ptr<IBaseEquipmentData>& data, int sameCount) {
    WidgetSupport::ResetPooledIcon(gameObject());
    SetForgeState(ForgeItemState::eNormal);
    mSameCount = sameCount;
    // The mark needs at least three of a kind: a count of 3 shows it, while 2 and the slot value
    // -1 do not.
    UI_WindowBase::SetShown(mTipsForge.get(), sameCount > 2);
    mData = data;
    // An empty icon drops its old paint and is hidden whole, but its state and count have been
    // reset by now.
    if (!data) {
        ForgetPaint();
        UI_WindowBase::SetShown(gameObject(), false);
        return;
    }
    // Read from the label only while lvStr is empty, so a reused icon keeps the format it found
    // first instead of taking a filled-in text for it.
    if (lvStr.empty() && mLvTxt) lvStr = mLvTxt->text();
    PaintEquipment(mIcon.get());
}

void ItemEquipForge::SetForgeState(ForgeItemState state) {
    // Kept beside the visible marks because OnClick decides by it.
    mState = state;
    ShowForgeState(state, mImgLock.get(), mImgSelected.get());
}

void ItemEquipForge::ShowForgeState(ForgeItemState state, engine::Image* lock, engine::Image* selected) {
    UI_WindowBase::SetShown(lock, state == ForgeItemState::eLocked);
    UI_WindowBase::SetShown(selected, state == ForgeItemState::eSelected);
}

void ItemEquipForge::SetClickEnable(bool enable) {
    WidgetSupport::SetClickEnable(gameObject(), enable, false);
}

void ItemEquipForge::PoolStore() {
    mData = nullptr;
    ForgetPaint();
    WidgetSupport::ReturnToPool(gameObject());
}

void ItemEquipForge::ClickForgePiece(const std::shared_ptr<IBaseEquipmentData>& data, ForgeItemState state,
                                     int sameCount, const engine::Vector3& worldPosition) {
    // The window is only looked up, not opened, so a click without an open forge is dropped.
    auto* forge = WidgetSupport::FindPopUp<IUI_Equip_Forge>(kForgeWindow);
    if (!forge || !data) return;
    // Same-count is tested before the state: a slot piece with -1 is removed even though its state
    // is eNormal, which would otherwise add it again.
    if (sameCount == -1 || state == ForgeItemState::eSelected)
        forge->RemoveItemFromForge(data);
    else if (state == ForgeItemState::eNormal)
        forge->AddItemToForge(data, worldPosition);
}

void ItemEquipForge::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void ItemEquipForge::OnClick() {
    // The icon's current world position goes along as the place the piece enters the forge from.
    if (mData) ClickForgePiece(mData, mState, mSameCount, transform()->position());
}

void ItemEquipForge::Reflect(engine::TypeBuilder<ItemEquipForge>& t) {
    t.Base<EquipIconBase>();
    t.Field("mTipsForge", &ItemEquipForge::mTipsForge);
    t.Field("mImgLock", &ItemEquipForge::mImgLock);
    t.Field("mImgSelected", &ItemEquipForge::mImgSelected);
}

ENGINE_REGISTER_TYPE(ItemEquipForge);

}  // namespace game
