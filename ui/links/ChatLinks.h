#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "ui/links/Link.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One emoji of the chat table (`AXChatEmojiData`).
class IAXChatEmojiData {
public:
    virtual ~IAXChatEmojiData() = default;
    virtual std::string mTagStr() const = 0;
    virtual engine::Ref<engine::Sprite> mIcon() const = 0;
    // Runs the callback once the icon is loaded (at once when it already is).
    virtual void DoAsyncDataReady(std::function<void()> callback) = 0;
};

// One participant of a PvP match (`AXChatManager.PvpInfo`), as the peer reports it: nothing in it is checked.
struct PvpInfo {
    std::string mName;
    int mCurWave_ = 0;
    float mPlayerHp_ = 0;
    float mMaxPlayerHp_ = 0;
    // Stage-skill ids as texts.
    std::vector<std::string> mCurGetSkillList_;
    std::vector<int> mUseAtkSkillList_;
    int mOverTag_ = 0;
    int mTalkTag_ = 0;
};

// What the widgets use of the chat manager `AXChatManager`; the chat binds it with Link<IAXChatManager>::Bind.
// Its equipment-link reader and line counter are the ui's own (EquipLink::GetEquipByJson, EmojiText::
// GetLinesByText), which the manager's members of those names forward to.
class IAXChatManager {
public:
    virtual ~IAXChatManager() = default;
    // Posts "[" + json + "]" as a chat message (nothing is sent: there is no chat transport).
    virtual void SendEuqipmentMassage(const std::string& json) = 0;
    enum class ChatGiftType { eLuckyGift = 0, ePayMoneyGift = 1 };
    // Picks the gift message of the type for the joined room; there is no chat transport, so nothing is sent.
    virtual void SendChatGift(ChatGiftType type) = 0;
    // The index of the chat emoji whose tag text equals `tag`, else -1.
    virtual int SearchTargetStrIsEmojiStr(const std::string& tag) const = 0;

    // ---- the PvP participant's skills ----
    // `mPvpFriendlyType_` of the current match (no match is ever started here: eNormal 0); eCoin1000 1,
    // eCoin5000 2, eCoin10000 3, eDiamond100 4.
    virtual int mPvpFriendlyType() const = 0;
    // `mRandomSelfSkillIndex_`: the skill type of the last PvP self-skill pickup, -1 before any.
    virtual int mRandomSelfSkillIndex() const = 0;
    virtual void SetRandomSelfSkillIndex(int index) = 0;
    // `mRandomAtkSkillIndex_`: the interaction skill last drawn for a pickup, -1 before any.
    virtual int mRandomAtkSkillIndex() const = 0;
    virtual void SetRandomAtkSkillIndex(int index) = 0;
    // `mPvpSelfSkillIndexList_`: the self skills taken, at most the 5 latest.
    virtual std::vector<int> mPvpSelfSkillIndexList() const = 0;
    // Appends a self skill, dropping the oldest beyond 5.
    virtual void AddPvpSelfSkillIndex(int index) = 0;
    // Appends an attack (interaction) skill.
    virtual void AddPvpInteractionSkillIndex(int index) = 0;
    // Records the wave of an attack skill's use (the latest wins).
    virtual void AddPvpAtkSkillUseInfoDic(int skillId, int wave) = 0;
    // The wave in which that attack skill was last used, 0 when never.
    virtual int GetPvpAtkSkillUseInfoBySkillId(int skillId) const = 0;

    // ---- the match the HUD's PvP overlay polls ----
    // `mIsPvpUpdate_`: the participant table is live.
    virtual bool mIsPvpUpdate() const = 0;
    virtual void SetPvpUpdate(bool update) = 0;
    // `mPvpPlayerInfoDic_`: uuid -> participant.
    virtual std::map<std::string, PvpInfo> mPvpPlayerInfoDic() const = 0;
    virtual bool mIsStartCountDown() const = 0;
    virtual int mPvpWaitingCountDownTime() const = 0;
    virtual void SetPvpWaitingCountDownTime(int count) = 0;
    virtual int mWaitingTime() const = 0;
    virtual void SetWaitingTime(int time) = 0;
    virtual void SetPvpFriendlyType(int type) = 0;
    // The friendly type whose stake the payer actually took (0: none); a refund answers only to that.
    virtual int mPvpFriendlyStakePaid() const = 0;
    virtual void SetPvpFriendlyStakePaid(int type) = 0;
    // `mBattleTalkTag_`: the phrase (1-3) this side last said.
    virtual void SetBattleTalkTag(int tag) = 0;
    // Exchanges the match state with the opponent.
    virtual void SyncPvpPlayersInfo() = 0;
    // Decides the outcome from the participant table.
    virtual void DoPvpLogic() = 0;
};

inline IAXChatManager& ChatManager() {
    return Link<IAXChatManager>::Get();
}

// The chat's emoji table (`AXChatRunningData`).
class IAXChatRunningData {
public:
    virtual ~IAXChatRunningData() = default;
    virtual std::shared_ptr<IAXChatEmojiData> GetEmojiDataByIndex(int index) const = 0;
};

// A chat message as the chat list sizes it (`AerixMqttMsg`).
class IAerixMqttMsg {
public:
    virtual ~IAerixMqttMsg() = default;
    virtual int lineNum() const = 0;
};

}  // namespace game
