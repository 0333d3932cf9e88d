/*
 * Fills one plane entry of the endless switch list and reports when it is picked. InitWith stores
 * the plane, its usable flag and the callback, draws the icons and level, and listens to the
 * toggle, whose changes arrive in OnToggle.
 */
#include "screens/modes/Btn_PlaneItem_EndlessSAComponent.h"

#include "controller/GameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Toggle.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <functional>

namespace game {

void Btn_PlaneItem_EndlessSAComponent::InitWith(std::shared_ptr<PlayerPlaneData> planeData, bool canUse,
                                                std::function<void(Btn_PlaneItem_EndlessSAComponent*)> selectAction) {
    PlaneData = std::move(planeData);
    IsCanUse = canUse;
    selectAction_ = std::move(selectAction);
    // The format is taken before SetText below overwrites the label, and kept so that a repeated
    // InitWith does not read it from the label again.
    if (mPlaneLvFormatStr.empty()) mPlaneLvFormatStr = WidgetSupport::LabelFormat(Text_Plane_Level.get());
    UI_WindowBase::SetShown(Icon_Death.get(), !IsCanUse);
    if (PlaneData) {
        PlaneData->GetQualityIcon(WidgetSupport::IntoImage(Icon_PlaneType.get()));
        PlaneData->GetUnLockedIcon(WidgetSupport::IntoImage(Icon_Plane.get()));
        if (Text_Plane_Level) Text_Plane_Level->SetText(Format(mPlaneLvFormatStr, PlaneData->mLv_()));
    }
    if (auto* toggle = GetComponent<engine::Toggle>())
        toggle->onValueChanged().AddListener([this](bool on) { OnToggle(on); });
}

// Gives null when the entry has no child named "Checkmark", so callers have to check.
engine::GameObject* Btn_PlaneItem_EndlessSAComponent::CheckMark() const {
    engine::Transform* mark = transform()->Find("Checkmark");
    return mark ? mark->gameObject() : nullptr;
}

void Btn_PlaneItem_EndlessSAComponent::OnToggle(bool on) {
    // The toggle also reports being switched off, which is not a pick.
    if (!on) return;
    if (!IsCanUse)
        if (GameManager* gm = GameManager::GetInstance(); gm && gm->GetRunningData())
            gm->GetRunningData()->ShowTips(kDeadPlaneTip, false, "");
    // This runs for a dead plane too, after its tip, so the receiver has to look at IsCanUse
    // before switching.
    if (selectAction_) selectAction_(this);
}

ENGINE_REGISTER_TYPE(Btn_PlaneItem_EndlessSAComponent);

}  // namespace game
