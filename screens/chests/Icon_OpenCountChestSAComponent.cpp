/*
 * Shows one milestone of the count epic box and sends its index when the box is tapped. Start
 * wires the button and the kind icon, then RefreshState rebuilds the progress from the live game
 * data and updates label, button and animation. RefreshState can be called again after a claim or
 * a new open, as it keeps no progress of its own.
 */
#include "screens/chests/Icon_OpenCountChestSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "screens/ScreenControls.h"
#include "screens/chests/EpicBoxProgress.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>
#include <vector>

namespace game {

namespace {

using equipmentsprites::Into;

// The kind shown on each of the first four milestones; later ones show a wingman.
GoodType MilestoneKind(int index) {
    // Index 0 has no case and takes the default, so it shows the same kind as indexes from 4 up.
    switch (index) {
        case 1:
            return GoodType::eMicrochip;
        case 2:
            return GoodType::eAmor;
        case 3:
            return GoodType::eWeapon;
        default:
            return GoodType::eWingman;
    }
}

int SkeloIndexOf(const std::string& animation) {
    return animation == "bx5" ? 5 : animation == "bx3" ? 3 : 1;
}

void Fire(const std::string& group, int value) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(std::to_string(value), group);
}

}  // namespace

void Icon_OpenCountChestSAComponent::InitWithData(const ShopEpicAwardData& data, int rCount) {
    mData = data;
    mRoundCount = rCount;
    // Before Start the data is just stored, and Start does the first refresh.
    if (started_) RefreshState();
}

void Icon_OpenCountChestSAComponent::Start() {
    Icon_OpenCountChestSAComponent_Generated::Start();
    started_ = true;
    if (!mData) return;
    if (Btn_Box) {
        // Copied into the listener, so the tap does not reach back into this component.
        const int index = mData->mIndex_;
        // Clearing first keeps a single tap from firing the event more than once.
        Btn_Box->onClick().RemoveAllListeners();
        Btn_Box->onClick().AddListener([index] { Fire(RefreshGroups::kShowCountEipcBoxAwards, index); });
    }
    if (GameRunningData* model = LiveRunningData())
        model->GetTypeIconByType(MilestoneKind(mData->mIndex_), Into(Icon_Type.get(), false));
    RefreshState();
}

void Icon_OpenCountChestSAComponent::RefreshState() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!mData || !gm || !model) return;
    std::vector<int> goals;
    // The goals keep the list's order, because the milestone index is used as a position in them.
    for (const auto& m : model->GetShopEpicAwardList()) goals.push_back(m.mCount_);
    const EpicBoxProgress progress = EpicBoxProgress::Of(*gm, goals);
    const int index = mData->mIndex_;
    WidgetSupport::SetText(Text_Goal.get(), "x" + std::to_string(progress.GoalLabel(index)));
    // A claimed box loses its button and so can no longer open the awards; it returns when a new
    // cycle empties the claimed list.
    UI_WindowBase::SetShown(Btn_Box, !progress.Claimed(index));
    const std::string animation = progress.Animation(index);
    const int state = SkeloIndexOf(animation);
    // An unchanged state stops here so that the running loop does not restart at each refresh. The
    // label and button above are updated on every call.
    if (state == mSkeloIndex) return;
    mSkeloIndex = state;
    auto* skeleton = Obj_Skelo ? Obj_Skelo->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (engine::AnimationState* anim = skeleton ? skeleton->animationState() : nullptr)
        anim->SetAnimation(0, animation, true);
}

ENGINE_REGISTER_TYPE(Icon_OpenCountChestSAComponent);

}  // namespace game
