#include "ui/widgets/AchievementDifctCell.h"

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
    WidgetSupport::SetActive(Obj_Simple.get(), mData->GetStage() == -10);
    WidgetSupport::SetActive(Obj_Hard.get(), mData->GetStage() == -11);
    WidgetSupport::SetActive(Obj_Hell.get(), mData->GetStage() == -12);
}

ENGINE_REGISTER_TYPE(AchievementDifctCell);

}  // namespace game
