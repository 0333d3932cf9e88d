#pragma once

#include "framework/Singleton.h"
#include "model/records/PlayerInfo.h"
#include "online/chat/AXChatRunningData.h"
#include "online/chat/ChatContent.h"
#include "online/chat/SimpleUserInfoCache.h"
#include "ui/links/ChatLinks.h"
#include "ui/links/Link.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class BaseEquipmentData;
class IBaseEquipmentData;

enum class PvpModeType : std::int32_t { eNormal = 0, eFriendshipPvp = 1, e1v1 = 2, e1v30 = 3 };
enum class PvpLevelDataType : std::int32_t {
    eCoinLevel = 0,
    eDiamondLevel = 1,
    eCoinBossLevel = 2,
    eDiamondBossLevel = 3,
    eEnemyLevel = 4,
    eNormal = 5
};
enum class PvpFriendlyType : std::int32_t {
    eNormal = 0,
    eCoin1000 = 1,
    eCoin5000 = 2,
    eCoin10000 = 3,
    eDiamond100 = 4
};
enum class PvpRobbotType : std::int32_t { eNone = 0, eEasy = 1, eHard = 2, eCrazy = 3 };
enum class RedEnvelopeBackStatus : std::int32_t { eSuccess = 1, eNone = 2, eInvalid = 3, eGeted = 4 };

// The one object between the game and a chat service, and the live state of a PvP match: the chat settings, the
// emoji registry, the tagged-message tags, the participants' records, the outcome rules and the robot opponent.
// There is no chat or PvP transport: nothing connects, and records enter only through the calls below.
class AXChatManager : public Singleton<AXChatManager>, public IAXChatManager {
public:
    using ChatGiftType = IAXChatManager::ChatGiftType;
    // Draws a whole number from lo to hi, both included.
    using Draw = std::function<int(int lo, int hi)>;
    using PvpTable = std::vector<std::pair<std::string, PvpInfo>>;

    static constexpr const char* kRobotUuid = "pvp_robbot";

    // ---- chat fields ----
    std::string mLogTag_ = "******CHAT_CLIENT******";
    std::string mChatServer_;
    std::string mGMServer_;
    std::string mAppId_;
    std::string mTestTopic_;
    std::string mChatCloudServer_;
    bool mHasInit = false;
    bool mHasJoinRoom_ = false;
    bool mHasCloudInit_ = false;
    std::string mLuckyGiftCode_{ChatContent::kLuckyGiftTag};
    std::string mPayMoneyGiftCode_{ChatContent::kPayMoneyGiftTag};
    int mLuckyEquipmentCount_ = 2;
    std::string mChatPvpTag_{ChatContent::kPvpTag};
    bool mIsInitChatHistory_ = true;
    bool mIsPagePlayDestory_ = false;
    AXChatRunningData mAXChatRunningData_;
    // The chat senders' cards and which of them are administrators (the configured list until one is fetched).
    SimpleUserInfoCache mUserInfoCache_;

    // ---- PvP fields ----
    std::vector<std::string> mPvpMatchPlayerList_;
    // In insertion order: the own record under the login uuid, the robot's under kRobotUuid.
    PvpTable mPvpPlayerInfoDic_;
    bool mIsStartCountDown_ = false;
    int mPvpWaitingCountDownTime_ = 180;
    bool mIsPvpUpdate_ = false;
    std::array<std::string, 2> mPvpFriendlyTypeArray_{"mCoin", "mDiamond"};
    PvpModeType mPvpModeType_ = PvpModeType::eNormal;
    PvpFriendlyType mPvpFriendlyType_ = PvpFriendlyType::eNormal;
    // The stake actually taken for this match (eNormal: none), so it is refunded or paid out once.
    PvpFriendlyType mPaidPvpStake_ = PvpFriendlyType::eNormal;
    std::vector<int> mPvpSelfSkillIndexList_;
    std::vector<int> mPvpInteractionSkillIndexList_;
    std::map<int, int> mPvpAtkSkillUseInfoDic_;
    int mRandomSelfSkillIndex_ = -1;
    int mRandomAtkSkillIndex_ = -1;
    int mWaitingTime_ = 40;
    int mBattleTalkTag_ = 0;
    bool mIsAddPvpRobbot_ = false;
    PvpRobbotType mPvpRobbotType_ = PvpRobbotType::eNone;
    std::shared_ptr<PlayerInfo> mPvpRobbotPlayerInfo_;
    int mPvpRobbotWaveTime_ = -5;
    int mPvpRobbotHpTime_ = -20;
    int mPvpRobbotCurWave_ = 0;
    PvpInfo mRobbotPvpInfo_ = FreshRobotInfo();
    int mPvpTimeRate_ = 4;

