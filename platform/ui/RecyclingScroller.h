#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class RecyclingScroller;
class RectTransform;
class ScrollRect;

// Base of the cells a recycling scroller shows; a view is handed out again for other indices.
class RecyclingCellView : public Behaviour {
public:
    std::string cellIdentifier;
    int cellIndex = -1;
    int dataIndex = -1;
    bool active = false;

    // Redraws from the current data; called by RefreshActiveCellViews.
    virtual void RefreshCellView() {}

    static void Reflect(TypeBuilder<RecyclingCellView>& t);

private:
    friend class RecyclingScroller;
    Ref<GameObject> template_;  // the template the view was made from, for reuse
};

// What a list tells its scroller: how many cells, how long each is along the scroll axis, and the view of one.
class IRecyclingScrollerDelegate {
public:
    virtual ~IRecyclingScrollerDelegate() = default;
    virtual int GetNumberOfCells(RecyclingScroller* scroller) = 0;
    virtual float GetCellViewSize(RecyclingScroller* scroller, int dataIndex) = 0;
    virtual RecyclingCellView* GetCellView(RecyclingScroller* scroller, int dataIndex, int cellIndex) = 0;
};

// Keeps only the visible cells of a long list alive inside a scroll rect's content. A cell is visible when any
// part of it lies in the viewport; views that leave are deactivated and kept for reuse. A looping list lays its
// data out three times and, whenever the position strays from the middle copy, moves back by one copy, so it
// scrolls on without end. Cell indices count laid-out cells; data indices are cell indices modulo the count.
class RecyclingScroller : public Behaviour {
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
    enum class TweenType { immediate = 0, linear = 1, easeOutQuad = 2 };
    enum class LoopJumpDirection { Closest = 0, Up = 1, Down = 2 };

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0;
    bool loop = false;

    IRecyclingScrollerDelegate* Delegate() const;
    // The list reloads at the scroller's next update.
    void SetDelegate(IRecyclingScrollerDelegate* d);
    // Asks for every cell again; the factor places the list (0 start, 1 end).
    void ReloadData(float scrollPositionFactor = 0);
    // A recycled view made from the template, else a new instance of it, under the content.
    RecyclingCellView* GetCellView(RecyclingCellView* cellTemplate);
    void RefreshActiveCellViews();

    int NumberOfCells() const { return dataCount_; }
    int StartCellViewIndex() const { return first_; }
    int EndCellViewIndex() const { return last_; }
    int StartDataIndex() const { return DataIndexOf(first_); }
    int EndDataIndex() const { return DataIndexOf(last_); }
    // The first visible view showing the data index.
    RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // The content's length beyond the viewport: the largest scroll position.
    float ScrollSize() const;
    float ScrollRectSize() const;
    // Of the middle copy when looping.
    float GetScrollPositionForDataIndex(int dataIndex, bool beforeCell = true) const;
    float GetScrollPositionForCellViewIndex(int cellIndex, bool beforeCell = true) const;
    // Scrolls so that the point `cellOffset` (0..1) of the cell sits at `scrollerOffset` (0..1) of the viewport,
    // at once or gliding over `tweenTime` seconds; `jumpComplete` runs when the jump is done. A looping list
    // goes to the copy of the cell that is closest, or the nearest one up (towards the start) or down.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         TweenType tweenType = TweenType::immediate, float tweenTime = 0,
                         const std::function<void()>& jumpComplete = {},
                         LoopJumpDirection loopJumpDirection = LoopJumpDirection::Closest);
    ScrollRect* scrollRect() const;
    RectTransform* container() const;

    static void Reflect(TypeBuilder<RecyclingScroller>& t);

protected:
    void LateUpdate() override;

private:
    void Layout();
    void UpdateVisible();
    void Recycle(RecyclingCellView* view);
    int DataIndexOf(int cellIndex) const { return cellIndex < 0 || dataCount_ == 0 ? -1 : cellIndex % dataCount_; }
    float JumpTarget(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
    // Length of one copy of the data, its trailing spacing included; 0 unless looping.
    float LoopLength() const;
    void WrapLoop();
    float Axis(float x, float y) const { return scrollDirection == ScrollDirection::Vertical ? y : x; }

    Ref<Component> delegate_;
    bool reloadPending_ = false;
    int dataCount_ = 0;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    std::map<int, Ref<RecyclingCellView>> visible_;
    std::vector<Ref<RecyclingCellView>> recycled_;
    int first_ = -1;
    int last_ = -1;
    float lastPosition_ = -1;
    TweenHandle jump_;
};

}  // namespace engine
