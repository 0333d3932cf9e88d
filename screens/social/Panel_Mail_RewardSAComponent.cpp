/*
 * Shows a mail's rewards as icons, claims them and reports what was obtained. ShowMail keeps its
 * own copy of the mail, and Claim sends that copy's id; the answer comes back to OnClaimed, which
 * reports, closes the panel and fires the refresh events. Closing drops the mail, so a claim needs
 * a new ShowMail first. Icons stay in the list after closing and are returned to the pool at the
 * next ShowMail.
 */
#include "screens/social/Panel_Mail_RewardSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/social/UI_Mail.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Panel_Mail_RewardSAComponent::Awake() {
    Panel_Mail_RewardSAComponent_Generated::Awake();
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseThis(); });
    if (Btn_Claim) Btn_Claim->onClick().AddListener([this] { Claim(); });
    if (auto* tap = gameObject()->GetComponent<UI_EventExtend>())
        tap->OnClick = [this](engine::PointerEventData&) { CloseThis(); };
}

// Returns icons to the pool instead of destroying them. The loop runs backwards because a returned
// icon may leave the list and shift those after it.
void Panel_Mail_RewardSAComponent::ClearIcons() {
    if (!MailReward_List) return;
    engine::Transform* list = MailReward_List->transform();
    for (int i = list->childCount() - 1; i >= 0; --i) WidgetSupport::ReturnToPool(list->GetChild(i)->gameObject());
}

void Panel_Mail_RewardSAComponent::ShowMail(const Email& mail) {
    // A copy, so the panel does not depend on the caller's mail, which may go when the mailbox
    // changes.
    mMail_ = std::make_shared<Email>(mail);
    UI_WindowBase::SetShown(gameObject(), true);
    // Must come before the new icons are added, or the previous mail's rewards would show beside
    // them.
    ClearIcons();
    mRewards_ = BackEnd::ConvertFrom(mail.rewards());
    for (const auto& reward : mRewards_) {
        engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(reward));
        if (!icon || !MailReward_List) continue;
        icon->transform()->SetParent(MailReward_List->transform(), false);
        WidgetSupport::SetClickEnable(icon->gameObject(), false, true);
    }
    UI_Mail::ShowTexts(Text_TMP_Title, Text_TMP_Body, mail);
}

void Panel_Mail_RewardSAComponent::CloseThis() {
    UI_WindowBase::SetShown(gameObject(), false);
    // With no mail held, a further Claim returns without a request.
    mMail_.reset();
}

void Panel_Mail_RewardSAComponent::Claim() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mMail_) return;
    gm->GetMailRewards(
        mMail_->id(), [this](const GameManager::MailRewards& rewards) { OnClaimed(rewards); }, true);
}

// The claim has deleted the mail and granted its rewards (the items-obtained dialog shows them); what is left
// here is the report and the list.
void Panel_Mail_RewardSAComponent::OnClaimed(const GameManager::MailRewards& rewards) {
    // On a null result the panel stays open with its mail, so the player can press claim again.
    if (!rewards) return;
    // Fetched again rather than carried over from Claim; without it the reports are skipped, but
    // the panel still closes and the list refreshes.
    GameManager* gm = LiveGameManager();
    std::vector<std::shared_ptr<BaseEquipmentData>> equipment;
    for (const auto& reward : *rewards) {
        if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(reward)) {
            // Equipment is collected for a single report after the loop, while currencies are
            // reported one by one.
            equipment.push_back(std::move(piece));
        } else if (const auto* item = dynamic_cast<const ItemData*>(reward.get()); item && gm) {
            const ItemType type = item->mItemType_();
            // Only gold and diamonds are reported here. A mail with 100 gold, two pieces of
            // equipment and a key gives one goods report of 100, one equipment report with both
            // pieces, and none for the key.
            if (type == ItemType::eGold || type == ItemType::eDiamond)
                gm->GoodsChangeByTypeDoDot(static_cast<int>(type), kGoodsAction, item->mCount_(), false);
        }
    }
    if (!equipment.empty() && gm) gm->doEquipmentChangeDot(true, kEquipmentAction, equipment);
    CloseThis();
    // Fired last, once the panel has let go of its mail.
    UI_Mail::Fire(UI_Mail::kRefreshMailList);
    UI_Mail::Fire(UI_Mail::kRefreshMailTips);
}

ENGINE_REGISTER_TYPE(Panel_Mail_RewardSAComponent);

}  // namespace game
