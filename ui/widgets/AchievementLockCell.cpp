/*
 * Fills a label template with the record's stage and wave, and shows the one picture whose
 * position equals the lock index.
 */
#include "ui/widgets/AchievementLockCell.h"

#include "framework/Format.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void AchievementLockCell::SetData(const std::shared_ptr<IStageAward>& record) {
    mData = record;
    if (isStart) InitUI();
}

void AchievementLockCell::Start() {
    isStart = true;
    // The label text is the template, so it is read once before InitUI writes over it.
    LockTitle_str = LockTitle ? LockTitle->text() : std::string();
    InitUI();
}

void AchievementLockCell::InitUI() {
    if (!mData) return;
    const int lock = mData->GetLockIndex();
    // Index 0 always shows 2 and 1; otherwise stage 3, wave 5 gives 4 and 5.
    if (lock != 0)
        WidgetSupport::SetText(LockTitle.get(), Format(LockTitle_str, mData->GetStage() + 1, mData->GetWave()));
    else
        WidgetSupport::SetText(LockTitle.get(), Format(LockTitle_str, 2, 1));
    // An index outside the list hides every picture.
    for (std::size_t i = 0; i < LockItemList.size(); ++i)
        UI_WindowBase::SetShown(LockItemList[i].get(), static_cast<int>(i) == lock);
}

void AchievementLockCell::Reflect(engine::TypeBuilder<AchievementLockCell>& t) {
    t.Base<engine::RecyclingCellView>();
    t.Field("LockItemList", &AchievementLockCell::LockItemList);
}

ENGINE_REGISTER_TYPE(AchievementLockCell);

}  // namespace game
