/*
 * Lays out the pages and the tab bar, follows the pointer and slides between pages. Start calls
 * SetPageCount to size and place everything, then SetStartPage to pick a page without raising
 * events. After that, pointer events from InputControl pass through OnPointerDown, DragStep and
 * OnPointerUp, which either scroll the page's inner list or end in SetCurrentPage. SetCurrentPage
 * raises the page events, takes the new inner list from the page-change listeners and starts the
 * slide and tab animations. FixedUpdate carries an inner list on after its release.
 */
#include "ui/widgets/HVPageView.h"

#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiTweens.h"
#include "ui/widgets/InputControl.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kChange = 0.001f;
constexpr float kNotchShare = 0.04f;

engine::RectTransform* RectOf(const engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

template <class T>
void Fit(std::vector<T>& list, int size) {
    // New slots are null Refs or false flags, which SetPageCount then fills or skips; a negative
    // size gives an empty list.
    list.resize(static_cast<std::size_t>(std::max(0, size)));
}

struct Statics {
    bool tap = true;
    bool drag = true;
    engine::Rect rect;
};
Statics& State() {
    static Statics s;
    // The hook is added once, on first use, and puts the shared switches back to their defaults
    // whenever the runtime resets.
    static const bool hooked = [] {
        engine::Runtime::AddResetHook([] { s = Statics{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

// A rectangle of all zeros means that taps aren't limited to an area.
bool IsZero(const engine::Rect& r) {
    return r.x == 0 && r.y == 0 && r.width == 0 && r.height == 0;
}

// Tweens of a rectangle's anchored position and scale, made only for a change above 0.001.
engine::Tween MoveAnchored(engine::RectTransform* rt, Vector2 target, bool animated, float time) {
    // An empty tween tells the caller that nothing is running, either because the target is
    // already reached or because the move was made at once. _SelectTab relies on this to know
    // whether a completion callback will come.
    if (!rt || (rt->anchoredPosition() - target).magnitude() <= kChange) return {};
    if (!animated) {
        rt->SetAnchoredPosition(target);
        return {};
    }
    return engine::UiTweens::AnchorPos(rt, target, time);
}
void ScaleTo(engine::Transform* t, float target, bool animated, float time) {
    if (!t || std::abs(t->localScale().x - target) <= kChange) return;
    if (animated)
        engine::TransformTweens::Scale(t, target, time);
    else
        t->SetLocalScale({target, target, target});
}

}  // namespace

bool& HVPageView::sEnableTapAction_() {
    return State().tap;
}
bool& HVPageView::sEnableDragAction() {
    return State().drag;
}
engine::Rect& HVPageView::sTapControlRect_() {
    return State().rect;
}

engine::GameObject* HVPageView::Child(engine::GameObject* go, const char* name) {
    engine::Transform* t = go ? go->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* HVPageView::Tabbar() {
    // The lookup is cached once it succeeds; while the child isn't found, each call searches
    // again.
    if (!_tabbar) _tabbar = Child(gameObject(), "Tabbar");
    return _tabbar.get();
}

engine::GameObject* HVPageView::SelectTab() {
    if (!_selectTab) _selectTab = Child(Tabbar(), "SelectTab");
    return _selectTab.get();
}

engine::ScrollRect* HVPageView::HContainer() {
    if (!_hContainer) _hContainer = GetComponent<engine::ScrollRect>();
    return _hContainer.get();
}

engine::RectTransform* HVPageView::ScrollContent() {
    engine::ScrollRect* s = HContainer();
    return s ? s->content() : nullptr;
}

float HVPageView::ViewWidth() {
    engine::ScrollRect* s = HContainer();
    engine::RectTransform* view = s ? s->viewRect() : nullptr;
    return view ? view->rect().width : 0.0f;
}

float HVPageView::PagePosition(int page) const {
    auto* self = const_cast<HVPageView*>(this);
    // With a viewport 1000 wide, page 1 sits at 2000 in the content and the content rests at
    // -2000, so the two cancel out and the page is in view.
    return -self->ViewWidth() * (1.5f * static_cast<float>(page) + 0.5f);
}

int HVPageView::AddPageChangeListener(PageChangeDelegate listener) {
    // Ids start at 1 and aren't reused, so an old id can't remove a later listener.
    pageChangeListeners_.emplace_back(++nextListenerId_, std::move(listener));
    return nextListenerId_;
}

void HVPageView::RemovePageChangeListener(int id) {
    std::erase_if(pageChangeListeners_, [id](const auto& l) { return l.first == id; });
}

engine::ScrollRect* HVPageView::RaisePageChange(int page, bool locked) {
    engine::ScrollRect* answer = nullptr;
    // The loop runs over a copy, so a listener may add or remove listeners during the call without
    // invalidating the iteration.
    const auto listeners = pageChangeListeners_;
    for (const auto& [id, fn] : listeners)
        if (fn) answer = fn(page, locked);
    return answer;
}

// ---- Life ------------------------------------------------------------------------------------------------

void HVPageView::Awake() {
    if (_pageCount <= 1) engine::Log::Error(kCountError);
    OnPageEnterEvent.Add([](int, engine::GameObject*) {});
    OnPageExitEvent.Add([](int, engine::GameObject*) {});
    // This default answers "no inner list". A listener added later is called after it, and its
    // answer replaces the null.
    AddPageChangeListener([](int, bool) -> engine::ScrollRect* { return nullptr; });
    InputControl* tracker = InputControl::Instance();
    trackerSubscriptions_.push_back(tracker->EVENT_MOUSE_DOWN.Subscribe([this](Vector2 p) { OnPointerDown(p); }));
    trackerSubscriptions_.push_back(tracker->EVENT_MOUSE_UP.Subscribe([this](Vector2 p) { OnPointerUp(p); }));
    trackerSubscriptions_.push_back(tracker->EVENT_MOUSE_DRAG.Subscribe([this](Vector2 d) { OnDrag(d); }));
}

void HVPageView::OnDestroy() {
    // The handlers capture this, so their subscriptions must not outlive the pager.
    trackerSubscriptions_.clear();
}

void HVPageView::Start() {
    // The count must come first: it sizes the lists and places the pages, and SetStartPage clamps
    // against it and then arranges the tabs.
    SetPageCount(_pageCount);
    SetStartPage(_startPage);
    if (isIPhoneX()) AdaptIPhoneX();
    StartCoroutine(ShowOnlyStartPage());
}

engine::Routine HVPageView::ShowOnlyStartPage() {
    // The pages keep their active state through the first frame; only then are all but the start
    // page hidden.
    co_await engine::NextFrame();
    for (int i = 0; i < static_cast<int>(Pages.size()); ++i)
        if (Pages[static_cast<std::size_t>(i)]) Pages[static_cast<std::size_t>(i)]->SetActive(i == _startPage);
}

void HVPageView::AddTo(engine::Transform* parent) {
    BaseComponent::AddTo(parent);
    SetPageCount(5);
}

// ---- Layout ----------------------------------------------------------------------------------------------

void HVPageView::SetPageCount(int k) {
    if (k < 1) return;
    // The lists are resized together, so the loops below can index each of them up to k. There is
    // one bar fewer than pages, since bars stand between tabs.
    _pageCount = k;
    Fit(Pages, k);
    Fit(LockFlags, k);
    Fit(Icons, k);
    Fit(IconsSprites, k);
    Fit(IconsDisableSprites, k);
    Fit(Bars, k - 1);
    const float w = ViewWidth();
    // The bar is cut into k + 1 cells because the current tab takes two. With a width of 600 and 5
    // pages, a cell is 100 wide.
    const float c = w / static_cast<float>(k + 1);
    engine::RectTransform* content = ScrollContent();
    for (int i = 0; i < k; ++i) {
        auto& page = Pages[static_cast<std::size_t>(i)];
        // Element 0 is the template for empty slots. If it is null too, the slot stays empty and
        // is skipped.
        if (!page && Pages[0]) {
            page = engine::Object::Instantiate(Pages[0].get());
            page->SetName(Format("Page{0}", i + 1));
        }
        if (!page) continue;
        // The parent is set before scale and position, which are local to the content.
        if (content) page->transform()->SetParent(content, false);
        page->transform()->SetLocalScale(Vector3::one());
        page->transform()->SetLocalPosition({w * (1.5f * static_cast<float>(i) + 0.5f), 0, 0});
        if (auto* rt = RectOf(page.get())) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    }
    for (int i = 0; i < k - 1; ++i) {
        auto& bar = Bars[static_cast<std::size_t>(i)];
        if (!bar && Bars[0]) {
            bar = engine::Object::Instantiate(Bars[0].get(), Bars[0]->transform()->parent());
            bar->SetName(Format("Bar{0}", i + 1));
        }
        if (!bar) continue;
        bar->transform()->SetLocalScale(Vector3::one());
        // Only x is set here and y is kept. These are the places with no tab widened; _SelectTab
        // later moves the bars around the current one.
        if (auto* rt = RectOf(bar.get()))
            rt->SetAnchoredPosition({c * static_cast<float>(i + 1), rt->anchoredPosition().y});
    }
    engine::RectTransform* bar = RectOf(Tabbar());
    const float tabHeight = bar ? bar->rect().height : 0.0f;
    for (int i = 0; i < k; ++i) {
        auto& icon = Icons[static_cast<std::size_t>(i)];
        if (!icon && Icons[0]) {
            icon = engine::Object::Instantiate(Icons[0].get(), Icons[0]->transform()->parent());
            icon->SetName(Format("Icon{0}", i + 1));
        }
        if (!icon) continue;
        // A locked tab shows "Icon_disable" in place of "Icon". The "Lock" image gets its sprite
        // but stays hidden.
        const bool locked = LockFlags[static_cast<std::size_t>(i)];
        if (engine::GameObject* on = Child(icon.get(), "Icon")) {
            if (auto* image = on->GetComponent<engine::Image>())
                image->SetSprite(IconsSprites[static_cast<std::size_t>(i)]);
            on->SetActive(!locked);
        }
        if (engine::GameObject* off = Child(icon.get(), "Icon_disable")) {
            if (auto* image = off->GetComponent<engine::Image>())
                image->SetSprite(IconsDisableSprites[static_cast<std::size_t>(i)]);
            off->SetActive(locked);
        }
        if (engine::GameObject* lock = Child(icon.get(), "Lock")) {
            if (auto* image = lock->GetComponent<engine::Image>()) image->SetSprite(lockImage);
            lock->SetActive(false);
        }
        icon->transform()->SetLocalScale(Vector3::one());
        if (auto* rt = RectOf(icon.get())) {
            // With pivot and anchors at the lower left corner, anchored positions count from the
            // parent's corner. _SelectTab's arithmetic depends on this as well.
            rt->SetPivot({0, 0});
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            const Vector2 size = rt->rect().size();
            rt->SetAnchoredPosition({c * static_cast<float>(i) + (c - size.x) / 2, (tabHeight - size.y) / 2});
        }
    }
    if (engine::GameObject* select = SelectTab()) {
        select->transform()->SetLocalScale(Vector3::one());
        if (auto* rt = RectOf(select)) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 2 * c);
    }
    // For 5 pages and a viewport 1000 wide this gives 8000: the last page is centred at 6500 and
    // spans 6000 to 7000, which leaves 1000 beyond it. OnPointerUp works back from this width to
    // the viewport, so the two formulas must change together.
    if (content)
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                           w * (1.5f * static_cast<float>(k) + 0.5f));
}

void HVPageView::SetStartPage(int v) {
    if (_pageCount < 2) return engine::Log::Error(kCountError);
    // The default of -1 becomes page 0 here.
    v = std::clamp(v, 0, _pageCount - 1);
    // Both fields are set directly, so no enter, exit or page-change event is raised for the start
    // page.
    _startPage = _currentPage = v;
    if (engine::RectTransform* content = ScrollContent()) {
        Vector3 p = content->localPosition();
        p.x = PagePosition(v);
        content->SetLocalPosition(p);
    }
    _SelectTab(v, false);
}

void HVPageView::SetCurrentPage(int v) {
    if (_pageCount < 2) return engine::Log::Error(kCountError);
    v = std::clamp(v, 0, _pageCount - 1);
    // Gives null for an index outside the list, such as the -1 of a pager with no page yet.
    auto page = [&](int i) -> engine::GameObject* {
        return i >= 0 && i < static_cast<int>(Pages.size()) ? Pages[static_cast<std::size_t>(i)].get() : nullptr;
    };
    // For the page already shown this block is skipped: no events are raised, and the call only
    // slides the content back to rest, as after a drag that was too short.
    if (v != _currentPage) {
        const int step = v > _currentPage ? 1 : -1;
        // Every page passed on the way is switched on so that the slide doesn't cross gaps. From
        // page 1 to page 3 this activates 2 and 3; page 1 stays on until the slide ends.
        for (int i = _currentPage + step; _currentPage >= 0 && i != v + step; i += step)
            if (engine::GameObject* p = page(i)) p->SetActive(true);
        // Drag direction, speed and inertia belong to the old page's list and are cleared before
        // the listeners run.
        _isScollV = false;
        _dragSpeed = 0;
        _canMove = false;
        // The enter event comes before the exit event, and _currentPage still holds the old page
        // during both. The page-change listeners below already see the new one.
        OnPageEnterEvent.Invoke(v, page(v));
        const int old = _currentPage;
        if (old >= 0) OnPageExitEvent.Invoke(old, page(old));
        _currentPage = v;
        mVScrollRect = RaisePageChange(v, LockFlags.empty() ? false : LockFlags[static_cast<std::size_t>(v)]);
        if (mVScrollRect) {
            _isDownOnScrollV = true;
            // The new page's list starts at its top.
            if (engine::RectTransform* inner = mVScrollRect->content()) {
                Vector3 p = inner->localPosition();
                p.y = 0;
                inner->SetLocalPosition(p);
            }
        }
    }
    if (engine::GameObject* current = page(_currentPage)) current->SetActive(true);
    if (engine::RectTransform* content = ScrollContent()) {
        // The callback reads _currentPage when the slide ends, not the page this call was made
        // for, so a page chosen in the meantime isn't hidden.
        engine::TransformTweens::LocalMoveX(content, PagePosition(_currentPage), kSlideTime).OnComplete([this] {
            for (int i = 0; i < static_cast<int>(Pages.size()); ++i)
                if (Pages[static_cast<std::size_t>(i)])
                    Pages[static_cast<std::size_t>(i)]->SetActive(i == _currentPage);
        });
    }
    _SelectTab(v, true);
}

// Makes room for a current tab two cells wide by moving what lies to its right one cell further.
// With cells of 100 and p = 2, the bars stand at 100, 200, 400 and 500, and the current tab fills
// 200 to 400.
void HVPageView::_SelectTab(int p, bool animated) {
    const engine::RectTransform* own = RectOf(gameObject());
    const int n = _pageCount;
    const float c = own && n > 0 ? own->rect().width / static_cast<float>(n + 1) : 0.0f;
    engine::RectTransform* bar = RectOf(Tabbar());
    const float tabHeight = bar ? bar->rect().height : 0.0f;
    for (int i = 0; i < static_cast<int>(Bars.size()); ++i)
        MoveAnchored(RectOf(Bars[static_cast<std::size_t>(i)].get()),
                     {c * static_cast<float>(i + 1 + (i >= p ? 1 : 0)), 0}, animated, kTabTime);
    for (int i = 0; i < static_cast<int>(Icons.size()); ++i) {
        engine::RectTransform* icon = RectOf(Icons[static_cast<std::size_t>(i)].get());
        if (!icon) continue;
        const Vector2 size = icon->rect().size();
        if (i == p) {
            ScaleTo(icon, 1.1f, animated, kTabTime);
            // The pivot is at the corner, so scaling widens the icon to the right, and centring
            // must use the scaled width. An icon 60 wide at p = 2 with cells of 100 lands at 200 +
            // (200 - 66) / 2 = 267. The factor 1.3, against 1/2 for the other icons, lifts it when
            // it is lower than the bar.
            MoveAnchored(icon, {c * static_cast<float>(p) + (2 * c - 1.1f * size.x) / 2, (tabHeight - size.y) * 1.3f},
                         animated, kTabTime);
        } else {
            ScaleTo(icon, 1.0f, animated, kTabTime);
            MoveAnchored(icon,
                         {(c - size.x) / 2 + c * static_cast<float>(i + (i > p ? 1 : 0)), (tabHeight - size.y) / 2},
                         animated, kTabTime);
        }
    }
    // The label changes when the highlight arrives, or at once when there is no tween to wait for.
    engine::Tween slide = MoveAnchored(RectOf(SelectTab()), {c * static_cast<float>(p), 0}, animated, kTabTime);
    if (slide)
        slide.OnComplete([this, p] { _SelectLabel(p); });
    else
        _SelectLabel(p);
}

void HVPageView::_SelectLabel(int p) {
    for (int i = 0; i < static_cast<int>(Icons.size()); ++i)
        if (engine::GameObject* label = Child(Icons[static_cast<std::size_t>(i)].get(), "Label"))
            label->SetActive(i == p);
}

void HVPageView::OpenMenu(int index) {
    // An index out of range or a tab already unlocked is ignored, so repeated calls do no harm.
    if (index < 0 || index >= _pageCount || index >= static_cast<int>(LockFlags.size()) ||
        !LockFlags[static_cast<std::size_t>(index)])
        return;
    LockFlags[static_cast<std::size_t>(index)] = false;
    engine::GameObject* icon =
        index < static_cast<int>(Icons.size()) ? Icons[static_cast<std::size_t>(index)].get() : nullptr;
    if (engine::GameObject* on = Child(icon, "Icon")) on->SetActive(true);
    if (engine::GameObject* off = Child(icon, "Icon_disable")) off->SetActive(false);
}

bool HVPageView::isIPhoneX() {
    return NimboSdk::Instance().HasNotch();
}

void HVPageView::AdaptIPhoneX() {
    // At least 4% of the screen height is used: on a screen 2400 high with a notch of 80, the
    // shift is 96 pixels.
    const float d = std::max(kNotchShare * static_cast<float>(engine::Screen::height()),
                             static_cast<float>(NimboSdk::Instance().GetNotchHeight()));
    for (const auto& go : IPhoneXAdaptUI) {
        auto* parent = go ? dynamic_cast<engine::RectTransform*>(go->transform()->parent()) : nullptr;
        if (!parent) continue;
        // Converting two points and subtracting cancels the parent's origin and leaves the pixel
        // distance in the parent's own units.
        const float shift = transforPointer(parent, {0, d}).y - transforPointer(parent, {0, 0}).y;
        Vector3 p = go->transform()->localPosition();
        // The shift is relative to the present position, so each call moves the elements further
        // down; Start makes a single call.
        p.y -= shift;
        go->transform()->SetLocalPosition(p);
    }
}

Vector2 HVPageView::transforPointer(engine::RectTransform* rect, Vector2 screenPoint) {
    // The canvas is looked up on first use and kept. Its camera is needed to convert screen
    // points; without a canvas, null is passed.
    if (!_canvas) _canvas = GetComponentInParent<engine::Canvas>();
    Vector2 local;
    const engine::Camera* camera = _canvas ? _canvas->worldCamera() : nullptr;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local);
    return local;
}

bool HVPageView::checkRectContainsPointer(engine::RectTransform* rect, Vector2 screenPoint) {
    if (!_canvas) _canvas = GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = _canvas ? _canvas->worldCamera() : nullptr;
    return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

// ---- Pointer ---------------------------------------------------------------------------------------------

void HVPageView::OnPointerDown(Vector2 position) {
    // Cleared even when the press is ignored below, so that a drag from an earlier press doesn't
    // count against the next release.
    mHadDrag_ = false;
    if (!sEnableTapAction_() || (!IsZero(sTapControlRect_()) && !sTapControlRect_().Contains(position))) return;
    mOldPosition = position;
    // A drag speed left from an earlier drag never decides this release.
    _dragSpeed = 0;
    _tapTabbar = false;
    _tapDontDragPageArea = false;
    for (const auto& area : DontDragPageArea) {
        if (!area || !checkRectContainsPointer(area.get(), position)) continue;
        _tapDontDragPageArea = true;
        // The tab bar is recognised only through this list, so it must be in DontDragPageArea for
        // tab taps to work. The first area hit decides, so an area overlapping the bar and listed
        // before it would win.
        _tapTabbar = area->gameObject() == Tabbar();
        break;
    }
    if (mVScrollRect) {
        _isDownOnScrollV = checkRectContainsPointer(engine::RectTransform::Of(mVScrollRect.get()), position);
        // A press on the list stops its inertia; a press elsewhere lets it run on.
        if (_isDownOnScrollV) _canMove = false;
    }
    // Leaves the choice between horizontal and vertical to the first drag step.
    mNeedCaculate = true;
}

void HVPageView::OnDrag(Vector2 /*delta*/) {
    mHadDrag_ = true;
    if (sEnableDragAction()) DragPage();
}

void HVPageView::DragPage() {
    // The step is measured from the absolute pointer position against mOldPosition, so the
    // tracker's delta isn't needed.
    const Vector3 mouse = engine::Input::mousePosition();
    DragStep({mouse.x, mouse.y});
}

void HVPageView::DragStep(Vector2 screenPosition) {
    engine::RectTransform* content = ScrollContent();
    auto* space = content ? dynamic_cast<engine::RectTransform*>(content->parent()) : nullptr;
    if (!space) return;
    // Both points are taken in the space of the content's parent, which doesn't move with the
    // content.
    const Vector2 a = transforPointer(space, screenPosition);
    const Vector2 b = transforPointer(space, mOldPosition);
    const float dy = a.y - b.y;
    if (mNeedCaculate) {
        // The first step fixes the direction for the whole gesture, and a tie counts as vertical.
        // Without an inner list under the press the gesture is horizontal, and this step serves
        // only as the new starting point.
        _isScollV = std::abs(a.x - b.x) <= std::abs(dy);
        mNeedCaculate = false;
        if (!mVScrollRect || !_isDownOnScrollV) {
            _isScollV = false;
            mOldPosition = screenPosition;
            return;
        }
    }
    if (_isScollV && mVScrollRect && mVScrollRect->content() && mVScrollRect->viewRect()) {
        engine::RectTransform* inner = mVScrollRect->content();
        _dragSpeed = dy;
        const float y = inner->localPosition().y;
        // The list's y runs from 0 at the top to range at the end, the part of its height that
        // doesn't fit in the view.
        const float range = inner->rect().height - mVScrollRect->viewRect()->rect().height;
        float move = dy;
        // Past an end, the step shrinks with the distance overshot and reaches zero at 550. At y =
        // -275 a step of -10 moves the list by -5. The speed kept above stays undamped.
        if (y <= 0 && dy < 0)
            move = engine::Mathf::Lerp(0, dy, std::clamp((y + kRubberBand) / kRubberBand, 0.0f, 1.0f));
        else if (y >= range && dy > 0)
            move = engine::Mathf::Lerp(0, dy, std::clamp((kRubberBand - y + range) / kRubberBand, 0.0f, 1.0f));
        Vector3 p = inner->localPosition();
        p.y += move;
        inner->SetLocalPosition(p);
    } else if (!_isScollV) {
        // A horizontal drag's last step decides a flick at the release.
        _dragSpeed = a.x - b.x;
    }
    mOldPosition = screenPosition;
}

void HVPageView::ReleaseInnerList() {
    engine::RectTransform* inner = mVScrollRect ? mVScrollRect->content() : nullptr;
    if (!inner || !mVScrollRect->viewRect()) return;
    const float y = inner->localPosition().y;
    const float range = inner->rect().height - mVScrollRect->viewRect()->rect().height;
    // A list shorter than its view has no range to scroll and also returns to the top.
    if (y <= 0 || range <= 0)
        engine::TransformTweens::LocalMoveY(inner, 0, kTabTime);
    else if (y >= range)
        engine::TransformTweens::LocalMoveY(inner, range, kTabTime);
    else
        _canMove = true;
}

void HVPageView::OnPointerUp(Vector2 position) {
    if (!sEnableTapAction_()) return;
    // With a tap area set, a release after any drag is ignored, as is one outside the area.
    if (!IsZero(sTapControlRect_()) && (mHadDrag_ || !sTapControlRect_().Contains(position))) return;
    if (_tapTabbar && (mOldPosition - position).sqrMagnitude() < InputControl::kClickSqrDistance) {
        for (int i = 0; i < static_cast<int>(Icons.size()); ++i) {
            engine::GameObject* icon = Icons[static_cast<std::size_t>(i)].get();
            if (!icon || !checkRectContainsPointer(RectOf(icon), position)) continue;
            // A tap on this tab only raises the lock event, whatever LockFlags says, and doesn't
            // change the page.
            if (i == kLockTab) {
                if (OnPageLockEvent) OnPageLockEvent.Invoke(i, icon);
                return;
            }
            // The sound is played only for a change of page; tapping the current tab is silent.
            if (i != _currentPage && mTabTapSound_)
                if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySound(mTabTapSound_, true);
            SetCurrentPage(i);
            return;
        }
        return;
    }
    if (!sEnableDragAction()) return;
    // The release counts as a last step, so movement since the previous drag event is included. It
    // may also be the step that fixes the direction.
    DragStep(position);
    _canMove = false;
    if (_isScollV) return ReleaseInnerList();
    const int n = _pageCount;
    engine::RectTransform* content = ScrollContent();
    if (!content || n < 1) return;
    int target = _currentPage;
    if (std::abs(_dragSpeed) > kFlickSpeed) {
        // A negative speed means the finger went left, which leads to the next page.
        // SetCurrentPage clamps the target, so a flick beyond the last page slides back.
        target += _dragSpeed < 0 ? 1 : -1;
    } else {
        // The content is 3n + 1 half viewports wide, so u is half a viewport and e is the offset
        // from the current page's rest position. With a viewport of 1000, u is 500 and the page
        // turns once the content is more than 600 away; at x = -2700 on page 1, e is -700 and page
        // 2 is chosen.
        const float u = content->rect().width / static_cast<float>(3 * n + 1);
        const float e = u * static_cast<float>(3 * _currentPage + 1) + content->localPosition().x;
        if (std::abs(e) > 1.2f * u) target += e < 0 ? 1 : -1;
    }
    SetCurrentPage(target);
}

void HVPageView::FixedUpdate() {
    if (!_canMove || !_isScollV || !mVScrollRect) return;
    engine::RectTransform* inner = mVScrollRect->content();
    if (!inner || !mVScrollRect->viewRect()) return;
    // Friction takes 0.2 off the speed in each fixed step, towards zero from either side. A
    // release at speed 10 runs for about 50 steps unless the list reaches an end first.
    _dragSpeed += _dragSpeed > 0 ? -0.2f : 0.2f;
    if (std::abs(_dragSpeed) < 0.2f) {
        _dragSpeed = 0;
        _canMove = false;
        return;
    }
    const float y = inner->localPosition().y;
    const float range = inner->rect().height - mVScrollRect->viewRect()->rect().height;
    // Only motion outwards is stopped at an end, and the tween then settles the list exactly on
    // the edge.
    if ((y <= 0 && _dragSpeed < 0) || (y >= range && _dragSpeed > 0)) {
        _canMove = false;
        engine::TransformTweens::LocalMoveY(inner, y <= 0 ? 0 : range, kTabTime);
        return;
    }
    Vector3 p = inner->localPosition();
    p.y += _dragSpeed;
    inner->SetLocalPosition(p);
}

// Registers the parts and settings a template can supply. Gesture state such as _dragSpeed isn't
// registered; the pointer handlers set it.
void HVPageView::Reflect(engine::TypeBuilder<HVPageView>& t) {
    t.Field("_tabbar", &HVPageView::_tabbar);
    t.Field("_selectTab", &HVPageView::_selectTab);
    t.Field("_pageCount", &HVPageView::_pageCount);
    t.Field("lockImage", &HVPageView::lockImage);
    t.Field("Pages", &HVPageView::Pages);
    t.Field("Bars", &HVPageView::Bars);
    t.Field("Icons", &HVPageView::Icons);
    t.Field("IconsSprites", &HVPageView::IconsSprites);
    t.Field("IconsDisableSprites", &HVPageView::IconsDisableSprites);
    // Kept as whole numbers in templates (a list of bits has no element to read into).
    t.Property(
        "LockFlags", [](const HVPageView& v) { return std::vector<int>(v.LockFlags.begin(), v.LockFlags.end()); },
        [](HVPageView& v, std::vector<int> flags) { v.LockFlags.assign(flags.begin(), flags.end()); });
    t.Field("IPhoneXAdaptUI", &HVPageView::IPhoneXAdaptUI);
    t.Field("DontDragPageArea", &HVPageView::DontDragPageArea);
    t.Field("mTabTapSound_", &HVPageView::mTabTapSound_);
    t.Field("_startPage", &HVPageView::_startPage);
}

ENGINE_REGISTER_TYPE(HVPageView);

}  // namespace game
