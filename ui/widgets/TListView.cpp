/*
 * Scrolls a row or column of items inside a viewport, with drag, inertia, bounce and snapping to
 * items. mItems and mitemsTransforms are parallel lists in sibling order and must change together.
 * Movement goes through MoveInnerContainer, which keeps to the list's axis and refreshes the boxes
 * from which the overshoot is computed. A drag moves the content at once and on release hands over
 * to a bounce, an inertia scroll or a snap. These three share one auto-scroll state, advanced by
 * LateUpdate, so starting one replaces another. Positions must be read after the layout is
 * rebuilt, which is why rebuilds come before UpdateBounds.
 */
#include "ui/widgets/TListView.h"

#include "framework/Format.h"
#include "framework/TransformExtension.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Vector2;
using engine::Vector3;

bool Zero(Vector2 v) {
    return v == Vector2::zero();
}

Vector2 Min2(const engine::Bounds& b) {
    return {b.min().x, b.min().y};
}
Vector2 Max2(const engine::Bounds& b) {
    return {b.max().x, b.max().y};
}
Vector2 Size2(const engine::Bounds& b) {
    return {b.size().x, b.size().y};
}

// Null for a null object and for one whose transform is not a RectTransform; AddItem uses that to
// refuse such items.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

TListView::TListView() {
    // Fast start, soft landing: progress 0 gives 0, 0.5 gives 0.97 and 1 gives 1.
    _autoScrollAttenuateFunc = [](float p) { return std::pow(p - 1.0f, 5.0f) + 1.0f; };
    // Duration from speed as the fourth root of v / 5: a speed of 5 lasts 1 second, and 80,
    // sixteen times as fast, lasts just 2.
    _attenuatingAutoScrollTimeFunc = [](float v) { return std::sqrt(std::sqrt(v / 5.0f)); };
    _attenuatingDeltaMoveMapFunc = [](Vector2 d) { return d; };
    // By default a removed item is destroyed. Detach invokes this event after unparenting the
    // item, so a listener gets an object that is already out of the list.
    RemoveMethod.AddListener([](engine::GameObject* item) {
        if (item) engine::Object::Destroy(item);
    });
}

void TListView::SetLayout(Layout l) {
    if (l == m_layout) return;
    m_layout = l;
    SetDirty();
}

void TListView::SetViewRect(engine::RectTransform* v) {
    if (v == m_View.get()) return;
    m_View = v;
    SetDirty();
}

void TListView::SetContent(engine::RectTransform* c) {
    if (c == m_Content.get()) return;
    m_Content = c;
    SetDirty();
}

void TListView::RegisterAutoScrollOnThresholdCallback(float v, std::function<void()> callback) {
    _specialThresholdValue = v;
    _specialAction = std::move(callback);
    // True means already fired. StartAutoScroll clears it, so a callback registered during a
    // scroll waits for the next one. The threshold is compared with the eased progress, and a
    // value of 0 or less keeps the callback silent.
    _specialActionIsTrigger = true;
}

TListView::ScrollEvent& TListView::EnsureScrollEvent() {
    // The event is created when first asked for; until then DispatchEvent has nothing to invoke
    // and returns.
    if (!onScrollEventAction) onScrollEventAction.emplace();
    return *onScrollEventAction;
}

// ---- Load and layout -------------------------------------------------------------------------------------

void TListView::Awake() {
    engine::Graphic::Awake();
    m_Transform = rectTransform();
    Load();
}

void TListView::Load() {
    // Fully transparent but still a raycast target, so the empty area of the list takes pointer
    // input without drawing anything.
    SetColor(engine::Color(1, 1, 1, 0));
    SetRaycastTarget(true);
    m_Transform = rectTransform();
    // A view that is already set is kept, then a child named ViewPort is looked for, and one is
    // created last. The content follows the same steps below the view, so the view has to be
    // settled first.
    if (!m_View) {
        engine::Transform* found = TransformExtension::GetChildByName(transform(), "ViewPort", false);
        m_View = found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
        if (!m_View) m_View = RectOf(engine::GameObject::Create("ViewPort", transform(), true));
    }
    if (!m_Content) {
        engine::Transform* found = TransformExtension::GetChildByName(m_View.get(), "Content", false);
        m_Content = found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
        if (!m_Content) m_Content = RectOf(engine::GameObject::Create("Content", m_View.get(), true));
    }
    engine::GameObject* content = m_Content->gameObject();
    engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (m_Horizontal())
        group = content->GetComponent<engine::HorizontalLayoutGroup>();
    else
        group = content->GetComponent<engine::VerticalLayoutGroup>();
    if (!group) group = AddListGroup(content);
    group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    ShapeContent(engine::ContentSizeFitter::FitMode::Unconstrained, {0, 0});
    // Adopts the children already under the content as items, so a list filled beforehand works
    // without calls to AddItem.
    UpdateItems();
    if (mItemTemplate) mItemTemplate->SetActive(false);
}

void TListView::ContentAndViewUpdate() {
    if (!m_Content || !m_View) {
        // Building the parts is put off to a coroutine, which runs this method again once Load has
        // created them. An inactive object cannot run one, so nothing is started then.
        if (gameObject()->activeInHierarchy()) StartCoroutine(DelayedLoad());
        return;
    }
    engine::GameObject* content = m_Content->gameObject();
    // The group of the other direction goes; the list's own is made when missing.
    engine::Component* other =
        m_Vertical() ? static_cast<engine::Component*>(content->GetComponent<engine::HorizontalLayoutGroup>())
                     : content->GetComponent<engine::VerticalLayoutGroup>();
    // Removed at once, because a normal Destroy waits until the end of the frame and the old group
    // would still be there when the new one is added below.
    if (other) engine::Object::DestroyImmediate(other);
    const bool has = m_Vertical() ? content->GetComponent<engine::VerticalLayoutGroup>() != nullptr
                                  : content->GetComponent<engine::HorizontalLayoutGroup>() != nullptr;
    if (!has) AddListGroup(content)->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    ShapeContent(engine::ContentSizeFitter::FitMode::MinSize, {1, 1});
}

engine::HorizontalOrVerticalLayoutGroup* TListView::AddListGroup(engine::GameObject* content) const {
    if (m_Horizontal()) return content->AddComponent<engine::HorizontalLayoutGroup>();
    return content->AddComponent<engine::VerticalLayoutGroup>();
}

// Along the list's axis the content grows to the preferred size of its items; crossFit governs the
// other axis. Anchor minimum and pivot sit at the lower left corner, so an anchored position of
// zero puts the content's lower left corner on the view's. Resetting the position also drops the
// current scroll offset.
void TListView::ShapeContent(engine::ContentSizeFitter::FitMode crossFit, Vector2 anchorMax) {
    engine::GameObject* content = m_Content->gameObject();
    auto* fitter = content->GetComponent<engine::ContentSizeFitter>();
    if (!fitter) fitter = content->AddComponent<engine::ContentSizeFitter>();
    using Fit = engine::ContentSizeFitter::FitMode;
    fitter->SetHorizontalFit(m_Horizontal() ? Fit::PreferredSize : crossFit);
    fitter->SetVerticalFit(m_Vertical() ? Fit::PreferredSize : crossFit);
    m_Content->SetAnchorMin({0, 0});
    m_Content->SetAnchorMax(anchorMax);
    m_Content->SetPivot({0, 0});
    m_Content->SetAnchoredPosition({0, 0});
}

