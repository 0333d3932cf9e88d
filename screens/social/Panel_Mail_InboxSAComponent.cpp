/*
 * Builds the mailbox list from Mailbox::Emails and claims all attachments in one request. Start
 * detaches the row template, builds the list and subscribes to the refresh event; from then on
 * each event rebuilds every row from scratch. A successful claim does not touch the rows itself
 * but fires that same event. The subscription holds this panel, so OnDestroy has to remove it.
 */
#include "screens/social/Panel_Mail_InboxSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/BackEnd.h"
#include "persistence/config/Mailbox.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/social/Mail_ItemSAComponent.h"
#include "screens/social/UI_Mail.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

void Panel_Mail_InboxSAComponent::Start() {
    Panel_Mail_InboxSAComponent_Generated::Start();
    if (Mail_Item) {
        // Read before the template moves below; afterwards its parent would be this panel and the
        // rows would land outside the list.
        root = Mail_Item->transform()->parent();
        // Kept beside the list, so clearing the list keeps the template.
        UI_WindowBase::SetShown(Mail_Item, false);
        Mail_Item->transform()->SetParent(transform(), false);
    }
    InitScrollView();
    // Registered under this game object, the key OnDestroy uses to remove it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { InitScrollView(); }, UI_Mail::kRefreshMailList);
    if (Btn_Back) Btn_Back->onClick().AddListener(UI_Mail::CloseMailbox);
    if (Btn_ClaimAll) Btn_ClaimAll->onClick().AddListener([this] { GetAllMailRewards(); });
    if (Btn_DeleteAll) Btn_DeleteAll->onClick().AddListener([this] { DeleteAllEmails(); });
}

void Panel_Mail_InboxSAComponent::InitScrollView() {
    // Walks from the last child down, so the indexes still to visit stay valid whether or not a
    // destroyed child leaves the list at once.
    if (root)
        for (int i = root->childCount() - 1; i >= 0; --i) engine::Object::Destroy(root->GetChild(i)->gameObject());
    // Hidden on each rebuild, with or without mails.
    UI_WindowBase::SetShown(Btn_DeleteAll, false);
    const std::vector<Email>& mails = Mailbox::Emails();
    if (mails.empty()) {
        UI_WindowBase::SetShown(Text_NoMail, true);
        // Needed on a rebuild too: the button may still be showing from a list that has just been
        // emptied.
        UI_WindowBase::SetShown(Btn_ClaimAll, false);
        return;
    }
    // Mails that arrive while the list shows its empty line take its place.
    UI_WindowBase::SetShown(Text_NoMail, false);
    for (const Email& mail : mails) {
        if (!Mail_Item || !root) break;
        engine::GameObject* row = engine::Object::Instantiate(Mail_Item->gameObject(), root.get(), false);
        // The template was hidden in Start, so its copy starts inactive.
        row->SetActive(true);
        if (auto* item = row->GetComponent<Mail_ItemSAComponent>()) item->Init(mail);
        row->transform()->SetLocalPosition({0, 0, 0});
        row->transform()->SetLocalScale({1, 1, 1});
    }
    // One mail with an attachment is enough to show the button; a list of plain mails hides it.
    UI_WindowBase::SetShown(Btn_ClaimAll, std::any_of(mails.begin(), mails.end(), BackEnd::IsHaveAttachment));
}

void Panel_Mail_InboxSAComponent::GetAllMailRewards() {
    // The ids are copied out first, so the request does not depend on the mailbox list staying
    // unchanged.
    std::vector<std::string> ids;
    for (const Email& mail : Mailbox::Emails())
        if (BackEnd::IsHaveAttachment(mail)) ids.push_back(mail.id());
    GameManager* gm = LiveGameManager();
    // With nothing to claim no request is made.
    if (ids.empty() || !gm) return;
    gm->GetMailRewards(
        ids,
        [](const GameManager::MailRewards& rewards) {
            // A null result means no claim: the list and the tips stay as they are.
            if (!rewards) return;
            UI_Mail::Fire(UI_Mail::kRefreshMailList);
            UI_Mail::Fire(UI_Mail::kRefreshMailTips);
        },
        true);
}

void Panel_Mail_InboxSAComponent::OnDestroy() {
    // Asks whether the manager exists before getting it, as the panel may be torn down after it.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    Panel_Mail_InboxSAComponent_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(Panel_Mail_InboxSAComponent);

}  // namespace game
