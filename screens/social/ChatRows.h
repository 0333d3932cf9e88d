#pragma once

#include "ui_holders/Bg_ChatGift_ItemSAComponent_Generated.h"
#include "ui_holders/Btn_Emoji_ItemSAComponent_Generated.h"
#include "ui_holders/ChatDialog_NoticeSAComponent_Generated.h"
#include "ui_holders/ChatDialog_OneselfSAComponent_Generated.h"
#include "ui_holders/ChatDialog_OthersSAComponent_Generated.h"

#include "online/chat/AerixChatModels.h"
#include "online/chat/ChatContent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/InputField.h"
#include "ui/links/ChatLinks.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The chat rows. Own and other players' messages share their steps (ChatRows.cpp): name, time, avatar, flag,
// gender, then the text, a gift bubble or a PvP invitation.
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

class ChatDialog_NoticeSAComponent : public ChatDialog_NoticeSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<ChatDialog_NoticeSAComponent>&) {}
};

// One emoji of the more panel: a click appends its tag to the chat input, up to five emoji.
class Btn_Emoji_ItemSAComponent : public Btn_Emoji_ItemSAComponent_Generated {
public:
    static constexpr int kMaxEmoji = 5;

    std::shared_ptr<IAXChatEmojiData> mEmojiData_;
    engine::Ref<engine::InputField> mInputField_;

    void InitData(int index, engine::InputField* field);
    void OnClick();

    static void Reflect(engine::TypeBuilder<Btn_Emoji_ItemSAComponent>&) {}

protected:
    void Start() override;
};

// One player who grabbed a chat gift.
class Bg_ChatGift_ItemSAComponent : public Bg_ChatGift_ItemSAComponent_Generated {
public:
    void Show(const std::string& name, std::uint32_t diamonds, bool mine);

    static void Reflect(engine::TypeBuilder<Bg_ChatGift_ItemSAComponent>&) {}
};

}  // namespace game