engine::Routine TListView::DelayedLoad() {
    co_await engine::NextFrame();
    // Load must come first: without content and view, ContentAndViewUpdate would merely start this
    // coroutine again.
    Load();
    ContentAndViewUpdate();
    SetDirty();
}

void TListView::ResetToDefaults() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(DelayedLoad());
}

void TListView::UpdateItems() {
    mItems.clear();
    mitemsTransforms.clear();
    if (!m_Content) return;
    for (int i = 0; i < m_Content->childCount(); ++i) {
        auto* rt = dynamic_cast<engine::RectTransform*>(m_Content->GetChild(i));
        // Skipping a child without a RectTransform in both lists keeps an index valid for either
        // of them.
        if (!rt) continue;
        mItems.emplace_back(rt->gameObject());
        mitemsTransforms.emplace_back(rt);
    }
}

void TListView::UpdateInnerSize() {
    if (!m_Content) return;
    // The rebuild has to finish before the boxes are measured, or they would describe the old
    // size.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.get());
    UpdateBounds();
}

void TListView::ForceDoLayout(bool immediate) {
    if (!m_Content) return;
    if (immediate)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.get());
    else
        engine::LayoutRebuilder::MarkLayoutForRebuild(m_Content.get());
}

void TListView::SetDirty() {
    // A change made while the list is inactive is not queued; OnEnable marks the layout when the
    // list comes back.
    if (IsActiveList()) engine::LayoutRebuilder::MarkLayoutForRebuild(m_Content.get());
}

void TListView::SetDirtyCaching() {
    if (!IsActiveList()) return;
    engine::CanvasUpdateRegistry::RegisterLayoutRebuild(m_Transform.get());
    engine::LayoutRebuilder::MarkLayoutForRebuild(m_Content.get());
}

engine::Routine TListView::DelayedSetDirty(engine::RectTransform* node) {
    engine::Ref<engine::RectTransform> target(node);
    co_await engine::NextFrame();
    // Tested again after the wait, since the node can be destroyed in between.
    if (target) engine::LayoutRebuilder::MarkLayoutForRebuild(target.get());
}

void TListView::SetLayoutHorizontal() {
    if (!m_View || !m_Content) return;
    // Takes the plain boxes. The widening of a short content is done by UpdateBounds alone.
    m_ViewBounds = ViewBoundsOf(m_View.get());
    m_ContentBounds = ContentBoundsIn(m_View.get());
}

void TListView::SetLayoutVertical() {
    SetLayoutHorizontal();
}

void TListView::OnEnable() {
    engine::Graphic::OnEnable();
    SetDirty();
}

void TListView::OnDisable() {
    m_Dragging = false;
    // Makes EnsurePostLayout rebuild and measure once more after the list is enabled again.
    m_HasRebuiltLayout = false;
    if (m_Content) engine::LayoutRebuilder::MarkLayoutForRebuild(m_Content.get());
    engine::Graphic::OnDisable();
}

// ---- Boxes and normalised position -----------------------------------------------------------------------

engine::Bounds TListView::ViewBoundsOf(const engine::RectTransform* view) {
    const engine::Rect r = view->rect();
    return engine::Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0));
}

engine::Bounds TListView::ContentBoundsIn(const engine::RectTransform* view) const {
    // The corners are carried into the view's local space and enclosed, so both boxes share one
    // coordinate system even when the content is scaled or rotated. Depth is flattened to 0,
    // leaving the comparison to x and y.
    const auto corners = m_Content->GetWorldCorners();
    Vector3 mn = view->InverseTransformPoint(corners[0]);
    Vector3 mx = mn;
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    mn.z = mx.z = 0;
    engine::Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

void TListView::UpdateBounds() {
    if (!m_Content || !m_View) return;
    m_ViewBounds = ViewBoundsOf(m_View.get());
    m_ContentBounds = ContentBoundsIn(m_View.get());
    Vector3 size = m_ContentBounds.size();
    Vector3 center = m_ContentBounds.center;
    const Vector2 pivot = m_Content->pivot();
    // A content smaller than the view is widened to the view's size, so a short list at rest does
    // not count as out of bounds. The pivot decides which edge stays: for a view from -150 to 150
    // and content from -150 to -50 with pivot 0, the excess is 200, the centre moves from -100 to
    // 0, and the box becomes -150 to 150.
    const Vector3 excess = m_ViewBounds.size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_ViewBounds.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_ViewBounds.size().y;
    }
    m_ContentBounds = engine::Bounds(center, size);
}

void TListView::EnsurePostLayout() {
    // Does its work once per enabling. It must not force a rebuild while the canvas is rebuilding,
    // so it then leaves the flag unset and a later call tries again.
    if (m_HasRebuiltLayout || engine::CanvasUpdateRegistry::IsRebuildingLayout() || !m_Content) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.get());
    UpdateBounds();
    // Records the first measured state as the previous one, so the initial layout is not reported
    // as a scroll.
    RecordPrevious();
    m_HasRebuiltLayout = true;
}

void TListView::RecordPrevious() {
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2::zero();
}

float TListView::NormalizedPositionOnAxis(int axis) {
    UpdateBounds();
    const float contentSize = m_ContentBounds.size()[axis];
    const float viewSize = m_ViewBounds.size()[axis];
    const float contentMin = m_ContentBounds.min()[axis];
    const float viewMin = m_ViewBounds.min()[axis];
    // With nothing to scroll the division below would be by zero or nearly so; the answer then
    // just tells whether the content starts before the view.
    if (contentSize <= viewSize || std::abs(contentSize - viewSize) < 1e-5f) return viewMin > contentMin ? 1.0f : 0.0f;
    // The share of the hidden length that lies before the view. With content 900, view 300 and the
    // content's edge 150 before the view's, it is 150 / 600 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float TListView::horizontalNormalizedPosition() {
    return NormalizedPositionOnAxis(0);
}

float TListView::verticalNormalizedPosition() {
    return NormalizedPositionOnAxis(1);
}

Vector2 TListView::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void TListView::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

void TListView::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!m_Content || !m_View) return;
    EnsurePostLayout();
    UpdateBounds();
    const float hidden = m_ContentBounds.size()[axis] - m_ViewBounds.size()[axis];
    Vector3 local = m_Content->localPosition();
    // The inverse of NormalizedPositionOnAxis. The content's lower edge should lie value * hidden
    // before the view's, for example 0.25 * 600 = 150; adding local minus the box's edge turns
    // that edge position into a localPosition.
    const float target = m_ViewBounds.min()[axis] - value * hidden + local[axis] - m_ContentBounds.min()[axis];
    // Differences up to 0.01 are dropped, which avoids moving the content for rounding noise.
    if (std::abs(target - local[axis]) <= 0.01f) return;
    local[axis] = target;
    m_Content->SetLocalPosition(local);
    UpdateBounds();
}

