/*
 * Lays out a list from sizes its delegate reports and keeps views just for the cells in the
 * viewport. Layout fills sizes_ and offsets_; UpdateVisible compares them with the content's
 * position and moves views between visible_ and the recycled_ pool, asking the delegate for those
 * it lacks. The position is not stored here but read from the content's anchored position, which
 * the ScrollRect, jumps and SetScrollPosition all move. LateUpdate ties this together by reloading
 * when asked, wrapping a looping list and refreshing after a move. Indices and offsets hold until
 * the next Layout, so a reload has to come before anything that uses them.
 */
#include "platform/ui/RecyclingScroller.h"

#include "platform/engine/GameCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(RecyclingCellView)
ENGINE_REGISTER_TYPE(RecyclingScroller)

void RecyclingCellView::Reflect(TypeBuilder<RecyclingCellView>& t) {
    t.Field("cellIdentifier", &RecyclingCellView::cellIdentifier);
}

void RecyclingScroller::Reflect(TypeBuilder<RecyclingScroller>& t) {
    t.Field("scrollDirection", &RecyclingScroller::scrollDirection);
    t.Field("spacing", &RecyclingScroller::spacing);
    t.Field("loop", &RecyclingScroller::loop);
}

ScrollRect* RecyclingScroller::scrollRect() const {
    return GetComponent<ScrollRect>();
}

RectTransform* RecyclingScroller::container() const {
    const ScrollRect* s = scrollRect();
    return s ? s->content() : nullptr;
}

IRecyclingScrollerDelegate* RecyclingScroller::Delegate() const {
    return dynamic_cast<IRecyclingScrollerDelegate*>(delegate_.get());
}

// The delegate is held as a Component reference and cast back in Delegate(), so an implementation
// that is not a Component ends up as null and the list as empty.
void RecyclingScroller::SetDelegate(IRecyclingScrollerDelegate* d) {
    delegate_ = dynamic_cast<Component*>(d);
    reloadPending_ = true;
}

float RecyclingScroller::ScrollRectSize() const {
    const ScrollRect* s = scrollRect();
    const RectTransform* view = s ? s->viewRect() : nullptr;
    if (!view) return 0;
    const Rect r = view->rect();
    return Axis(r.width, r.height);
}

// Zero when the content is shorter than the viewport, which leaves 0 as the one position
// SetScrollPosition accepts.
float RecyclingScroller::ScrollSize() const {
    const RectTransform* c = container();
    if (!c) return 0;
    return std::max(0.0f, Axis(c->rect().width, c->rect().height) - ScrollRectSize());
}

