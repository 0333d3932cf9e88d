/*
 * Fills a chat row for another player's message: the shared steps draw the sender's card and the
 * content, then an administrator's look replaces parts of that card. A PvP invitation leaves its
 * room and stake in the row's fields and wires the button to Join, which later reads the stake
 * back. Init puts back what an earlier message changed, so one row can be filled more than once.
 */
#include "screens/social/ChatDialog_OthersSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "screens/social/ChatMessageSteps.h"
#include "screens/social/UI_Chat_Channel.h"

namespace game {

using namespace chat_rows;

namespace {

constexpr const char* kGmAvatar = "Assets/Resources_moved/Textures/Avatar/tx_gm.png[tx_gm]";

}  // namespace

void ChatDialog_OthersSAComponent::Init(const AerixMqttMsg& msg) {
    const SimpleUserInfo& card = msg.simpleUserInfo;
    // An earlier administrator message leaves Text_Name hidden, so both name labels are reset
    // before the card is drawn.
    UI_WindowBase::SetShown(Text_Name, true);
    UI_WindowBase::SetShown(Text_Name_GM, false);
    if (Text_Name_GM) Text_Name_GM->SetText(OnlineSettings::Get().chatAdminDisplayName);
    // Must come before the administrator branch, which hides the flag and gender icons this call
    // may show.
    ShowCard(*this, card, false);
    const std::string shown = CheckHasChatGift(msg.content);
    if (Text_Dialog) Text_Dialog->SetText(shown);
    if (Bg_Avatar) Bg_Avatar->onClick().RemoveAllListeners();
    // Translation has no service: the button shows for a text and does nothing.
    UI_WindowBase::SetShown(Btn_Translation, !shown.empty());
    if (card.isAdmin) {
        if (Bg_Avatar) Bg_Avatar->SetInteractable(false);
        // The sprite comes through a callback, so the lambda holds a Ref to the image and tests it
        // before use.
        KeyedAssetLoader::GetAssetAsync<engine::Sprite>(
            kGmAvatar, [icon = engine::Ref<engine::Image>(Icon_Avatar)](engine::Sprite* s) {
                if (icon) icon->SetSprite(s);
            });
        UI_WindowBase::SetShown(Icon_GM, true);
        UI_WindowBase::SetShown(Icon_Flag, false);
        UI_WindowBase::SetShown(Icon_Chat_Gender_Male, false);
        UI_WindowBase::SetShown(Icon_Chat_Gender_Female, false);
        UI_WindowBase::SetShown(Icon_Chat_Gender_Private, false);
        UI_WindowBase::SetShown(Text_Name, false);
        UI_WindowBase::SetShown(Text_Name_GM, true);
    } else {
        if (Bg_Avatar) Bg_Avatar->SetInteractable(true);
        UI_WindowBase::SetShown(Icon_GM, false);
    }
}

std::string ChatDialog_OthersSAComponent::CheckHasChatGift(const std::string& content) {
    // Cleared before the content is read, so a row that last showed an invitation keeps no join
    // click for a text or a gift.
    if (Btn_Pvp) Btn_Pvp->onClick().RemoveAllListeners();
    UI_WindowBase::SetShown(Btn_Pvp, false);
    return ShowContent(*this, content, [this](const ChatContent::Invitation& invite) {
        mRoomId = invite.roomId;
        mCostType_ = invite.costType;
        mCostNum_ = invite.costNum;
        // Cost type 1 shows the gem and 0 the coin; another value shows neither.
        UI_WindowBase::SetShown(Icon_Gem, invite.costType == 1);
        UI_WindowBase::SetShown(Icon_Coin, invite.costType == 0);
        if (Text_Bet_Num) Text_Bet_Num->SetText(std::to_string(invite.costNum));
        UI_WindowBase::SetShown(Btn_Pvp, true);
        if (Btn_Pvp) Btn_Pvp->onClick().AddListener([this] { Join(); });
    });
}

void ChatDialog_OthersSAComponent::Join() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    if (!gm->IsPvpVaild()) {
        model->ShowTips(ScreenControls::FormatOne(model->GetShowText(UI_Chat_Channel::kLockedTip), GameManager::UL_Pvp),
                        true);
        return;
    }
    // Entering the room needs the PvP service: with the stake in hand nothing further happens.
    const int costType = mCostType_, cost = mCostNum_;
    // The stake is copied into locals, so the callback does not depend on the row still being
    // there.
    UI_Chat_Channel::CheckPvpStageBundle([costType, cost] { UI_Chat_Channel::CheckStakeMoney(costType, cost); });
}

ENGINE_REGISTER_TYPE(ChatDialog_OthersSAComponent);

}  // namespace game