void TListView::LocateTo(float percent) {
    // On either axis 0 aligns the lower or left edges of content and view, and 1 the upper or
    // right ones.
    percent = std::clamp(percent, 0.0f, 1.0f);
    if (m_Vertical())
        SetVerticalNormalizedPosition(percent);
    else
        SetHorizontalNormalizedPosition(percent);
}

void TListView::LocateTo(int index) {
    // The float literals select the other overload; a plain 0 would call this one again. In
    // between, index 4 of 10 items gives 5 / 10 = 0.5, and the last index gives 1.
    if (index <= 0) return LocateTo(0.0f);
    if (index >= ItemCount()) return LocateTo(1.0f);
    LocateTo(static_cast<float>(index + 1) / static_cast<float>(ItemCount()));
}

// Null for an index out of range, including the -1 of GetIndex, so a failed search can be passed
// on to ScrollToItem or JumpToItem and does nothing there.
engine::RectTransform* TListView::GetItem(int index) const {
    return index >= 0 && index < ItemCount() ? mitemsTransforms[static_cast<std::size_t>(index)].get() : nullptr;
}

int TListView::GetIndex(const engine::RectTransform* item) const {
    if (!item) return -1;
    for (std::size_t i = 0; i < mitemsTransforms.size(); ++i)
        if (mitemsTransforms[i].get() == item) return static_cast<int>(i);
    return -1;
}

// ---- Items -----------------------------------------------------------------------------------------------

void TListView::AddItem(engine::GameObject* item, int index) {
    engine::RectTransform* rt = RectOf(item);
    if (!rt || !m_Content) return;
    // Passing false keeps the item's local values instead of preserving its place in the world.
    rt->SetParent(m_Content.get(), false);
    // A negative index means the default end: the front when mDefaultAddOnTop is set, otherwise
    // behind the last item. An index past the end is cut to the count with a warning, because
    // InsertItem needs 0 to ItemCount.
    if (index < 0) {
        InsertItem(item, rt, mDefaultAddOnTop ? 0 : ItemCount());
    } else {
        if (index > ItemCount()) {
            index = ItemCount();
            engine::Log::Warning(
                Format("ListView.AddItem()：给定索引超出ListView元素数量，被自动裁剪为【{0}】。", index));
        }
        InsertItem(item, rt, index);
    }
    // Rebuilt before the animation starts, since AddAnimation takes the item's current sizeDelta
    // as the length to grow to.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.get());
    UpdateBounds();
    if (mAnimationTime > 0 && gameObject()->activeInHierarchy()) StartCoroutine(AddAnimation(rt));
}

void TListView::InsertItem(engine::GameObject* item, engine::RectTransform* rt, int index) {
    // Both lists and the sibling order get the same index; GetIndex, the snapping and the layout
    // rely on that match.
    mItems.insert(mItems.begin() + index, engine::Ref<engine::GameObject>(item));
    mitemsTransforms.insert(mitemsTransforms.begin() + index, engine::Ref<engine::RectTransform>(rt));
    rt->SetSiblingIndex(index);
}

bool TListView::RemoveItem(engine::GameObject* item) {
    auto it = std::find_if(mItems.begin(), mItems.end(), [&](const auto& r) { return r.get() == item; });
    // A null item is refused even if the search hit an entry whose object has gone.
    if (!item || it == mItems.end()) return false;
    const auto i = static_cast<std::size_t>(it - mItems.begin());
    // Copied before the erase, because Detach still needs the transform afterwards.
    engine::Ref<engine::RectTransform> rt = mitemsTransforms[i];
    mItems.erase(it);
    mitemsTransforms.erase(mitemsTransforms.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_Content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content.get());
    // Measured at once, so callers see boxes without waiting for the next frame.
    UpdateBounds();
    Detach(item, rt.get());
    return true;
}

bool TListView::RemoveItem(int index) {
    if (index < 0 || index >= ItemCount()) {
        engine::Log::Warning(Format("ListView.RemoveListItem()：没有索引为【{0}】的元素，移除失败。", index));
        return false;
    }
    // Both references are copied out before their entries are erased. The boxes are not measured
    // here; LateUpdate does that.
    engine::Ref<engine::GameObject> item = mItems[static_cast<std::size_t>(index)];
    engine::Ref<engine::RectTransform> rt = mitemsTransforms[static_cast<std::size_t>(index)];
    mItems.erase(mItems.begin() + index);
    mitemsTransforms.erase(mitemsTransforms.begin() + index);
    Detach(item.get(), rt.get());
    return true;
}

int TListView::RemoveAllItems() {
    const int count = ItemCount();
    // Runs from the back, so the remaining indices stay valid and an erase shifts no other entry.
    // Each entry leaves the lists before Detach runs, so a RemoveMethod listener sees a list
    // without it. The result is the count before removal.
    for (int i = count - 1; i >= 0; --i) {
        engine::Ref<engine::GameObject> item = mItems[static_cast<std::size_t>(i)];
        engine::Ref<engine::RectTransform> rt = mitemsTransforms[static_cast<std::size_t>(i)];
        mItems.erase(mItems.begin() + i);
        mitemsTransforms.erase(mitemsTransforms.begin() + i);
        Detach(item.get(), rt.get());
    }
    return count;
}

void TListView::Detach(engine::GameObject* item, engine::RectTransform* rt) {
    if (!item) return;
    // With an animation time the item stays a child of the content until it has shrunk, although
    // it has already left both lists, so childCount can exceed ItemCount for a while. Without one,
    // unparenting and RemoveMethod happen within this call.
    if (mAnimationTime > 0 && gameObject()->activeInHierarchy()) {
        StartCoroutine(RemoveAnimation(item, rt));
        return;
    }
    item->transform()->SetParent(nullptr);
    RemoveMethod.Invoke(item);
}

engine::Routine TListView::AddAnimation(engine::Ref<engine::RectTransform> item) {
    const int axis = Axis();
    const int other = 1 - axis;
    const float length = item->sizeDelta()[axis];
    Vector2 size = item->sizeDelta();
    // The item starts at zero length along the axis and grows in both size and scale: size makes
    // the neighbours give way, scale stretches the item's picture with it.
    size[axis] = 0;
    item->SetSizeDelta(size);
    Vector3 scale;
    scale[axis] = 0;
    scale[other] = 1;
    item->SetLocalScale(scale);
    float timer = 0;
    while (timer < mAnimationTime) {
        timer += static_cast<float>(engine::Time::deltaTime());
        const float r = timer / mAnimationTime;
        // The item can be destroyed between two frames, so it is tested before it is touched
        // again.
        if (!item) co_return;
        scale[axis] = r;
        item->SetLocalScale(scale);
        size[axis] = r * length;
        item->SetSizeDelta(size);
        co_await engine::NextFrame();
    }
    if (!item) co_return;
    // The last step can overshoot: 0.19 s plus a frame of 0.02 against 0.2 s gives a ratio of
    // 1.05. The exact final values are therefore set after the loop.
    scale[axis] = 1;
    item->SetLocalScale(scale);
    size[axis] = length;
    item->SetSizeDelta(size);
}

