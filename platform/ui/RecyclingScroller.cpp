#include "RecyclingScroller.h"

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

void RecyclingScroller::Layout() {
    sizes_.clear();
    offsets_.clear();
    IRecyclingScrollerDelegate* d = Delegate();
    const int n = d ? std::max(0, d->GetNumberOfCells(this)) : 0;
    float at = 0;
    for (int i = 0; i < n; ++i) {
        offsets_.push_back(at);
        sizes_.push_back(std::max(0.0f, d->GetCellViewSize(this, i)));
        at += sizes_.back() + (i + 1 < n ? spacing : 0);
    }
    RectTransform* c = container();
    if (!c) return;
    const bool vertical = scrollDirection == ScrollDirection::Vertical;
    c->SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
    c->SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
    c->SetPivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
    c->SetSizeDelta(vertical ? Vector2(0, at) : Vector2(at, 0));
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    reloadPending_ = false;
    for (auto& [index, view] : std::map<int, Ref<RecyclingCellView>>(visible_)) {
        if (view) Recycle(view.get());
    }
    visible_.clear();
    Layout();
    lastPosition_ = -1;
    SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * ScrollSize());
}

void RecyclingScroller::Recycle(RecyclingCellView* view) {
    view->active = false;
    view->dataIndex = -1;
    view->gameObject()->SetActive(false);
    recycled_.emplace_back(view);
}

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

void RecyclingScroller::UpdateVisible() {
    IRecyclingScrollerDelegate* d = Delegate();
    const float pos = ScrollPosition();
    const float view = ScrollRectSize();
    int first = -1;
    int last = -1;
    for (int i = 0; i < NumberOfCells(); ++i) {
        const float a = offsets_[static_cast<size_t>(i)];
        const float b = a + sizes_[static_cast<size_t>(i)];
        if (b >= pos && a <= pos + view) {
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
    first_ = first;
    last_ = last;
    lastPosition_ = pos;
    if (!d || first < 0) return;
    const bool vertical = scrollDirection == ScrollDirection::Vertical;
    for (int i = first; i <= last; ++i) {
        if (visible_.count(i)) continue;
        RecyclingCellView* v = d->GetCellView(this, i, i - first);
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
            rt->SetAnchoredPosition(vertical ? Vector2(0, -at) : Vector2(at, 0));
        }
        v->dataIndex = i;
        v->cellIndex = i - first;
        v->active = true;
        v->gameObject()->SetActive(true);
        visible_[i] = v;
    }
}

RecyclingCellView* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = visible_.find(dataIndex);
    return it == visible_.end() ? nullptr : it->second.get();
}

void RecyclingScroller::RefreshActiveCellViews() {
    for (auto& [index, view] : visible_) {
        if (view) view->RefreshCellView();
    }
}

float RecyclingScroller::GetScrollPositionForDataIndex(int dataIndex, bool beforeCell) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
    const auto i = static_cast<size_t>(dataIndex);
    return beforeCell ? offsets_[i] : offsets_[i] + sizes_[i];
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        TweenType tweenType, float tweenTime, const std::function<void()>& jumpComplete,
                                        LoopJumpDirection) {
    if (reloadPending_) ReloadData();
    if (NumberOfCells() == 0) {
        if (jumpComplete) jumpComplete();
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    const auto i = static_cast<size_t>(dataIndex);
    float cellStart = offsets_[i];
    float cellSize = sizes_[i];
    if (useSpacing && dataIndex > 0) {
        cellStart -= spacing * 0.5f;
        cellSize += spacing;
    }
    const float target =
        Mathf::Clamp(cellStart + cellSize * cellOffset - ScrollRectSize() * scrollerOffset, 0.0f, ScrollSize());
    if (tweenType == TweenType::immediate || tweenTime <= 0) {
        SetScrollPosition(target);
        if (jumpComplete) jumpComplete();
        return;
    }
    // The glide is tied to the scroller: it dies with it and never touches a destroyed list.
    Ref<RecyclingScroller> self(this);
    Tweens::To([self] { return self ? self->ScrollPosition() : 0.0f; },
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

void RecyclingScroller::LateUpdate() {
    if (reloadPending_) ReloadData();
    if (ScrollPosition() != lastPosition_) UpdateVisible();
}

}  // namespace engine
