#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/RankShowDataItem.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// A ranking list: rows as high as their template, measured once it answers a positive height.
class RankListRecycleScrollController : public RecordScrollController<IRankingShowData> {
public:
    engine::Ref<RankShowDataItem> cellViewPrefab;
    float mViewSize = 0;

    float GetCellViewSize(engine::RecyclingScroller* s, int dataIndex) override;
    engine::RecyclingCellView* GetCellView(engine::RecyclingScroller* s, int dataIndex, int cellIndex) override;

    static void Reflect(engine::TypeBuilder<RankListRecycleScrollController>& t);
};

}  // namespace game