engine::Routine TListView::RemoveAnimation(engine::Ref<engine::GameObject> item,
                                           engine::Ref<engine::RectTransform> rt) {
    const int axis = Axis();
    if (rt) {
        const float length = rt->sizeDelta()[axis];
        Vector2 size = rt->sizeDelta();
        Vector3 scale = rt->localScale();
        scale.z = 0;
        float timer = 0;
        // A transform that vanishes midway ends the shrinking early; the item itself is tested
        // separately below, so RemoveMethod runs only for an object that still exists.
        while (timer < mAnimationTime && rt) {
            timer += static_cast<float>(engine::Time::deltaTime());
            const float k = 1.0f - timer / mAnimationTime;
            scale[axis] = k;
            size[axis] = k * length;
            rt->SetLocalScale(scale);
            rt->SetSizeDelta(size);
            co_await engine::NextFrame();
        }
    }
    if (!item) co_return;
    item->transform()->SetParent(nullptr);
    // Comes last because the default listener destroys the item.
    RemoveMethod.Invoke(item.get());
}

// ---- Frame -----------------------------------------------------------------------------------------------

void TListView::LateUpdate() {
    if (!m_Content) return;
    // Layout and boxes are brought up to date before the auto-scroll step, which measures its
    // overshoot against them; changes are reported afterwards, so one event covers the whole
    // frame.
    EnsurePostLayout();
    UpdateBounds();
    if (_autoScrolling) {
        // The step is 0.016 at 60 frames a second and follows the real frame time otherwise, so an auto-scroll
        // lasts as long at any frame rate.
        const float frame = static_cast<float>(engine::Time::unscaledDeltaTime());
        ProcessAutoScrolling(kAutoScrollStep * frame * 60.0f);
    }
    UpdateValueChanged();
}

void TListView::UpdateValueChanged() {
    const Vector2 position = m_Content ? m_Content->anchoredPosition() : Vector2::zero();
    // Compares squared lengths: 1e-10 stands for a move of 0.00001.
    const bool moved = (position - m_PrevPosition).sqrMagnitude() >= 1e-10f;
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds || moved) {
        m_OnValueChanged.Invoke(normalizedPosition());
        // Recorded after the listeners have run, so a move made by a listener is not reported
        // again on the next frame.
        RecordPrevious();
    }
}

void TListView::OnScroll(engine::PointerEventData& /*e*/) {
    EnsurePostLayout();
    UpdateBounds();
}

// ---- Drag and touch samples --------------------------------------------------------------------------------

void TListView::OnBeginDrag(engine::PointerEventData& e) {
    if (e.button != engine::PointerEventData::InputButton::Left || !IsActiveList()) return;
    UpdateBounds();
    // Samples of an earlier drag must not enter this one's speed, and the clock restarts so that
    // the first sample is timed from the press of this drag.
    _touchMoveDisplacements.clear();
    _touchMoveTimeDeltas.clear();
    _touchMovePreviousTimestamp = engine::Time::realtimeSinceStartup();
    m_Dragging = true;
    // The finger takes over from a running auto-scroll. Unlike StopAutoScroll, this sends no
    // eAutoScrollEnded.
    _autoScrolling = false;
}

void TListView::OnDrag(engine::PointerEventData& e) {
    if (!m_Dragging || !ScrollAble || e.button != engine::PointerEventData::InputButton::Left || !IsActiveList())
        return;
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(m_Transform.get(), e.position,
                                                                          e.pressEventCamera.get(), local))
        return;
    UpdateBounds();
    const Vector2 delta = e.delta;
    // A drag event without movement adds no sample and sends no scroll event.
    if (Zero(delta)) return;
    ScrollInnerContainer(delta);
    GatherTouchMove(delta);
}

void TListView::OnEndDrag(engine::PointerEventData& e) {
    if (e.button != engine::PointerEventData::InputButton::Left || !m_Dragging) return;
    m_Dragging = false;
    // The release adds a sample as well, so time spent holding still before letting go lowers the
    // speed, or cancels it once the total reaches the threshold.
    GatherTouchMove(e.delta);
    DispatchEvent(ScrollEventType::eScrollEnded);
    // Bounce comes before inertia: content beyond an edge goes back and ignores the throw. The
    // snap below is for a release that started neither; otherwise it would replace the scroll just
    // begun.
    if (!StartBounceBackIfNeed() && m_Inertia) {
        const Vector2 v = TouchMoveVelocity();
        if (std::isinf(v.x) || std::isinf(v.y)) engine::Log::Error("error");
        if (!Zero(v)) StartInertiaScroll(v);
    }
    _scrolling = false;
    if (!_autoScrolling) StartMagneticScroll();
}

void TListView::GatherTouchMove(Vector2 delta) {
    // Trimming comes before the push, so up to NUMBER_OF_GATHERED_TOUCHES_FOR_MOVE_SPEED + 1
    // samples are held. Displacements and times are dropped in pairs to stay aligned.
    while (static_cast<int>(_touchMoveDisplacements.size()) > NUMBER_OF_GATHERED_TOUCHES_FOR_MOVE_SPEED) {
        _touchMoveDisplacements.erase(_touchMoveDisplacements.begin());
        _touchMoveTimeDeltas.erase(_touchMoveTimeDeltas.begin());
    }
    const double now = engine::Time::realtimeSinceStartup();
    _touchMoveDisplacements.push_back(delta);
    _touchMoveTimeDeltas.push_back(static_cast<float>(now - _touchMovePreviousTimestamp));
    _touchMovePreviousTimestamp = now;
}

Vector2 TListView::TouchMoveVelocity() const {
    float total = 0;
    for (float t : _touchMoveTimeDeltas) total += t;
    // Zero time would divide by zero, and a total at or above the threshold means the finger moved
    // too slowly for a throw. Otherwise moves of 10 and 20 in 0.02 and 0.03 s give 30 / 0.05 = 600
    // per second.
    if (total <= 0 || total >= _touchTotalTimeThreshold) return Vector2::zero();
    Vector2 sum;
    for (const Vector2& d : _touchMoveDisplacements) sum += d;
    return sum / total;
}

// ---- Moving the content --------------------------------------------------------------------------------------

