#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RecyclingScroller.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The part every list controller shares: the scroller it is the delegate of, the records it shows, a reload
// at the start whenever the owner hands it a new list, and cell views named for their rows. Until the owner
// calls SetData the list has no cells.
template <class Record>
class RecordScrollController : public engine::Behaviour, public engine::IRecyclingScrollerDelegate {
public:
    using List = std::vector<std::shared_ptr<Record>>;

    engine::Ref<engine::RecyclingScroller> scroller;

    virtual void SetData(const List& list) {
        _data = list;
        hasData_ = true;
        if (scroller) scroller->ReloadData(0);
    }
    const List& data() const { return _data; }
    int GetNumberOfCells(engine::RecyclingScroller* /*s*/) override {
        return hasData_ ? static_cast<int>(_data.size()) : 0;
    }

protected:
    void Start() override {
        if (scroller) scroller->SetDelegate(this);
    }
    // A recycled (or new) view of the template, named.
    template <class Cell>
    Cell* MakeCell(Cell* cellTemplate, const std::string& name) {
        if (!scroller || !cellTemplate) return nullptr;
        auto* cell = dynamic_cast<Cell*>(scroller->GetCellView(cellTemplate));
        if (cell) cell->gameObject()->SetName(name);
        return cell;
    }
    const std::shared_ptr<Record>* At(int dataIndex) const {
        return dataIndex >= 0 && dataIndex < static_cast<int>(_data.size())
                   ? &_data[static_cast<std::size_t>(dataIndex)]
                   : nullptr;
    }

    List _data;
    bool hasData_ = false;
};

// A list of one cell class, one record a cell, of a fixed size, the cells named "Cell_<data index>".
template <class Record, class Cell, int kSize>
class SingleCellScrollController : public RecordScrollController<Record> {
public:
    static constexpr float kCellSize = static_cast<float>(kSize);

    engine::Ref<Cell> cellViewPrefab;

    float GetCellViewSize(engine::RecyclingScroller* /*s*/, int /*dataIndex*/) override { return kCellSize; }
    engine::RecyclingCellView* GetCellView(engine::RecyclingScroller* /*s*/, int dataIndex,
                                           int /*cellIndex*/) override {
        const auto* record = this->At(dataIndex);
        Cell* cell = this->MakeCell(cellViewPrefab.get(), "Cell_" + std::to_string(dataIndex));
        if (cell && record) cell->SetData(*record);
        return cell;
    }
};

// A grid of rows of `numberOfCellsPerRow` records (the bag, the forge list), each row 130 high and named
// "Cell <first> to <last>" (the last row's last may pass the list's end).
template <class Record, class Row>
class RowScrollController : public RecordScrollController<Record> {
public:
    static constexpr float kRowSize = 130.0f;

    engine::Ref<Row> cellViewPrefab;
    int numberOfCellsPerRow = 5;

    int GetNumberOfCells(engine::RecyclingScroller* s) override {
        const int count = RecordScrollController<Record>::GetNumberOfCells(s);
        if (count == 0 || numberOfCellsPerRow <= 0) return 0;
        return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(numberOfCellsPerRow)));
    }
    float GetCellViewSize(engine::RecyclingScroller* /*s*/, int /*dataIndex*/) override { return kRowSize; }
    engine::RecyclingCellView* GetCellView(engine::RecyclingScroller* /*s*/, int dataIndex,
                                           int /*cellIndex*/) override {
        const int first = dataIndex * numberOfCellsPerRow;
        Row* row = this->MakeCell(cellViewPrefab.get(), "Cell " + std::to_string(first) + " to " +
                                                            std::to_string(first + numberOfCellsPerRow - 1));
        if (row) row->SetData(this->_data, first);
        return row;
    }
};

}  // namespace game