// Vertical lists hang from the top and scroll by moving the content up; horizontal ones move it left.
float RecyclingScroller::ScrollPosition() const {
    const RectTransform* c = container();
    if (!c) return 0;
    return scrollDirection == ScrollDirection::Vertical ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

// Clamps to the scroll range, stops the ScrollRect's own glide so that it does not carry the
// content on, and refreshes the views at once. In a looping list that refresh may shift the
// position by whole copies, so ScrollPosition() can differ afterwards from the value passed in.
void RecyclingScroller::SetScrollPosition(float position) {
    RectTransform* c = container();
    if (!c) return;
    position = Mathf::Clamp(position, 0.0f, ScrollSize());
    Vector2 p = c->anchoredPosition();
    if (scrollDirection == ScrollDirection::Vertical)
        p.y = position;
    else
        p.x = -position;
    c->SetAnchoredPosition(p);
    if (ScrollRect* s = scrollRect()) s->StopMovement();
    UpdateVisible();
}

// Sizes 100 and 50 with spacing 10 give offsets 0 and 110 and a length of 160. When looping, the
// same data gives offsets 0, 110, 170, 280, 340, 450 and a length of 500.
void RecyclingScroller::Layout() {
    sizes_.clear();
    offsets_.clear();
    IRecyclingScrollerDelegate* d = Delegate();
    // The delegate is game code: one that throws counts no cells, or sizes that cell 0.
    int count = 0;
    if (d) GameCall::Run(delegate_.get(), "GetNumberOfCells", [&] { count = d->GetNumberOfCells(this); });
    dataCount_ = std::max(0, count);
    std::vector<float> dataSizes;
    for (int i = 0; i < dataCount_; ++i) {
        float size = 0;
        GameCall::Run(delegate_.get(), "GetCellViewSize", [&] { size = d->GetCellViewSize(this, i); });
        dataSizes.push_back(std::max(0.0f, size));
    }
    // With no data this is 0 even when looping, so the modulo below does not run on an empty
    // vector.
    const size_t cells = dataSizes.size() * (loop ? 3 : 1);
    float at = 0;
    for (size_t c = 0; c < cells; ++c) {
        offsets_.push_back(at);
        sizes_.push_back(dataSizes[c % dataSizes.size()]);
        // Spacing goes between cells, also where two copies meet, but not after the last one.
        at += sizes_.back() + (c + 1 < cells ? spacing : 0);
    }
    RectTransform* c = container();
    if (!c) return;
    const bool vertical = scrollDirection == ScrollDirection::Vertical;
    // The anchors stretch the content across the list and pin it to the start edge. Along the
    // scroll axis both anchors coincide, so the size delta is the full length there.
    c->SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
    c->SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
    c->SetPivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
    c->SetSizeDelta(vertical ? Vector2(0, at) : Vector2(at, 0));
}

// The first offset of the second copy equals one copy with its trailing spacing: 170 in the
// example at Layout. Looping is read from the laid-out sizes and not from the loop field, so
// changing that field takes effect at the next reload.
float RecyclingScroller::LoopLength() const {
    const auto n = static_cast<size_t>(dataCount_);
    return n > 0 && sizes_.size() > n ? offsets_[n] : 0.0f;
}

// Brings the position back into the middle copy, moving drag and glide along with it.
void RecyclingScroller::WrapLoop() {
    const float length = LoopLength();
    RectTransform* c = container();
    if (length <= 0 || !c) return;
    const float pos = ScrollPosition();
    // Counts the whole copies to step back over; positions from 0.5 to 1.5 lengths stay as they
    // are. With length 170 that band is 85 to 255: position 60 gives -1 copy and moves to 230,
    // position 300 gives 1 and moves to 130.
    const float copies = pos < 0.5f * length   ? std::floor((pos - 0.5f * length) / length)
                         : pos > 1.5f * length ? std::ceil((pos - 1.5f * length) / length)
                                               : 0.0f;
    if (copies == 0) return;
    const float shift = -copies * length;
    // Horizontal positions are the negated x, hence the opposite sign.
    const Vector2 delta = scrollDirection == ScrollDirection::Vertical ? Vector2(0, shift) : Vector2(-shift, 0);
    if (ScrollRect* s = scrollRect())
        s->MoveContent(delta);
    else
        c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

// Returns the shown views to the pool before Layout replaces the sizes, since their cell indices
// belong to the old layout. Killing the jump first also lets UpdateVisible wrap again.
void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    reloadPending_ = false;
    jump_.Kill();
    // Walks a copy of the map, so the loop does not depend on visible_ staying unchanged.
    for (auto& [index, view] : std::map<int, Ref<RecyclingCellView>>(visible_)) {
        if (view) Recycle(view.get());
    }
    visible_.clear();
    Layout();
    // Without content SetScrollPosition returns early; position 0 then still differs from -1, so
    // LateUpdate runs UpdateVisible.
    lastPosition_ = -1;
    const float factor = Mathf::Clamp01(scrollPositionFactor);
    if (LoopLength() <= 0) {
        SetScrollPosition(factor * ScrollSize());
        return;
    }
    // A looping list starts and ends within its middle copy.
    const auto n = static_cast<size_t>(dataCount_);
    // Three copies exist here, so index 2n - 1 is the last cell of the middle one. In the example
    // at Layout with a viewport of 80, start is 170 and end is 280 + 50 - 80 = 250.
    const float start = offsets_[n];
    const float end = offsets_[2 * n - 1] + sizes_[2 * n - 1] - ScrollRectSize();
    SetScrollPosition(start + factor * std::max(0.0f, end - start));
}

// Leaves visible_ alone: the caller has to remove the entry, or the view would be both shown and
// free for reuse.
void RecyclingScroller::Recycle(RecyclingCellView* view) {
    view->active = false;
    view->dataIndex = -1;
    view->gameObject()->SetActive(false);
    recycled_.emplace_back(view);
}

// Meant to be called from the delegate's own GetCellView. A pooled view matches only if it was
// made from the same template object, and it leaves the pool before it is returned, so two cells
// cannot receive it. Null when there is no template or the clone carries no RecyclingCellView.
RecyclingCellView* RecyclingScroller::GetCellView(RecyclingCellView* cellTemplate) {
    if (!cellTemplate) return nullptr;
    GameObject* original = cellTemplate->gameObject();
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        RecyclingCellView* v = it->get();
        if (v && v->template_.get() == original) {
            recycled_.erase(it);
            return v;
        }
    }
    GameObject* clone = Object::Instantiate(original, container(), false);
    auto* view = clone ? clone->GetComponent<RecyclingCellView>() : nullptr;
    if (view) view->template_ = original;
    return view;
}

