#pragma once

#include "model/records/RankingShowData.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// A board's recycled rows: at most mInitItemNum_ copies of the row template exist however many entries there
// are; scrolling moves the row that left one end to the other and refills it, and the rows' parent grows a
// row-step per recycled row so that the scroll view keeps its range. Each row's name is its rank.
class RankList {
public:
    // Fills a row with its rank and entry (null past the list); firstFill for a freshly made row.
    using Fill = std::function<void(engine::GameObject& row, int rank, const RankingShowData* entry, bool firstFill)>;

    int mInitItemNum_ = 15;
    float mItemHeight_ = 85, mSpace_ = 10;
    int mRealInitItemNum_ = 0;
    float mOriginHeight_ = 1435.0f;
    int mRanking_ = 0;
    int mLastAddOffset_ = 0;
    std::vector<engine::Ref<engine::GameObject>> mItemList_;
    const std::vector<RankingShowData>* mList_ = nullptr;

    // Makes the first rows under the template's parent, each filled with its entry.
    void InitRank(const std::vector<RankingShowData>& list, engine::GameObject& rowTemplate, const Fill& fill);
    // The scroll handler: y is the content's vertical position.
    void ChangeValue(float y);
    // The rank a row shows (its name), 0 when the name is no number.
    static int RankOf(const engine::GameObject& row);

private:
    float Step() const { return mItemHeight_ + mSpace_; }
    void SetRank(engine::GameObject& row, int rank);
    void SetParentHeight(float h);
    Fill fill_;
    engine::RectTransform* grid_ = nullptr;
};

}  // namespace game
