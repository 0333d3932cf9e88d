/*
 * Fills the row of the player's own message with the shared chat_rows steps and makes its avatar
 * open the player's own info popup.
 */
#include "screens/social/ChatDialog_OneselfSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "screens/links/WindowLink.h"
#include "screens/social/ChatMessageSteps.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"

namespace game {

using namespace chat_rows;

void ChatDialog_OneselfSAComponent::Init(const AerixMqttMsg& msg) {
    ShowCard(*this, msg.simpleUserInfo, true);
    if (Text_Dialog) Text_Dialog->SetText(CheckHasChatGift(msg.content));
    if (Bg_Avatar) {
        Bg_Avatar->onClick().RemoveAllListeners();
        // The listener captures nothing, so it holds no pointer to the row and looks up the
        // manager at click time.
        Bg_Avatar->onClick().AddListener([] {
            if (GameManager* gm = LiveGameManager())
                if (auto* info = WindowLink<IUI_PlayerInfo>(gm->CreatePopUp(WindowNames::kUI_PlayerInfo),
                                                            "ChatDialog_Oneself", "UI_PlayerInfo.ShowSelfInfo"))
                    info->ShowSelfInfo(0);
        });
    }
}

std::string ChatDialog_OneselfSAComponent::CheckHasChatGift(const std::string& content) {
    // An invitation still gets its PvP bubble, but the empty callback adds nothing to it.
    return ShowContent(*this, content, [](const ChatContent::Invitation&) {});
}

ENGINE_REGISTER_TYPE(ChatDialog_OneselfSAComponent);

}  // namespace game
