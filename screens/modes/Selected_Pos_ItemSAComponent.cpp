/*
 * Holds the skill picked for one slot and animates its picture from the chosen cell to the slot.
 * Select stores the skill, shows the picture and starts a tween whose end calls the caller back.
 * UnSelect clears the slot again, but refuses with false while that tween is playing.
 */
#include "screens/modes/Selected_Pos_ItemSAComponent.h"

#include "model/items/StageSkill.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/modes/Bg_Endless_Skill_ItemSAComponent.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

bool Selected_Pos_ItemSAComponent::Select(const Bg_Endless_Skill_ItemSAComponent& item,
                                          std::function<void()> onArrived) {
    mStageSkill_ = item.SkillData();
    UI_WindowBase::SetShown(Bg_Endless_SelectedSkill.get(), true);
    if (mStageSkill_) {
        mStageSkill_->GetIcon(WidgetSupport::IntoImage(Icon_Skill.get()));
        UI_WindowBase::SetShown(Bg_SkillPlus.get(), mStageSkill_->IsImproved());
    }
    // Without a picture there is nothing to fly, so onArrived runs before Select returns; callers
    // must cope with both timings.
    if (!Bg_Endless_SelectedSkill) {
        if (onArrived) onArrived();
        return true;
    }
    engine::Transform* image = Bg_Endless_SelectedSkill->transform();
    // The resting place is where the tween ends, so it has to be read before the picture is moved
    // onto the cell.
    const engine::Vector3 home = image->position();
    engine::Vector3 from = item.transform()->position();
    from.z -= 0.01f;
    image->SetPosition(from);
    mFlyTween_ = engine::TransformTweens::Move(image, home, kFlyTime)
                     .SetEase(engine::Ease::InSine)
                     .SetUpdate(true)
                     .OnComplete([done = std::move(onArrived)] {
                         if (done) done();
                     });
    return true;
}

bool Selected_Pos_ItemSAComponent::UnSelect() {
    if (IsFlying()) return false;
    mStageSkill_ = nullptr;
    mFlyTween_ = {};
    UI_WindowBase::SetShown(Bg_SkillPlus.get(), false);
    UI_WindowBase::SetShown(Bg_Endless_SelectedSkill.get(), false);
    return true;
}

ENGINE_REGISTER_TYPE(Selected_Pos_ItemSAComponent);

}  // namespace game
