/*
 * Shows at most one of three objects, chosen by the bound record's stage number. SetData and Start
 * may come in either order: the first draws nothing, and the second finds both data and started
 * state.
 */
#include "ui/widgets/AchievementDifctCell.h"

#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void AchievementDifctCell::SetData(const std::shared_ptr<IStageAward>& record) {
    mData = record;
    if (isStart) InitUI();
}

void AchievementDifctCell::Start() {
    isStart = true;
    InitUI();
}

void AchievementDifctCell::InitUI() {
    if (!mData) return;
    UI_WindowBase::SetShown(Obj_Simple.get(), mData->GetStage() == -10);
    UI_WindowBase::SetShown(Obj_Hard.get(), mData->GetStage() == -11);
    UI_WindowBase::SetShown(Obj_Hell.get(), mData->GetStage() == -12);
}

ENGINE_REGISTER_TYPE(AchievementDifctCell);

}  // namespace game