// Wrapping comes first because it changes which cell indices lie under the viewport.
void RecyclingScroller::UpdateVisible() {
    // A gliding jump keeps its copy until it lands.
    if (!jump_) WrapLoop();
    IRecyclingScrollerDelegate* d = Delegate();
    const float pos = ScrollPosition();
    const float view = ScrollRectSize();
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(sizes_.size()); ++i) {
        const float a = offsets_[static_cast<size_t>(i)];
        const float b = a + sizes_[static_cast<size_t>(i)];
        // Strict comparisons leave out a cell that merely touches the edge. At position 100 with a
        // viewport of 80, a cell from 0 to 100 is out and one from 170 to 220 is in.
        if (b > pos && a < pos + view) {
            if (first < 0) first = i;
            last = i;
        }
    }
    // Views that left go back to the pool first, so the newly visible ones can reuse them.
    for (auto& [index, ref] : std::map<int, Ref<RecyclingCellView>>(visible_)) {
        if (index < first || index > last || !ref) {
            if (ref) Recycle(ref.get());
            visible_.erase(index);
        }
    }
    // Stored before the delegate is asked for views, so its callbacks already read the new range.
    first_ = first;
    last_ = last;
    lastPosition_ = pos;
    if (!d || first < 0) return;
    const bool vertical = scrollDirection == ScrollDirection::Vertical;
    for (int i = first; i <= last; ++i) {
        // A cell that stays visible keeps its view untouched; changed data reaches it through
        // RefreshActiveCellViews or a reload.
        if (visible_.count(i)) continue;
        RecyclingCellView* v = nullptr;
        GameCall::Run(delegate_.get(), "GetCellView", [&] { v = d->GetCellView(this, DataIndexOf(i), i); });
        // The cell stays out of visible_, so the next UpdateVisible asks for it again.
        if (!v) continue;
        RectTransform* rt = RectTransform::Of(v);
        if (rt) {
            if (rt->parent() != container()) rt->SetParent(container(), false);
            rt->SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
            rt->SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
            rt->SetPivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
            const float size = sizes_[static_cast<size_t>(i)];
            rt->SetSizeDelta(vertical ? Vector2(0, size) : Vector2(size, 0));
            const float at = offsets_[static_cast<size_t>(i)];
            // Offsets count down from the content's top while y grows upwards, hence the minus.
            rt->SetAnchoredPosition(vertical ? Vector2(0, -at) : Vector2(at, 0));
        }
        v->dataIndex = DataIndexOf(i);
        v->cellIndex = i;
        v->active = true;
        v->gameObject()->SetActive(true);
        visible_[i] = v;
    }
}

// A short looping list can show the same data in two copies; the map is ordered by cell index, so
// the lower one is returned.
RecyclingCellView* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
    for (const auto& [cell, view] : visible_) {
        if (view && DataIndexOf(cell) == dataIndex) return view.get();
    }
    return nullptr;
}

void RecyclingScroller::RefreshActiveCellViews() {
    for (auto& [index, view] : visible_) {
        if (view) view->RefreshCellView();
    }
}

