/*
 * Supplies a scroller with rows of mixed kinds. KindOf sorts a record by its stage and lock index,
 * and both the size query and the cell creation switch on that result, so a row's size and its
 * prefab agree. The record reaches the new cell through SetData, after which the cell draws
 * itself.
 */
#include "ui/widgets/AchievementScrollController.h"

#include "framework/Format.h"

namespace game {

namespace {
enum class Kind { kHeader, kTask, kLock };
Kind KindOf(const IStageAward& r) {
    // The stage is tested first, so a header's lock index does not matter. With stage 2, a lock
    // index of -1 makes a task and 0 already makes a locked row.
    if (r.GetStage() < 0) return Kind::kHeader;
    return r.GetLockIndex() < 0 ? Kind::kTask : Kind::kLock;
}
}  // namespace

float AchievementScrollController::GetCellViewSize(engine::RecyclingScroller* /*s*/, int dataIndex) {
    const auto* record = At(dataIndex);
    if (!record || !*record) return 0;
    switch (KindOf(**record)) {
        case Kind::kHeader:
            return kHeaderSize;
        case Kind::kTask:
            return kTaskSize;
        default:
            return kLockSize;
    }
}

engine::RecyclingCellView* AchievementScrollController::GetCellView(engine::RecyclingScroller* /*s*/, int dataIndex,
                                                                    int /*cellIndex*/) {
    const auto* record = At(dataIndex);
    if (!record || !*record) return nullptr;
    const std::string name = Format("Cell_{0}", dataIndex);
    // The prefabs have different cell types, so a generic lambda binds the record and converts
    // each to the common base pointer; a null cell is passed on unbound.
    auto show = [&](auto* cell) -> engine::RecyclingCellView* {
        if (cell) cell->SetData(*record);
        return cell;
    };
    switch (KindOf(**record)) {
        case Kind::kHeader:
            return show(MakeCell(cellViewPrefabDifc.get(), name));
        case Kind::kTask:
            return show(MakeCell(cellViewPrefabTask.get(), name));
        default:
            return show(MakeCell(cellViewPrefabLock.get(), name));
    }
}

void AchievementScrollController::Reflect(engine::TypeBuilder<AchievementScrollController>& t) {
    t.Field("scroller", &AchievementScrollController::scroller);
    t.Field("cellViewPrefabDifc", &AchievementScrollController::cellViewPrefabDifc);
    t.Field("cellViewPrefabTask", &AchievementScrollController::cellViewPrefabTask);
    t.Field("cellViewPrefabLock", &AchievementScrollController::cellViewPrefabLock);
}

ENGINE_REGISTER_TYPE(AchievementScrollController);

}  // namespace game
