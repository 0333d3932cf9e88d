/*
 * Draws one piece of equipment in the award panel and reports a tap on it by index. Drawing waits
 * for Start: data given earlier is stored and drawn there, data given later is drawn at once. The
 * tap does not mark the item itself; the mark changes when RefreshState is called with the
 * selected index.
 */
#include "screens/chests/ItemEpicEquipSAComponent.h"

#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "platform/ui/Button.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <string>
#include <utility>

namespace game {

namespace {

using equipmentsprites::Into;

void Fire(const std::string& group, int value) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(std::to_string(value), group);
}

}  // namespace

void ItemEpicEquipSAComponent::InitWithData(std::shared_ptr<BaseEquipmentData> data, int index) {
    mData = std::move(data);
    mIndex = index;
    if (mStartTag) Draw();
}

void ItemEpicEquipSAComponent::Start() {
    ItemEpicEquipSAComponent_Generated::Start();
    // From here on InitWithData draws by itself.
    mStartTag = true;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // An item that is already chosen sends nothing. Both fields are read at the tap, so
            // they follow later updates.
            if (!mSelectedTag) Fire(RefreshGroups::kCountEipcBoxSelectAwardEquip, mIndex);
        });
    Draw();
}

void ItemEpicEquipSAComponent::RefreshState(int selIndex) {
    // Passing the same index to a whole row marks the matching item and clears the others.
    mSelectedTag = selIndex == mIndex;
    UI_WindowBase::SetShown(Img_Chosen, mSelectedTag);
}

void ItemEpicEquipSAComponent::Draw() {
    GameRunningData* model = LiveRunningData();
    if (!mData || !model) return;
    model->GetBackIconByType(mData->mQualityType_, Into(Img_Quality.get(), false));
    model->GetTypeBackIconByType(mData->mQualityType_, Into(Img_TypeBg.get(), false));
    // The sprite arrives through a callback, so the control is captured as a Ref and tested again
    // there before use.
    engine::Ref<engine::Image> kind(Img_Type.get());
    model->GetTypeIconByType(mData->mGoodType_, [kind](engine::Sprite* sprite) {
        if (!kind || !sprite) return;
        kind->SetSprite(engine::Ref<engine::Sprite>(sprite));
        // Comes after SetSprite because the native size is taken from the sprite just set.
        kind->SetNativeSize();
    });
    // Layouts with a skill icon show either the plain icon or the skill icon on its own
    // background; layouts without one draw every kind in Img_Icon.
    if (Img_SkillIcon) {
        const bool skill = mData->mGoodType_ == GoodType::eSkillEq;
        UI_WindowBase::SetShown(Img_Icon, !skill);
        UI_WindowBase::SetShown(Img_SkillBg, skill);
        if (skill) {
            mData->GetIcon(Into(Img_SkillIcon.get(), false));
            mData->GetSkillBack(Into(Img_SkillBg.get(), false));
        } else {
            mData->GetIcon(Into(Img_Icon.get(), false));
        }
    } else {
        mData->GetIcon(Into(Img_Icon.get(), false));
    }
    // Reached only with data and a live model, so an early return leaves the object's visibility
    // as it was.
    UI_WindowBase::SetShown(gameObject(), true);
}

ENGINE_REGISTER_TYPE(ItemEpicEquipSAComponent);

}  // namespace game