void TListView::ScrollInnerContainer(Vector2 delta) {
    // With bounce, dragging beyond an edge goes on at half speed. Without it the move is cut at
    // the edge: if the left edge is 5 before the view's and delta is 20, the correction is -15 and
    // the content moves 5.
    if (_bounceEnabled) {
        const Vector2 out = GetHowMuchOutOfBoundary();
        if (out.x != 0) delta.x *= 0.5f;
        if (out.y != 0) delta.y *= 0.5f;
    } else {
        delta += GetHowMuchOutOfBoundary(delta);
    }
    // The edge tests use the boxes from before the move. MoveInnerContainer refreshes them, and
    // adding delta after that would count it twice.
    const Vector2 cMin = Min2(m_ContentBounds), cMax = Max2(m_ContentBounds);
    const Vector2 vMin = Min2(m_ViewBounds), vMax = Max2(m_ViewBounds);
    const bool top = delta.y > 0 && cMin.y + delta.y <= vMin.y;
    const bool bottom = delta.y < 0 && cMax.y + delta.y >= vMax.y;
    const bool left = delta.x > 0 && cMin.x + delta.x >= vMin.x;
    const bool right = delta.x < 0 && cMax.x + delta.x <= vMax.x;
    // No bounce may start here, because the finger still holds the content.
    MoveInnerContainer(delta, false);
    if (!Zero(delta)) {
        // eScrollBegan goes out once per drag, with the first real movement; OnEndDrag and
        // StopScroll reset the flag.
        if (!_scrolling) {
            _scrolling = true;
            DispatchEvent(ScrollEventType::eScrollBegan);
        }
        DispatchEvent(ScrollEventType::eScrolling);
    }
    if (top) DispatchEvent(ScrollEventType::eScrollToTop);
    if (bottom) DispatchEvent(ScrollEventType::eScrollToBottom);
    if (left) DispatchEvent(ScrollEventType::eScrollToLeft);
    if (right) DispatchEvent(ScrollEventType::EscrollToRight);
}

void TListView::MoveInnerContainer(Vector2 deltaMove, bool canStartBounceBack) {
    // Drops the part across the list, so a slanted drag moves the content along its axis alone.
    deltaMove = FlattenVectorByDirection(deltaMove);
    SetContentAnchoredPosition(GetInnerContainerPosition() + deltaMove);
    // The cached overshoot belongs to the old position; marking it stale makes the next line
    // compute and store the new one.
    _outOfBoundaryAmountDirty = true;
    GetHowMuchOutOfBoundary();
    if (_bounceEnabled && canStartBounceBack) StartBounceBackIfNeed();
}

void TListView::SetContentAnchoredPosition(Vector2 position) {
    if (!m_Content) return;
    const Vector2 current = m_Content->anchoredPosition();
    if (m_Horizontal())
        position.y = current.y;
    else if (m_Vertical())
        position.x = current.x;
    else
        position = current;
    // An unchanged position ends here, so the bounce events below come only with actual movement.
    // While the content stays outside and keeps moving, they repeat with each move.
    if (position == current) return;
    m_Content->SetAnchoredPosition(position);
    _outOfBoundaryAmountDirty = true;
    UpdateBounds();
    if (!_bounceEnabled) return;
    for (int direction = 0; direction < 4; ++direction)
        if (IsOutOfBoundaryByDirection(direction)) ProcessScrollEvent(direction, true);
}

Vector2 TListView::FlattenVectorByDirection(Vector2 v) const {
    if (m_Horizontal()) return {v.x, 0};
    if (m_Vertical()) return {0, v.y};
    return Vector2::zero();
}

Vector2 TListView::GetInnerContainerPosition() const {
    return m_Content ? m_Content->anchoredPosition() : Vector2::zero();
}

// ---- Boundaries ----------------------------------------------------------------------------------------------

Vector2 TListView::GetHowMuchOutOfBoundary(Vector2 addition) {
    // Returns the shift that would bring the content back inside, zero when it is inside; addition
    // asks the same for a planned move. Without the magnetic allowance, or with no items to
    // measure, the bare view edges are the limits.
    if (!m_MagneticAllowedOutOfBoundary || mItems.empty() || m_MagneticType == MagneticType::NONE ||
        m_MagneticType == MagneticType::BOTH_END)
        return PlainOutOfBoundary(addition);
    if (Zero(addition) && !_outOfBoundaryAmountDirty) return _outOfBoundaryAmount;
    float left = m_ViewBounds.min().x, right = m_ViewBounds.max().x;
    float top = m_ViewBounds.max().y, bottom = m_ViewBounds.min().y;
    // The widening is measured against the viewport, so the first and the last item can reach the snap anchor
    // and no further.
    const Vector2 viewSize = Size2(m_ViewBounds);
    const engine::RectTransform* first = mitemsTransforms.front().get();
    const engine::RectTransform* last = mitemsTransforms.back().get();
    const Vector2 firstSize = first ? first->rect().size() : Vector2::zero();
    const Vector2 lastSize = last ? last->rect().size() : Vector2::zero();
    Vector2 start, end;
    switch (m_MagneticType) {
        case MagneticType::CENTER:
            // In a view of 300 with a first item of 100, start is 100: the left limit moves in by
            // 100, which lets the first item stand at 100 to 200, the centre. The last item gets
            // the same room at the other end.
            start = (viewSize - firstSize) / 2.0f;
            end = (viewSize - lastSize) / 2.0f;
            break;
        case MagneticType::LEFT:
        case MagneticType::TOP:
            // Room is needed at the end alone, so that the last item can travel to the left or top
            // edge; the first one reaches it anyway.
            end = viewSize - lastSize;
            break;
        case MagneticType::RIGHT:
            start = viewSize - firstSize;
            break;
        case MagneticType::BOTTOM:
            // The mirror of TOP: the first item may come down to the bottom edge.
            start = viewSize - firstSize;
            break;
        default:
            break;
    }
    left += start.x;
    top -= start.y;
    right -= end.x;
    bottom += end.y;
    const Vector2 cMin = Min2(m_ContentBounds) + addition, cMax = Max2(m_ContentBounds) + addition;
    Vector2 out;
    if (cMin.x > left)
        out.x = left - cMin.x;
    else if (cMax.x < right)
        out.x = right - cMax.x;
    if (cMax.y < top)
        out.y = top - cMax.y;
    else if (cMin.y > bottom)
        out.y = bottom - cMin.y;
    // Grants extra slack before content counts as outside. With a maximum of 50, an overshoot of
    // 30 becomes 0 and one of -80 becomes -30. PlainOutOfBoundary does not apply this slack.
    if (_maxOutOfBoundaryLength_ > 0) {
        const float m = _maxOutOfBoundaryLength_;
        for (int i = 0; i < 2; ++i) out[i] = std::abs(out[i]) > m ? out[i] - std::copysign(m, out[i]) : 0.0f;
    }
    // The cache holds the answer for the current position, so a result for a planned move must not
    // be stored.
    if (Zero(addition)) {
        _outOfBoundaryAmount = out;
        _outOfBoundaryAmountDirty = false;
    }
    return out;
}