    AXChatManager();
    void Awake() override;
    void OnDestroy() override;

    // ---- chat configuration and the emoji registry ----
    void InitChatSdk();
    void InitAXChatRunningData() { mAXChatRunningData_.InitAvatarData(); }
    AXChatRunningData& GetAXChatRunningData() { return mAXChatRunningData_; }
    int SearchTargetStrIsEmojiStr(const std::string& targetStr) const override;
    static int GetLinesByText(engine::Text* text, const std::string& str);
    static std::shared_ptr<IBaseEquipmentData> GetEquipByJson(std::string_view str);
    static int CheckEquipmentNumberByQualityType(const std::vector<std::shared_ptr<IBaseEquipmentData>>& dataList,
                                                 QualityType type);
    // The tag a gift of that type would carry; "" for none (nothing is sent: no transport).
    std::string GiftTag(ChatGiftType type) const;
    void SendChatGift(ChatGiftType type) override;
    void SendEuqipmentMassage(const std::string& json) override;
    void SendPvpBattle(const std::string& json) { (void)json; }
    // The last gift tag that reached the send (empty before any), for what a transport would post.
    const std::string& LastGiftTag() const { return mLastGiftTag_; }

    // ---- match set-up and reset ----
    void AddPvpMatchPlayerUUIDToList(const std::string& uuid);
    void ClearPvpMatchPlayerList() { mPvpMatchPlayerList_.clear(); }
    void ClearSelfPvpInfo();

    // ---- records ----
    // The own record as compact JSON in the fixed key order; with isUpdate also stored under the login uuid.
    std::string GetSelfPvpInfo(bool isUpdate, int overTag);
    // A peer's record: kept as plain, bounded values; anything that is no full record is dropped with a line.
    bool ParsePvpInfoJson(const std::string& uuid, const std::string& jsonStr);
    // The reader alone: the checked record, or nothing (one line naming the peer by its id's first characters).
    static std::optional<PvpInfo> ReadPvpInfo(const std::string& uuid, std::string_view jsonStr);
    // The record's JSON form, its keys in the fixed order.
    static std::string PvpInfoToJson(const PvpInfo& info);
    void SyncPvpPlayersInfo() override {}
    void SyncSelfPvpInfo(int overTag) { (void)overTag; }
    static std::string ListToString(const std::vector<int>& list);
    static std::vector<std::string> StringToStringArray(std::string_view str);
    static std::vector<std::string> ListToStringArray(const std::vector<int>& list);
    static std::vector<int> StringArrayToList(const std::vector<std::string>& strArray);
    // Hands the attack skills beyond those applied so far to the battle (rows of table 79 only).
    void CompareAtkSkillList(const std::vector<int>& list);
    const PvpInfo* FindPvpInfo(const std::string& uuid) const;
    void SetPvpInfo(const std::string& uuid, const PvpInfo& info);

    // ---- skill bookkeeping ----
    void AddPvpSelfSkillIndex(int index) override;
    void AddPvpInteractionSkillIndex(int index) override { mPvpInteractionSkillIndexList_.push_back(index); }
    void AddPvpAtkSkillUseInfoDic(int skillId, int wave) override { mPvpAtkSkillUseInfoDic_[skillId] = wave; }
    int GetPvpAtkSkillUseInfoBySkillId(int skillId) const override;

