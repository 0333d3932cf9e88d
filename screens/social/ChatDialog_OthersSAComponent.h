#pragma once

#include "ui_holders/ChatDialog_OthersSAComponent_Generated.h"

#include "online/chat/AerixChatModels.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// A chat row of another player's message: an administrator's shows "tx_gm" and the configured display name.
class ChatDialog_OthersSAComponent : public ChatDialog_OthersSAComponent_Generated {
public:
    std::vector<std::string> mMessageTag_;
    int mChatGiftType_ = 0;
    bool mBtnLock_ = false;
    std::string mRoomId;
    bool mIsLock = false;
    // The invitation's stake, for the join step.
    int mCostType_ = 0;
    int mCostNum_ = 0;

    void Init(const AerixMqttMsg& msg);
    std::string CheckHasChatGift(const std::string& content);
    // The PvP bubble's button: unlocked, the stages here, and the stake in hand (else its lack shop).
    void Join();

    static void Reflect(engine::TypeBuilder<ChatDialog_OthersSAComponent>&) {}
};

}  // namespace game