Vector2 TListView::PlainOutOfBoundary(Vector2 addition) {
    if (Zero(addition) && !_outOfBoundaryAmountDirty) return _outOfBoundaryAmount;
    const Vector2 cMin = Min2(m_ContentBounds) + addition, cMax = Max2(m_ContentBounds) + addition;
    const Vector2 vMin = Min2(m_ViewBounds), vMax = Max2(m_ViewBounds);
    Vector2 out;
    // For a view from 0 to 300, content from 20 to 920 gives -20, and content from -650 to 250
    // gives +50. The lower edge is tested first, so a gap at both ends is closed there.
    for (int i = 0; i < 2; ++i) {
        if (cMin[i] > vMin[i])
            out[i] = vMin[i] - cMin[i];
        else if (cMax[i] < vMax[i])
            out[i] = vMax[i] - cMax[i];
    }
    if (Zero(addition)) {
        _outOfBoundaryAmount = out;
        _outOfBoundaryAmountDirty = false;
    }
    return out;
}

bool TListView::FLTEqualZero(Vector2 v) {
    return std::abs(v.x) <= kTolerance && std::abs(v.y) <= kTolerance;
}

bool TListView::IsOutOfBoundary() {
    return !FLTEqualZero(GetHowMuchOutOfBoundary());
}

bool TListView::IsOutOfBoundaryByDirection(int direction) {
    const Vector2 o = GetHowMuchOutOfBoundary();
    // The numbers 0 to 3 stand for a gap at the top, bottom, left and right. ProcessScrollEvent
    // adds the same numbers to an event value, so the two orders must agree.
    switch (direction) {
        case 0:
            return o.y > 0;
        case 1:
            return o.y < 0;
        case 2:
            return o.x < 0;
        case 3:
            return o.x > 0;
        default:
            return false;
    }
}

Vector2 TListView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    const Vector2 cMin = Min2(m_ContentBounds), cMax = Max2(m_ContentBounds);
    const Vector2 vMin = Min2(m_ViewBounds), vMax = Max2(m_ViewBounds);
    if (m_Horizontal()) {
        // Correction needed after a move by delta, along the list's axis. With a view from 0 to
        // 300, content from -10 to 890 and delta 30, the left edge would stand at 20, so the
        // offset is -20. If gaps open at both ends, a row is aligned left and a column to the top.
        const float m = vMin.x - (cMin.x + delta.x);
        const float n = vMax.x - (cMax.x + delta.x);
        if (m < -kTolerance)
            offset.x = m;
        else if (n > kTolerance)
            offset.x = n;
    } else if (m_Vertical()) {
        const float n = vMax.y - (cMax.y + delta.y);
        const float m = vMin.y - (cMin.y + delta.y);
        if (n > kTolerance)
            offset.y = n;
        else if (m < -kTolerance)
            offset.y = m;
    }
    return offset;
}

// ---- Auto-scroll -----------------------------------------------------------------------------------------

void TListView::StartAutoScroll(Vector2 deltaMove, float timeInSec, bool attenuated) {
    // The end point is fixed now as start position plus flattened delta, and later steps
    // interpolate from there instead of adding up small moves.
    const Vector2 adjusted = FlattenVectorByDirection(deltaMove);
    _autoScrolling = true;
    _autoScrollTargetDelta = adjusted;
    _autoScrollAttenuate = attenuated;
    _autoScrollStartPosition = GetInnerContainerPosition();
    _autoScrollTotalTime = timeInSec;
    _autoScrollAccumulatedTime = 0;
    _autoScrollBraking = false;
    _autoScrollBrakingStartPosition = Vector2::zero();
    // Arms the threshold callback for this run.
    _specialActionIsTrigger = false;
    DispatchEvent(ScrollEventType::eAutoScrollBegan);
    const Vector2 current = GetHowMuchOutOfBoundary();
    if (FLTEqualZero(current)) return;
    _autoScrollCurrentlyOutOfBoundary = true;
    const Vector2 after = GetHowMuchOutOfBoundary(deltaMove);
    // For a start outside the limits, equal signs mean the target is still beyond the same edge,
    // so braking applies from the beginning: -20 now and -50 after gives a positive product. A
    // bounce back ends with an overshoot of 0 and runs unbraked.
    if (current.x * after.x > 0 || current.y * after.y > 0) _autoScrollBraking = true;
}

void TListView::StartAutoScrollToDestination(Vector2 destination, float timeInSec, bool attenuated) {
    StartAutoScroll(destination - GetInnerContainerPosition(), timeInSec, attenuated);
}

bool TListView::IsNecessaryAutoScrollBrake() {
    // Once on, braking lasts until the next StartAutoScroll.
    if (_autoScrollBraking) return true;
    if (FLTEqualZero(GetHowMuchOutOfBoundary())) {
        _autoScrollCurrentlyOutOfBoundary = false;
        return false;
    }
    // The scroll began outside and is on its way back, which needs no brake. Braking starts at the
    // step that finds the content newly outside, and the position of that step is kept as the
    // point from which further travel is shortened.
    if (_autoScrollCurrentlyOutOfBoundary) return false;
    _autoScrollCurrentlyOutOfBoundary = true;
    _autoScrollBraking = true;
    _autoScrollBrakingStartPosition = GetInnerContainerPosition();
    return true;
}

void TListView::ProcessAutoScrolling(float deltaTime) {
    const float factor = IsNecessaryAutoScrollBrake() ? OUT_OF_BOUNDARY_BRAKING_FACTOR : 1.0f;
    // Braking divides the time step and, further down, multiplies the distance. A factor of 0.5,
    // for example, would count a step of 0.016 as 0.032 and halve the travel past the crossing
    // point, so the scroll ends sooner and closer to the edge.
    _autoScrollAccumulatedTime += deltaTime / factor;
    // The end is decided on the plain progress, so an easing that never reaches 1 still ends.
    const float raw =
        _autoScrollTotalTime > 0 ? std::min(1.0f, _autoScrollAccumulatedTime / _autoScrollTotalTime) : 1.0f;
    float progress = raw;
    if (_autoScrollAttenuate && _autoScrollAttenuateFunc) progress = _autoScrollAttenuateFunc(raw);
    if (_specialThresholdValue > 0 && progress >= _specialThresholdValue && _specialAction &&
        !_specialActionIsTrigger) {
        // Set before the call: if the callback starts a new scroll, StartAutoScroll arms the
        // callback again, and setting the flag afterwards would undo that.
        _specialActionIsTrigger = true;
        _specialAction();
    }
    const bool reachedEnd = raw >= 1.0f;
    Vector2 position =
        _autoScrollStartPosition + (reachedEnd ? _autoScrollTargetDelta : _autoScrollTargetDelta * progress);
    if (_bounceEnabled) {
        // With a factor of 1 this returns position unchanged; it matters only while braking.
        position = _autoScrollBrakingStartPosition + (position - _autoScrollBrakingStartPosition) * factor;
    } else {
        const Vector2 out = GetHowMuchOutOfBoundary(position - GetInnerContainerPosition());
        // Without bounce the scroll ends at the first step that would leave the limits, placed on
        // the edge by adding the correction.
        if (!FLTEqualZero(out)) return FinishAutoScroll(position + out);
    }
    if (reachedEnd) return FinishAutoScroll(position);
    DispatchEvent(ScrollEventType::eAutoScrolling);
    MoveInnerContainer(position - GetInnerContainerPosition(), false);
}

