/*
 * Runs the pooled equipment icon from its filling to its return to the pool. Each filling puts the
 * icon back into its plain mode, and the caller then switches on what it needs, such as the chat
 * binding or the description mode. Those settings decide which of three ways a click takes: a link
 * sent to chat, the material pop-up or the equipment pop-up.
 */
#include "ui/widgets/ItemEquip.h"

#include "framework/Format.h"
#include "platform/ui/Button.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ChatLinks.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/EquipLink.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ItemEquip* ItemEquip::CreateItemEquipFromPool(const std::shared_ptr<IBaseEquipmentData>& data) {
    // Checked before the pool is touched, so null data takes no icon out of it.
    if (!data) return nullptr;
    engine::GameObject* go = WidgetSupport::TakeFromPool(kPrototypeName);
    ItemEquip* icon = go ? go->GetComponent<ItemEquip>() : nullptr;
    if (icon) icon->InitWithData(data);
    return icon;
}

void ItemEquip::Awake() {
    // SetLevel overwrites the label, so its format has to be read from it beforehand.
    lvStr = WidgetSupport::LabelFormat(mLvTxt.get());
}

void ItemEquip::InitWithData(const std::shared_ptr<IBaseEquipmentData>& data) {
    // Stored before painting, because PaintEquipment is given only the image and not the data.
    mData = data;
    PaintEquipment(mSkillIcon.get());
    WidgetSupport::ResetPooledIcon(gameObject());
    SetClickEnable(true);
    SetEquipState(EquipState::eNormal);
    // A reused icon may still carry the click mode of its last user; without these resets it could
    // post to an old chat input or open the wrong pop-up.
    mChatInputField_ = nullptr;
    mJustShowTag = false;
    mShowDecribtion = false;
    UI_WindowBase::SetShown(mTypeBackIcon.get(), true);
    UI_WindowBase::SetShown(mLvTxt.get(), true);
}

void ItemEquip::SetEquipState(EquipState state) {
    // Each mark is set on every call, so at most one shows and eNormal hides all three.
    UI_WindowBase::SetShown(mTipsNew.get(), state == EquipState::eNew);
    UI_WindowBase::SetShown(mTipsEquip.get(), state == EquipState::eEquip);
    UI_WindowBase::SetShown(mTipsUpgrade.get(), state == EquipState::eUpgrade);
}

void ItemEquip::SetLevel(int level) {
    WidgetSupport::SetText(mLvTxt.get(), Format(lvStr, level));
}

void ItemEquip::SetShowDescribtion() {
    // InitWithData undoes this mode, so it has to be chosen after the icon is filled.
    mShowDecribtion = true;
    UI_WindowBase::SetShown(mTypeBackIcon.get(), false);
    UI_WindowBase::SetShown(mLvTxt.get(), false);
}

std::string ItemEquip::CreateEquipJson() const {
    return mData ? EquipLink::CreateEquipJson(*mData) : std::string("{}");
}

void ItemEquip::SetClickEnable(bool enable) {
    WidgetSupport::SetClickEnable(gameObject(), enable, true);
}

void ItemEquip::SetBackgroundVisible(bool visible) {
    WidgetSupport::SetBackgroundVisible(gameObject(), visible);
}

void ItemEquip::SetRaycastTarget(bool raycast) {
    WidgetSupport::SetRaycastTarget(gameObject(), raycast);
}

void ItemEquip::PoolStore() {
    // With the data gone, a click that still reaches the stored icon does nothing.
    mData = nullptr;
    ForgetPaint();
    WidgetSupport::ReturnToPool(gameObject());
}

void ItemEquip::Start() {
    // Added in Start and not in InitWithData; otherwise each reuse from the pool would add one
    // more listener and a click would act several times.
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void ItemEquip::OnClick() {
    if (!mData) return;
    if (!mChatInputField_) {
        if (mShowDecribtion) {
            if (auto* popup = WidgetSupport::OpenPopUp<IUI_Material_Popup>(WindowNames::kUI_Material_Popup))
                popup->InitWithEquipData(mData);
            return;
        }
        // A pop-up that is already open keeps the piece it shows.
        if (WidgetSupport::IsPopUpOpen(WindowNames::kUI_Equip_Popup)) return;
        if (auto* popup = WidgetSupport::OpenPopUp<IUI_Equip_Popup>(WindowNames::kUI_Equip_Popup)) {
            popup->SetIsChatShow(mJustShowTag);
            popup->InitWithData(mData, mEquipedPos);
        }
        return;
    }
    // Only an EmojiText can tell which links it already holds; with another kind of text the click
    // has no effect.
    auto* chatText = dynamic_cast<EmojiText*>(mChatInputField_->textComponent());
    if (!chatText) return;
    const std::string json = CreateEquipJson();
    // The same piece is not sent again while its link is in the input.
    if (chatText->HasRepeatEquipment(json)) return;
    Link<IAXChatManager>::Get().SendEuqipmentMassage(json);
}

void ItemEquip::Reflect(engine::TypeBuilder<ItemEquip>& t) {
    t.Base<EquipIconBase>();
    t.Field("mTipsUpgrade", &ItemEquip::mTipsUpgrade);
    t.Field("mTipsNew", &ItemEquip::mTipsNew);
    t.Field("mTipsEquip", &ItemEquip::mTipsEquip);
}

ENGINE_REGISTER_TYPE(ItemEquip);

}  // namespace game
