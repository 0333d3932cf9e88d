#pragma once

#include "ui_holders/ChatDialog_OneselfSAComponent_Generated.h"

#include "online/chat/AerixChatModels.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// A chat row of the player's own message (its steps shared with other players' rows: ChatMessageSteps.h).
class ChatDialog_OneselfSAComponent : public ChatDialog_OneselfSAComponent_Generated {
public:
    std::vector<std::string> mMessageTag_;
    int mChatGiftType_ = 0;
    bool mBtnLock_ = false;

    void Init(const AerixMqttMsg& msg);
    // The text to show; a gift or an invitation shows its bubble instead and answers "".
    std::string CheckHasChatGift(const std::string& content);

    static void Reflect(engine::TypeBuilder<ChatDialog_OneselfSAComponent>&) {}
};

}  // namespace game