void TListView::FinishAutoScroll(Vector2 position) {
    // Cleared before the final move, because that move may start a bounce, which sets the flag
    // again. Clearing it afterwards would stop the bounce before its first step.
    _autoScrolling = false;
    DispatchEvent(ScrollEventType::eAutoScrollEnded);
    MoveInnerContainer(position - GetInnerContainerPosition(), true);
}

void TListView::StopAutoScroll() {
    // Leaves the content where it is and starts no bounce, even beyond an edge. When no
    // auto-scroll runs, no event is sent.
    if (!_autoScrolling) return;
    _autoScrolling = false;
    _autoScrollAttenuate = true;
    _autoScrollAccumulatedTime = 0;
    _autoScrollTotalTime = 0;
    DispatchEvent(ScrollEventType::eAutoScrollEnded);
}

void TListView::StopScroll() {
    if (!_scrolling) return;
    m_Dragging = false;
    _scrolling = false;
    // The bounce starts before eScrollEnded goes out, so listeners can receive eAutoScrollBegan
    // first; in OnEndDrag the order is the reverse.
    StartBounceBackIfNeed();
    DispatchEvent(ScrollEventType::eScrollEnded);
}

bool TListView::StartBounceBackIfNeed() {
    if (!_bounceEnabled) return false;
    const Vector2 out = GetHowMuchOutOfBoundary();
    if (FLTEqualZero(out)) return false;
    // The overshoot is itself the way back, so the scroll ends on the limit. The result tells
    // OnEndDrag whether to skip inertia.
    StartAutoScroll(out, _bounceBacDuration, true);
    return true;
}

void TListView::StartInertiaScroll(Vector2 touchMoveVelocity) {
    // The speed sets both values: multiplied by Movement_Factor it is the distance, and its
    // magnitude gives the duration.
    StartAttenuatingAutoScroll(touchMoveVelocity * Movement_Factor, touchMoveVelocity);
}

TListView::MagneticType TListView::DirectionType(Vector2 delta) const {
    // Names the side the content is heading for: content moving right brings items in from the
    // left. Zero movement counts as RIGHT in a row and TOP in a column.
    if (m_Horizontal()) return delta.x > 0 ? MagneticType::LEFT : MagneticType::RIGHT;
    return delta.y > 0 ? MagneticType::BOTTOM : MagneticType::TOP;
}

void TListView::StartAttenuatingAutoScroll(Vector2 deltaMove, Vector2 initialVelocity) {
    const float time = _attenuatingAutoScrollTimeFunc ? _attenuatingAutoScrollTimeFunc(initialVelocity.magnitude()) : 0;
    Vector2 delta = _attenuatingDeltaMoveMapFunc ? _attenuatingDeltaMoveMapFunc(deltaMove) : deltaMove;
    const Vector2 viewSize = Size2(m_ViewBounds);
    // Paging mode: the throw ends on an item, at most _attenuatingAutoScrollItemCount items away
    // from the one it started at.
    if (_attenuatingAutoScrollItemCount > 0 && !mItems.empty()) {
        const Vector2 a1 = GetAnchorPointByMagneticType(DirectionType(delta));
        const Vector2 a2 = GetAnchorPointByMagneticType(m_MagneticType);
        // The point of the content now under the snap anchor. With a view of 300, CENTER and a
        // content position of -400 it is 150 + 400 = 550. A delta of -200 would bring 750 there,
        // so the target is the item nearest 750; if its anchor is at 700, delta becomes 550 - 700
        // = -150.
        const Vector2 p = Vector2::Scale(a2, viewSize) - GetInnerContainerPosition();
        engine::RectTransform* target = GetClosestItemToPosition(p - delta, a2);
        engine::RectTransform* origin = GetClosestItemToPosition(p, a1);
        const int from = GetIndex(origin);
        const int to = GetIndex(target);
        // From item 2 to item 9 with a limit of 3, the target becomes item 5. It lies between two
        // existing indices, so GetItem finds it.
        if (std::abs(to - from) > _attenuatingAutoScrollItemCount)
            target = GetItem(from + (to > from ? 1 : -1) * _attenuatingAutoScrollItemCount);
        delta = p - CalculateItemPositionWithAnchor(target, a2);
    } else if (!mItems.empty() && m_MagneticType != MagneticType::NONE) {
        delta = FlattenVectorByDirection(delta);
        // Snapping without a limit on the number of items. Content already outside keeps its plain
        // delta. BOTH_END has no fixed edge and takes the side the throw is heading for.
        if (!IsOutOfBoundary()) {
            const MagneticType type = m_MagneticType == MagneticType::BOTH_END ? DirectionType(delta) : m_MagneticType;
            const Vector2 a = GetAnchorPointByMagneticType(type);
            const Vector2 p = Vector2::Scale(a, viewSize) - GetInnerContainerPosition();
            engine::RectTransform* target = GetClosestItemToPosition(p - delta, a);
            delta = p - CalculateItemPositionWithAnchor(target, a);
        }
    }
    StartAutoScroll(delta, time, true);
}

void TListView::StartMagneticScroll() {
    if (mItems.empty() || m_MagneticType == MagneticType::NONE) return;
    const Vector2 a = GetAnchorPointByMagneticType(m_MagneticType);
    const Vector2 p = Vector2::Scale(a, Size2(m_ViewBounds)) - GetInnerContainerPosition();
    // The same point serves as place in the view and as anchor on the item, so with CENTER the
    // item's middle meets the view's middle. The snap takes one second.
    ScrollToItem(GetIndex(GetClosestItemToPosition(p, a)), a, a, 1.0f);
}

// ---- Items and anchors -----------------------------------------------------------------------------------

Vector2 TListView::GetAnchorPointByMagneticType(MagneticType type) {
    // Fractions of a rectangle counted from its lower left corner, used both for the view and for
    // an item.
    switch (type) {
        case MagneticType::CENTER:
            return {0.5f, 0.5f};
        case MagneticType::BOTH_END:
            return {0, 1};
        case MagneticType::LEFT:
            return {0, 0.5f};
        case MagneticType::RIGHT:
            return {1, 0.5f};
        case MagneticType::TOP:
            return {0.5f, 1};
        case MagneticType::BOTTOM:
            return {0.5f, 0};
        default:
            return {0, 0};
    }
}

