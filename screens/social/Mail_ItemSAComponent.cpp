/*
 * Fills a mailbox row from a mail and opens that mail in the mailbox window on a click. Init
 * stores the mail and Load draws it, choosing the icon by whether it has an attachment. The click
 * handler reads the stored mail again, so it follows the latest Init.
 */
#include "screens/social/Mail_ItemSAComponent.h"

#include "model/ServerClock.h"
#include "online/BackEnd.h"
#include "platform/engine/DateFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/social/UI_Mail.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

namespace game {

bool Mail_ItemSAComponent::HidesExpiry(const std::string& id) {
    // Only the first prefix includes the colon: "LocalReward1:7" and "LocalReward30" match, while
    // "LocalReward10" does not.
    return id.starts_with("LocalReward1:") || id.starts_with("LocalReward3");
}

void Mail_ItemSAComponent::Init(const Email& mail) {
    // The row owns a copy, so the caller's mail need not outlive this call.
    mEmail_ = std::make_shared<Email>(mail);
    Load();
}

void Mail_ItemSAComponent::Load() {
    if (Text_TMP_Desc)
        Text_TMP_Desc->SetText(
            engine::DateFormat::Format(ServerClock::TimestampToDateTime(mEmail_->endtime(), true), "g"));
    UI_WindowBase::SetShown(Text_TMP_Desc, !HidesExpiry(mEmail_->id()));
    if (Text_TMP_MailTitle) Text_TMP_MailTitle->SetText(mEmail_->title());
    const bool attachment = BackEnd::IsHaveAttachment(*mEmail_);
    UI_WindowBase::SetShown(Icon_Notice_Text, !attachment);
    UI_WindowBase::SetShown(Icon_Notice_Reward, attachment);
    // A row filled again keeps its one listener; without wired_ each Init would add another.
    if (!Btn_Check || wired_) return;
    wired_ = true;
    Btn_Check->onClick().AddListener([this] {
        // A mailbox already closing has no window left to show the mail in.
        UI_Manager* ui = UI_Manager::GetInstance();
        UI_Mail* mailbox = ui ? ui->GetWindow<UI_Mail>(std::string(UI_Mail::NAME)) : nullptr;
        if (mailbox && mEmail_) mailbox->ShowEmail(*mEmail_, BackEnd::IsHaveAttachment(*mEmail_));
    });
}

ENGINE_REGISTER_TYPE(Mail_ItemSAComponent);

}  // namespace game
