#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BountyMission;
class BountyMissionRuntime;
class Bg_Plane_1SAComponent;
class DelegatePlaneItemSAComponent;
class PlayerPlaneData;
class UI_FormationCruise;

// One slot of the plane-choice panel: the chosen plane's cell and index, and the quality the slot requires.
struct BountySelectPlaneData {
    engine::Ref<DelegatePlaneItemSAComponent> mCurItemComponent_;
    int mMinQuality_ = 0;
    engine::Ref<Bg_Plane_1SAComponent> mSlot_;
    int mSelectPlaneIndex_ = -1;
};

// One mission card of the bounty board: its quality skin, name, rewards and duration, and by its state the send
// button, the countdown with speed-up and stop, or the claim. Sending fills the board's plane-choice panel.
class DelegateItemSAComponent : public engine::Behaviour {
public:
    BountyMissionRuntime* mBountyMissionRuntime_ = nullptr;
    const BountyMission* mBountyMission_ = nullptr;
    engine::Ref<UI_FormationCruise> mFatherUI_;
    std::vector<BountySelectPlaneData> mSelectItemArray_;
    std::vector<int> mWillShowPlaneIndexList_;
    std::vector<engine::Ref<engine::GameObject>> mAddedPlaneItemList_;
    std::vector<engine::Ref<engine::GameObject>> mRewardCells_;
    int mUpdateTimer_ = 0;
    bool mForceRefresh_ = false;

    std::array<engine::Ref<engine::GameObject>, 6> Skin_Lv, Mission;  // C to SSS
    engine::Ref<engine::Text> Text_Mission_Name, Text_Send_Time, Text_MissionTime, Text_GemNum_BuyTime;
    engine::Ref<engine::GameObject> Send_Troops, Cruiseing, Reward, PlaneObj;
    engine::Ref<engine::Slider> Slider_MissionTime;
    engine::Ref<engine::Button> Btn_Send, Btn_SpeedUp, Btn_Stop, Btn_Claim;

    // "HH:MM:00" of a mission's minutes.
    static std::string DurationText(int minutes);

    void InitWith(BountyMissionRuntime* mission, UI_FormationCruise* board);
    void DrawState(bool force);
    // One frame of the countdown.
    void Tick();
    void SpeedUp();
    void Claim();
    void Stop();
    void ConfirmStop();
    void Send();
    void Choose(DelegatePlaneItemSAComponent* cell);
    void Release(std::size_t slot);
    void AutoFill();
    void ConfirmSend();

    static void Reflect(engine::TypeBuilder<DelegateItemSAComponent>&) {}

protected:
    void Awake() override;
    void Update() override;

private:
    std::ptrdiff_t IndexInBoard() const;
    void DrawSentPlanes();
    bool Fits(std::size_t slot, const PlayerPlaneData& plane) const;
    void Assign(std::size_t slot, DelegatePlaneItemSAComponent* cell);
    void SendCheck();
    bool Started() const;
};

}  // namespace game
