/*
 * Shows a long ranking with a small fixed set of row objects. InitRank makes the first rows below
 * the template and remembers the list, and ChangeValue then turns the scroll position into a
 * number of rows to shift, moving rows from one end to the other. A row's name holds its rank, and
 * the next row moved takes its rank and place from its neighbour, so names, positions and the
 * order of mItemList_ must stay in step. The list passed in is not copied and must outlive this
 * object's use of it.
 */
#include "screens/social/RankList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace game {

// The whole name has to be a number: "12" gives 12, while "12a", an empty name or a value too
// large for int gives 0.
int RankList::RankOf(const engine::GameObject& row) {
    const std::string& name = row.name();
    int rank = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), rank);
    return ec == std::errc() && end == name.data() + name.size() ? rank : 0;
}

void RankList::SetRank(engine::GameObject& row, int rank) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, rank).ptr;
    row.SetName(std::string(digits, end));  // short: no heap
}

void RankList::SetParentHeight(float h) {
    if (!grid_) return;
    engine::Vector2 size = grid_->sizeDelta();
    size.y = h;
    grid_->SetSizeDelta(size);
}

// Meant for one run on a fresh object: mRanking_ counts on from its present value and new rows are
// appended to mItemList_.
void RankList::InitRank(const std::vector<RankingShowData>& list, engine::GameObject& rowTemplate, const Fill& fill) {
    mList_ = &list;
    fill_ = fill;
    // With the default sizes a step is 95. A list of 40 entries gets 15 rows and a height of 1425;
    // a list of 4 gets 4 rows and 380.
    mRealInitItemNum_ = std::min(mInitItemNum_, static_cast<int>(list.size()));
    mOriginHeight_ = Step() * static_cast<float>(mRealInitItemNum_);
    if (mRealInitItemNum_ == 0) return;
    engine::Transform* parent = rowTemplate.transform()->parent();
    // A parent that is no RectTransform leaves grid_ null, and SetParentHeight then does nothing.
    grid_ = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
    const engine::Vector3 origin = rowTemplate.transform()->localPosition();
    mItemList_.reserve(static_cast<std::size_t>(mRealInitItemNum_));
    for (int i = 0; i < mRealInitItemNum_; ++i) {
        ++mRanking_;
        engine::GameObject* row = engine::Object::Instantiate(&rowTemplate, parent, false);
        if (!row) continue;
        row->SetActive(true);
        SetRank(*row, mRanking_);
        engine::Vector3 p = origin;
        // Rows run downwards, so y falls by one step per row, starting at the template's own
        // position.
        p.y -= Step() * static_cast<float>(i);
        row->transform()->SetLocalPosition(p);
        if (fill_) fill_(*row, mRanking_, &list[static_cast<std::size_t>(mRanking_ - 1)], true);
        mItemList_.emplace_back(row);
    }
}

void RankList::ChangeValue(float y) {
    if (!mList_ || mItemList_.empty()) return;
    // Pulling the content above its top counts as position 0, which brings the first ranks back.
    if (y <= 0) {
        SetParentHeight(mOriginHeight_);
        y = 0;
    }
    const int count = static_cast<int>(mList_->size());
    const int first = static_cast<int>(std::floor(y / Step()));
    // Limits the shift so that the last row stops at the last entry. With 40 entries and 15 rows,
    // y = 200 gives a shift of 2, and no scroll goes beyond 25.
    const int shift = std::min(count - mRealInitItemNum_, first);
    SetParentHeight(mOriginHeight_ + Step() * static_cast<float>(shift));
    auto fillRow = [&](engine::GameObject& row, int rank) {
        // The name is set even when there is no entry to fill, because the next move reads its
        // rank from it.
        SetRank(row, rank);
        if (rank >= 1 && rank <= count && fill_)
            fill_(row, rank, &(*mList_)[static_cast<std::size_t>(rank - 1)], false);
    };
    // Scrolling down: going from shift 0 to 2 turns the row of rank 1 into 16, then the row of
    // rank 2 into 17.
    if (shift > mLastAddOffset_) {
        const int moves = shift - mLastAddOffset_;
        mLastAddOffset_ = shift;
        for (int k = 0; k < moves; ++k) {
            engine::Ref<engine::GameObject> row = mItemList_.front();
            std::rotate(mItemList_.begin(), mItemList_.begin() + 1, mItemList_.end());
            // After the rotation the moved row is last, so the one before it is the former last
            // row.
            const engine::GameObject& before = *mItemList_[mItemList_.size() - 2];
            const int rank = RankOf(before) + 1;
            fillRow(*row, rank);
            engine::Vector3 p = before.transform()->localPosition();
            p.y -= Step();
            row->transform()->SetLocalPosition(p);
            row->transform()->SetAsLastSibling();
        }
    } else if (shift < mLastAddOffset_) {
        const int moves = mLastAddOffset_ - shift;
        mLastAddOffset_ = shift;
        for (int k = 0; k < moves; ++k) {
            // The mirror case: going from shift 2 to 1 takes the row of rank 17 and puts it above
            // rank 3 as rank 2.
            engine::Ref<engine::GameObject> row = mItemList_.back();
            std::rotate(mItemList_.rbegin(), mItemList_.rbegin() + 1, mItemList_.rend());
            const engine::GameObject& after = *mItemList_[1];
            const int rank = RankOf(after) - 1;
            fillRow(*row, rank);
            engine::Vector3 p = after.transform()->localPosition();
            p.y += Step();
            row->transform()->SetLocalPosition(p);
            row->transform()->SetAsFirstSibling();
        }
    }
}

}  // namespace game
