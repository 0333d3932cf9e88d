/*
 * Shows one plane ability as locked or unlocked and plays the change when the plane's level
 * reaches it. InitWithData must run before Start, which paints the first state and does nothing
 * without data. CheckLevel is then called with each new level: it compares it with the last one
 * seen and, on a crossing, shrinks the lock and brings in the unlocked marks.
 */
#include "screens/hangar/Bg_StatusSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Bg_StatusSAComponent::InitWithData(const PlaneExtraAB& ability, int planeLevel) {
    mData = ability;
    mLastLv = planeLevel;
    mPlaneLv = planeLevel;
}

void Bg_StatusSAComponent::Start() {
    if (!mData) return;
    const bool unlocked = mPlaneLv >= mData->mActiveLv_;
    UI_WindowBase::SetShown(Bg_Type.get(), mData->mEffectAllTag_);
    WidgetSupport::SetText(Text_status.get(), Format(mData->mDescription_(), mData->mABValue_));
    if (Status && !unlocked) Status->SetAlpha(kLockedAlpha);
    UI_WindowBase::SetShown(Bg_Get.get(), unlocked);
    UI_WindowBase::SetShown(Icon_Get.get(), unlocked);
    UI_WindowBase::SetShown(Icon_Locked.get(), !unlocked);
    WidgetSupport::SetText(Text_UnlockLevel.get(),
                           Format(WidgetSupport::LabelFormat(Text_UnlockLevel.get()), mData->mActiveLv_));
}

bool Bg_StatusSAComponent::CheckLevel(int planeLevel) {
    mPlaneLv = planeLevel;
    // With an unlock level of 10, going from 9 to 10 or from 8 to 12 crosses it. A further call
    // with 12 does not, because mLastLv has moved on.
    const bool crossed = mData && mLastLv < mData->mActiveLv_ && planeLevel >= mData->mActiveLv_;
    mLastLv = planeLevel;
    if (!crossed) return false;
    if (GameRunningData* model = LiveRunningData()) model->SetPlaneAbUpdateDirty();
    // The reveal runs when the lock's tween ends, and the item may be destroyed by then; the
    // reference is tested for that first.
    engine::Ref<Bg_StatusSAComponent> self(this);
    const auto reveal = [self] {
        if (!self) return;
        if (self->Status) self->Status->SetAlpha(1);
        if (self->Bg_Get) {
            UI_WindowBase::SetShown(self->Bg_Get, true);
            engine::Color c = self->Bg_Get->color();
            // Starts transparent, or the fade to 1 would have nothing to show.
            c.a = 0;
            self->Bg_Get->SetColor(c);
            engine::UiTweens::Fade(self->Bg_Get.get(), 1, kUnlockTime);
        }
        if (self->Icon_Get) {
            UI_WindowBase::SetShown(self->Icon_Get, true);
            self->Icon_Get->transform()->SetLocalScale({0, 0, 0});
            engine::TransformTweens::Scale(self->Icon_Get->transform(), 1.0f, kUnlockTime)
                .SetEase(engine::Ease::OutBack);
        }
    };
    if (Icon_Locked)
        engine::TransformTweens::Scale(Icon_Locked->transform(), 0.0f, kUnlockTime)
            .SetEase(engine::Ease::InBack)
            .OnComplete(reveal);
    else
        reveal();
    return true;
}

ENGINE_REGISTER_TYPE(Bg_StatusSAComponent);

}  // namespace game