Vector2 TListView::CalculateItemPositionWithAnchor(const engine::RectTransform* item, Vector2 anchor) {
    if (!item) return Vector2::zero();
    const Vector2 size = item->rect().size();
    // From the pivot to the lower left corner, then out to the anchor: position 100, width 80,
    // pivot 0.5 and anchor 1 give 100 - 40 + 80 = 140, the right edge. A missing item gives zero.
    return item->anchoredPosition() - Vector2::Scale(size, item->pivot()) + Vector2::Scale(anchor, size);
}

Vector2 TListView::CalculateItemDestination(Vector2 ratio, engine::RectTransform* item, Vector2 anchor) const {
    // The absolute content position that puts the item's anchor at the given share of the view:
    // half of 300 with an anchor at 700 gives -550. Callers subtract the current position to get a
    // move.
    return Vector2::Scale(ratio, Size2(m_ViewBounds)) - CalculateItemPositionWithAnchor(item, anchor);
}

void TListView::JumpToItem(int itemIndex, Vector2 positionRatioInView, Vector2 itemAnchorPoint) {
    engine::RectTransform* item = GetItem(itemIndex);
    if (!item) return;
    Vector2 destination = CalculateItemDestination(positionRatioInView, item, itemAnchorPoint);
    // Without bounce the destination is pulled back to the limit beforehand. With bounce the jump
    // may overshoot, and the move then starts the way back.
    if (!_bounceEnabled) destination += GetHowMuchOutOfBoundary(destination - GetInnerContainerPosition());
    JumpToDestination(destination);
}

void TListView::JumpToDestination(Vector2 destination) {
    // Stops a running auto-scroll, whose next step would otherwise drag the content back to its
    // own path.
    _autoScrolling = false;
    MoveInnerContainer(destination - GetInnerContainerPosition(), true);
}

void TListView::ScrollToItem(int itemIndex, Vector2 positionRatioInView, Vector2 itemAnchorPoint, float timeInSec) {
    engine::RectTransform* item = GetItem(itemIndex);
    if (!item) return;
    const Vector2 destination = CalculateItemDestination(positionRatioInView, item, itemAnchorPoint);
    StartAutoScroll(destination - GetInnerContainerPosition(), timeInSec, true);
}

engine::RectTransform* TListView::GetClosestItemToPosition(Vector2 target, Vector2 anchor) const {
    const int count = ItemCount();
    if (count == 0) return nullptr;
    // Items lie in list order along the axis, so the item nearest along the axis is found by bisection and
    // the search then widens only while an item could still be nearer in the plane. Equal spacing or not,
    // the answer is the truly closest item; ties go to the lower index.
    const int axis = Axis();
    auto at = [&](int i) {
        return CalculateItemPositionWithAnchor(mitemsTransforms[static_cast<std::size_t>(i)].get(), anchor);
    };
    // Coordinates may fall with the index, as in a column laid out downwards, so the direction is
    // read from the first and last item and the comparison below turns with it.
    const bool rising = at(count - 1)[axis] >= at(0)[axis];
    int lo = 0, hi = count;  // first item not before the target along the axis
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const float p = at(mid)[axis];
        if (rising ? p < target[axis] : p > target[axis])
            lo = mid + 1;
        else
            hi = mid;
    }
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](int i) {
        const float d = (at(i) - target).sqrMagnitude();
        if (d < bestDistance || (d == bestDistance && i < best)) best = i, bestDistance = d;
    };
    // With items at 0, 100, 250 and 400 and a target of 260, lo is 3. Item 2 is 10 away, then item
    // 1 at 160 and item 3 at 140 are already farther along the axis, and both loops stop.
    for (int i = lo - 1; i >= 0; --i) {
        const float along = at(i)[axis] - target[axis];
        if (along * along > bestDistance) break;
        consider(i);
    }
    for (int i = lo; i < count; ++i) {
        const float along = at(i)[axis] - target[axis];
        // The distance along the axis is a lower bound for the full distance, so nothing beyond
        // this item can win. An equal distance does not stop the loop, which lets the tie rule in
        // consider decide.
        if (along * along > bestDistance) break;
        consider(i);
    }
    return best >= 0 ? mitemsTransforms[static_cast<std::size_t>(best)].get() : nullptr;
}

engine::RectTransform* TListView::GetClosestItemToPositionInCurrentView(Vector2 ratio, Vector2 anchor) const {
    // Turns a share of the view into a point of the content by taking off the scroll position.
    const Vector2 target = Vector2::Scale(ratio, Size2(m_ViewBounds)) - GetInnerContainerPosition();
    return GetClosestItemToPosition(target, anchor);
}

engine::RectTransform* TListView::GetCenterItemInCurrentView() const {
    return GetClosestItemToPositionInCurrentView({0.5f, 0.5f}, {0.5f, 0.5f});
}

int TListView::GetCenterItemIndexInCurrentView() const {
    // Gives -1 for an empty list.
    return GetIndex(GetCenterItemInCurrentView());
}

// ---- Events ----------------------------------------------------------------------------------------------

void TListView::DispatchEvent(ScrollEventType type) {
    if (onScrollEventAction) onScrollEventAction->Invoke(type);
}

void TListView::ProcessScrollEvent(int direction, bool bounce) {
    // The additions below rely on both event groups being numbered top, bottom, left, right in a
    // row; a direction outside 0 to 3 is sent as eNone.
    if (direction < 0 || direction > 3) return DispatchEvent(ScrollEventType::eNone);
    const int base = static_cast<int>(bounce ? ScrollEventType::eBounceTop : ScrollEventType::eScrollToTop);
    DispatchEvent(static_cast<ScrollEventType>(base + direction));
}

void TListView::Reflect(engine::TypeBuilder<TListView>& t) {
    // Settings and references only. The item lists are absent because Load rebuilds them from the
    // content's children.
    t.Base<engine::Graphic>();
    t.Field("m_layout", &TListView::m_layout);
    t.Field("ScrollAble", &TListView::ScrollAble);
    t.Field("m_View", &TListView::m_View);
    t.Field("m_Content", &TListView::m_Content);
    t.Field("mDefaultAddOnTop", &TListView::mDefaultAddOnTop);
    t.Field("mAnimationTime", &TListView::mAnimationTime);
    t.Field("m_Inertia", &TListView::m_Inertia);
    t.Field("m_MagneticType", &TListView::m_MagneticType);
    t.Field("m_MagneticAllowedOutOfBoundary", &TListView::m_MagneticAllowedOutOfBoundary);
    t.Field("_attenuatingAutoScrollItemCount", &TListView::_attenuatingAutoScrollItemCount);
    t.Field("_bounceEnabled", &TListView::_bounceEnabled);
    t.Field("_bounceBacDuration", &TListView::_bounceBacDuration);
    t.Field("_maxOutOfBoundaryLength_", &TListView::_maxOutOfBoundaryLength_);
    t.Field("mItemTemplate", &TListView::mItemTemplate);
}

ENGINE_REGISTER_TYPE(TListView);

}  // namespace game
