#pragma once

#include "ui_holders/UI_PvpMatch_Generated.h"

#include "model/items/ItemEnums.h"
#include "online/chat/AXChatManager.h"
#include "screens/hangar/HangarStage.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GameManager;
class ItemEquip;
class PlayerInfo;

// The wait before a PvP battle: an opponent from the match list or, at the time-out, perhaps the robot; the
// opponent's card; the battle start 3 s after the match channel opens, which takes the stake first.
class UI_PvpMatch : public UI_PvpMatch_Generated {
public:
    static constexpr int kTickFrames = 60;
    static constexpr float kStartSeconds = 3;

    PvpModeType mPvpModeType_ = PvpModeType::eNormal;
    PvpLevelDataType mPvpLevelDataType_ = PvpLevelDataType::eCoinLevel;
    PvpFriendlyType mPvpFriendlyType_ = PvpFriendlyType::eNormal;
    std::string mRoomId_;
    int mWaitingTime_ = 0;
    int mMaxWaitingTime_ = 25;
    bool mStartUpdate_ = false;
    bool mIsAddRobbot_ = false;
    bool mIsChatPvp_ = false;
    std::vector<engine::Ref<ItemEquip>> mEquipedItemList;
    // Ability kind -> (sum of first values, sum of second values, link index of the first).
    std::map<int, std::array<int, 3>> extraABDic;
    std::map<PlaneExtraABType, int> mPlaneABDic_;
    // The hangar's showroom holders ("PlaneObj_equip", "_select", "_show") and where the equipment holder stood.
    HangarStage mStage;
    // The opponent's plane under the showroom holder, once loaded.
    engine::Ref<engine::GameObject> mPlaneModel_;

    void Init() override;
    void OnInit(const std::string& roomId, PvpModeType type, PvpLevelDataType levelType, PvpFriendlyType friendlyType,
                bool isCreateRoomMode, bool isEnterGame, bool isAddRobbot, bool isChatPvp);
    void OnInitByMatch(PvpModeType type, PvpLevelDataType levelType);
    void SetMatchPlayerUUIDList(const std::vector<std::string>& uuids);
    void UpdatePlayerInfo(const std::string& uuid, bool isRobbot);
    // The match channel opened: the battle starts 3 s later, on the controller, after the stake is taken.
    void WebSocketOpenEvent(bool success);
    // Takes the stake of the type; false (and nothing taken, the lack shop opened, one line) when it is short.
    static bool CostFee(GameManager& gm, AXChatManager& chat, PvpFriendlyType type, bool isAddRobbot);
    void Update() override;
    // One waiting tick (every 60 frames while waiting).
    void WaitingTick();
    void ShowCard(const PlayerInfo& p);

    // The card's totals.
    static int GetTalentChangeVal(const PlayerInfo& p, TalentType t);
    void InitExtraAB(const PlayerInfo& p);
    int GetExtraAdditionChangeVal(ExtraSkillType kind) const;
    void InitPlaneAB(const PlayerInfo& p);
    int GetPlaneAttributeVal(PlaneExtraABType kind) const;
    int AttackTotal(const PlayerInfo& p) const;
    int HpTotal(const PlayerInfo& p) const;
    // The opponent's current plane in the showroom, when the model has a record and a model for it.
    void RefreshPlaneModel(const PlayerInfo& p);

    static void Reflect(engine::TypeBuilder<UI_PvpMatch>& t);

protected:
    void OnDestroy() override;

private:
    void Leave();
    int Total(const PlayerInfo& p, bool attack) const;
};

}  // namespace game