    // ---- outcome ----
    void DoPvpLogic() override;
    bool CheckOtherPlayerIsExceed(bool selfIsOver) const;
    void DoPvpGameOverLogic(bool isWin);
    static PvpFriendlyType GetPvpFriendlyTypeByCostTypeAndCostNum(int costType, int costNum);
    // The stake of a friendly type (eNormal and unknown types: none) and what a won match pays: 1.75 times it.
    struct PvpStake {
        ItemType currency = ItemType::eGold;
        int amount = 0;
    };
    static PvpStake StakeOf(PvpFriendlyType type);
    static int PrizeOf(PvpFriendlyType type) { return StakeOf(type).amount * 7 / 4; }
    // Called with the outcome when a match ends (tests; the end window is opened besides).
    std::function<void(bool isWin)> onGameOver;

    // ---- robot ----
    void InsertPvpRobot();
    void GetRobbotPvpInfo();
    std::string GetRandomName() const;
    std::string GetRandomContury() const;
    int GetRandomVipOrMonthCardIndex() const;
    int GetRandomSex() const;
    int GetRandomPlayerPlaneIndex() const;
    int GetRandomPlayerLevel() const;
    int GetRandomEquipmentQuality() const;
    std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>> GetRandomEquipmentDic() const;
    void SetPvpRobbotWave();
    void SetPvpRobbotHp();
    void SetPvpRobbotSelfAndAtkSkill();
    // The first index whose running weight sum reaches a roll of 0..99 (the last index when none does).
    int WeightedRoll(std::initializer_list<int> weights) const;

    // ---- what the robot draws on (replaceable for tests) ----
    Draw mDraw_;
    // The controller's clock in milliseconds (its parity picks the robot kind).
    std::function<std::uint64_t()> mClockMs_;
    // The local date-time in 100-ns ticks since the year 1 (the robot's name).
    std::function<std::int64_t()> mLocalTicks_;
    // The player's login uuid (the own record's key).
    std::function<std::string()> mSelfUuid_;

    // ---- IAXChatManager ----
    int mPvpFriendlyType() const override { return static_cast<int>(mPvpFriendlyType_); }
    void SetPvpFriendlyType(int type) override;
    int mPvpFriendlyStakePaid() const override { return static_cast<int>(mPaidPvpStake_); }
    void SetPvpFriendlyStakePaid(int type) override;
    int mRandomSelfSkillIndex() const override { return mRandomSelfSkillIndex_; }
    void SetRandomSelfSkillIndex(int index) override { mRandomSelfSkillIndex_ = index; }
    int mRandomAtkSkillIndex() const override { return mRandomAtkSkillIndex_; }
    void SetRandomAtkSkillIndex(int index) override { mRandomAtkSkillIndex_ = index; }
    std::vector<int> mPvpSelfSkillIndexList() const override { return mPvpSelfSkillIndexList_; }
    bool mIsPvpUpdate() const override { return mIsPvpUpdate_; }
    void SetPvpUpdate(bool update) override { mIsPvpUpdate_ = update; }
    std::map<std::string, PvpInfo> mPvpPlayerInfoDic() const override;
    bool mIsStartCountDown() const override { return mIsStartCountDown_; }
    int mPvpWaitingCountDownTime() const override { return mPvpWaitingCountDownTime_; }
    void SetPvpWaitingCountDownTime(int count) override { mPvpWaitingCountDownTime_ = count; }
    int mWaitingTime() const override { return mWaitingTime_; }
    void SetWaitingTime(int time) override { mWaitingTime_ = time; }
    void SetBattleTalkTag(int tag) override { mBattleTalkTag_ = tag; }

    static PvpInfo FreshRobotInfo();
    std::string SelfUuid() const;

private:
    int DrawRange(int lo, int hi) const;
    // The three robot steps over the own record (null: nothing changes).
    void RobotWaveStep(const PvpInfo* self);
    void RobotHpStep(const PvpInfo* self);
    void RobotSkillStep(const PvpInfo* self);
    void Wait(bool isWin);

    std::string mLastGiftTag_;
    Link<IAXChatManager>::Binding mChatBinding_;
    Link<IAXChatRunningData>::Binding mRegistryBinding_;
};

}  // namespace game
