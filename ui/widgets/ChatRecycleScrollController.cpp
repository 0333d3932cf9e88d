/*
 * Stores a message list, reports its row count and heights to a scroller, and scrolls long lists
 * to the newest end.
 */
#include "ui/widgets/ChatRecycleScrollController.h"

namespace game {

namespace {
constexpr float kOneLine = 85;
constexpr float kPerLine = 24;
constexpr std::size_t kJumpAfter = 5;
}  // namespace

void ChatRecycleScrollController::SetData(const std::vector<std::shared_ptr<IAerixMqttMsg>>& list) {
    mData_ = list;
    // Until this is set the row count is 0, whatever mData_ holds.
    hasData_ = true;
    if (!mScroller_) return;
    // The reload must come first, so that the jump targets a row of the new list.
    mScroller_->ReloadData(0);
    // Six messages jump to index 5; five stay at the start.
    if (list.size() > kJumpAfter) mScroller_->JumpToDataIndex(static_cast<int>(list.size()) - 1);
}

int ChatRecycleScrollController::GetNumberOfCells(engine::RecyclingScroller* /*s*/) {
    return hasData_ ? static_cast<int>(mData_.size()) : 0;
}

float ChatRecycleScrollController::GetCellViewSize(engine::RecyclingScroller* /*s*/, int dataIndex) {
    // A bad index or an empty entry gets the height of one line.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(mData_.size()) || !mData_[static_cast<std::size_t>(dataIndex)])
        return kOneLine;
    const int lines = mData_[static_cast<std::size_t>(dataIndex)]->lineNum();
    // Three lines give 85 + 24 * 2 = 133.
    return lines <= 1 ? kOneLine : kOneLine + kPerLine * static_cast<float>(lines - 1);
}

void ChatRecycleScrollController::Reflect(engine::TypeBuilder<ChatRecycleScrollController>& t) {
    t.Field("mScroller_", &ChatRecycleScrollController::mScroller_);
    t.Field("mChatOthersPrefab_", &ChatRecycleScrollController::mChatOthersPrefab_);
    t.Field("mChatOneselfPrefab_", &ChatRecycleScrollController::mChatOneselfPrefab_);
}

ENGINE_REGISTER_TYPE(ChatRecycleScrollController);

}  // namespace game
