#pragma once

#include "ui_holders/UI_PlayerInfo_Generated.h"

#include "model/records/PlayerInfo.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/hangar/HangarStage.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

class GameRunningData;
class ItemEquip;
class RankingShowData;

// The profile card: a player's snapshot (avatar, name, gender, flag, level, status, play time, furthest stage,
// kills, equipment, planes and the combined attack and HP); the player's own card edits name, gender, status line
// and avatar.
class UI_PlayerInfo : public UI_PlayerInfo_Generated, public IUI_PlayerInfo {
public:
    static constexpr const char* kName = WindowNames::kUI_PlayerInfo;
    static constexpr float mCellWidth = 99;
    static constexpr float kStripTime = 0.3f;
    static constexpr float kPopUpFade = 0.2f;

    std::optional<PlayerInfo> mPlayerInfo;
    bool mSelfTag = false;
    bool mRankInfoTag = true;
    bool mBaseInfoChangeTag = false;
    HangarStage mStage;
    std::vector<engine::Ref<ItemEquip>> mEquipedItemList;
    engine::Vector3 mTargetPos;
    bool OprateTag = true;

    void ShowSelfInfo(int rankTag) override;
    void InitWithData(const PlayerInfo& info, const RankingShowData* rankData);

    // Play time as the card shows it, with the show texts of rows 24 (hours), 25 (minutes) and 26 (seconds).
    static std::string GetTimeStr(std::int64_t totalSeconds, const std::function<std::string(int)>& showText);
    // The card's attack and HP of a snapshot, over the model's planes and talents.
    static std::pair<int, int> CalculateAtkAndHp(const PlayerInfo& info, const GameRunningData& model);

    static void Reflect(engine::TypeBuilder<UI_PlayerInfo>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool CanEdit() const { return mSelfTag && !mRankInfoTag; }
    void Wire();
    void ShowBaseInfo();
    void ShowAvatar();
    void ShowGender();
    void ShowStage();
    void ShowEquipment();
    void ShowPlaneStrip();
    void MoveStrip(float by);
    void ShowPopUp(engine::GameObject* panel, UI_Base* body);
    void HidePopUp(engine::GameObject* panel, UI_Base* body);
    bool IsOpen(engine::GameObject* panel) const;
    void ConfirmRename();
    void PickGender(int sex, bool on);
    void ConfirmStatus();
    void OnBackKey();
    void CloseWindow();
    engine::Routine ModelRoutine();

    bool closed_ = false;
};

}  // namespace game