float RecyclingScroller::GetScrollPositionForDataIndex(int dataIndex, bool beforeCell) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
    return GetScrollPositionForCellViewIndex(dataIndex + (LoopLength() > 0 ? dataCount_ : 0), beforeCell);
}

float RecyclingScroller::GetScrollPositionForCellViewIndex(int cellIndex, bool beforeCell) const {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(sizes_.size())) return 0;
    const auto i = static_cast<size_t>(cellIndex);
    return beforeCell ? offsets_[i] : offsets_[i] + sizes_[i];
}

// The index must be a laid-out cell. With spacing 10, a cell at 110 of size 50 counts as 105 to
// 165; its middle (0.5) is 135, and centring that in a viewport of 80 gives 135 - 40 = 95. Cell 0
// has no gap before it and is not widened.
float RecyclingScroller::JumpTarget(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
    const auto i = static_cast<size_t>(cellIndex);
    float cellStart = offsets_[i];
    float cellSize = sizes_[i];
    if (useSpacing && cellIndex > 0) {
        cellStart -= spacing * 0.5f;
        cellSize += spacing;
    }
    return Mathf::Clamp(cellStart + cellSize * cellOffset - ScrollRectSize() * scrollerOffset, 0.0f, ScrollSize());
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        TweenType tweenType, float tweenTime, const std::function<void()>& jumpComplete,
                                        LoopJumpDirection loopJumpDirection) {
    // A pending reload would replace the layout and kill the jump at the next update, so it runs
    // now and the index refers to the new data.
    if (reloadPending_) ReloadData();
    jump_.Kill();
    if (NumberOfCells() == 0) {
        if (jumpComplete) jumpComplete();
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    float target = JumpTarget(dataIndex, scrollerOffset, cellOffset, useSpacing);
    if (LoopLength() > 0) {
        const float now = ScrollPosition();
        // The first allowed copy replaces the target outright, later ones only if they are nearer.
        // With copies of data cell 0 at 0, 165 and 335 and the list at 200, Closest and Up take
        // 165 and Down takes 335.
        const auto pick = [&](LoopJumpDirection direction) {
            bool found = false;
            for (int copy = 0; copy < 3; ++copy) {
                const float t = JumpTarget(dataIndex + copy * NumberOfCells(), scrollerOffset, cellOffset, useSpacing);
                const bool allowed = direction == LoopJumpDirection::Closest ||
                                     (direction == LoopJumpDirection::Up ? t <= now : t >= now);
                if (allowed && (!found || std::fabs(t - now) < std::fabs(target - now))) {
                    target = t;
                    found = true;
                }
            }
            return found;
        };
        // Near an end no copy may lie in the wanted direction; Closest accepts every copy, so a
        // target is found.
        if (!pick(loopJumpDirection)) pick(LoopJumpDirection::Closest);
    }
    if (tweenType == TweenType::immediate || tweenTime <= 0) {
        SetScrollPosition(target);
        if (jumpComplete) jumpComplete();
        return;
    }
    // The glide is tied to the scroller: it dies with it and never touches a destroyed list.
    Ref<RecyclingScroller> self(this);
    jump_ = Tweens::To([self] { return self ? self->ScrollPosition() : 0.0f; },
                       [self](float p) {
                           if (self) self->SetScrollPosition(p);
                       },
                       target, tweenTime)
                .SetEase(tweenType == TweenType::linear ? Ease::Linear : Ease::OutQuad)
                .SetLink(this)
                .OnComplete([jumpComplete] {
                    if (jumpComplete) jumpComplete();
                });
}

// The reload comes first so that the later steps use the current layout, and a drag ends the jump
// before the wrap check, which a running jump would suppress.
void RecyclingScroller::LateUpdate() {
    if (reloadPending_) ReloadData();
    // A finger on the list takes over from a gliding jump.
    if (const ScrollRect* s = scrollRect(); s && s->IsDragging()) jump_.Kill();
    if (!jump_) WrapLoop();
    if (ScrollPosition() != lastPosition_) UpdateVisible();
}

}  // namespace engine
