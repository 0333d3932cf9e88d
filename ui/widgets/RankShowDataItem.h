#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/UiEvent.h"
#include "ui/links/ModelRecords.h"

#include <memory>
#include <vector>

namespace game {

// A ranking row: it only holds its entry and index and tells the row widget of the social screens, bound to
// dataChangeAction, to redraw (the rank shown is mIndex + 1).
class RankShowDataItem : public engine::RecyclingCellView {
public:
    engine::UiEvent<> dataChangeAction;
    int mIndex = 0;
    std::shared_ptr<IRankingShowData> mData;

    void SetData(const std::vector<std::shared_ptr<IRankingShowData>>& list, int dataIndex);

    static void Reflect(engine::TypeBuilder<RankShowDataItem>& t);
};

}  // namespace game
