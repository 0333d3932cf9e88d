/*
 * Declares a scrolling list whose content can be moved by pointer events, by timed auto-scrolls
 * and by direct positioning through a normalized value, an index or a destination. One stored
 * Layout value picks the axis, and the axis helpers derive from it. Items, bounds, touch samples
 * and auto-scroll progress live in fields between calls, so the outcome of a motion call can
 * depend on what ran before it. The inline option setters only store their value, while layout,
 * view and content have out-of-line setters. Subclasses can alter the motion through the virtual
 * methods.
 */
#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace game {

// The numbers equal what Axis() returns: 0 for horizontal, 1 for vertical. Keep the two in
// agreement if a value is ever changed.
enum class Layout : std::int32_t { kHorizontal = 0, kVertical = 1 };

// The game's own scrolling list: a viewport, a content laid out by a horizontal or vertical layout group, and
// the items its owner hands it. The content moves along the list's one axis: dragged, then gliding on
// (inertia), braking and springing back at the ends (bounce), and coming to rest with an item on a snap anchor
// of the viewport (magnetic). Positions are in the viewport's local space; motion acts on the content's
// anchored position. It draws nothing and takes every drag over its rectangle.
class TListView : public engine::Graphic,
                  public engine::ILayoutElement,
                  public engine::ILayoutController,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IScrollHandler {
public:
    // BOTH_END names two ends, yet GetAnchorPointByMagneticType() returns a single point, so that
    // lookup alone cannot describe both anchors of this mode.
    enum class MagneticType : std::int32_t {
        NONE = 0,
        CENTER = 1,
        BOTH_END = 2,
        LEFT = 3,
        RIGHT = 4,
        TOP = 5,
        BOTTOM = 6
    };
    // Adding 4 to a scroll-to value gives the bounce value of the same edge: eScrollToTop 7 and
    // eBounceTop 11, EscrollToRight 10 and eBounceRight 14. The edges run top, bottom, left, right
    // here but left, right, top, bottom in MagneticType, so a fixed offset cannot convert between
    // the two enums.
    enum class ScrollEventType : std::int32_t {
        eNone = 0,
        eScrollBegan = 1,
        eAutoScrollBegan = 2,
        eScrolling = 3,
        eAutoScrolling = 4,
        eScrollEnded = 5,
        eAutoScrollEnded = 6,
        eScrollToTop = 7,
        eScrollToBottom = 8,
        eScrollToLeft = 9,
        EscrollToRight = 10,
        eBounceTop = 11,
        eBounceBottom = 12,
        eBounceLeft = 13,
        eBounceRight = 14
    };
    using ListViewEvent = engine::UiEvent<engine::Vector2>;
    using ScrollEvent = engine::UiEvent<ScrollEventType>;
    using RemoveItemEvent = engine::UiEvent<engine::GameObject*>;

    // The step of one auto-scroll frame at 60 frames a second; other frame rates scale it by their frame time.
    static constexpr float kAutoScrollStep = 0.016f;
    static constexpr float kTolerance = 0.001f;
    static constexpr int NUMBER_OF_GATHERED_TOUCHES_FOR_MOVE_SPEED = 5;

    // The only record of direction: m_Horizontal() and m_Vertical() both compare against it, so
    // they can never both be true.
    Layout m_layout = Layout::kHorizontal;
    bool ScrollAble = true;
    bool m_HasRebuiltLayout = false;
    ListViewEvent m_OnValueChanged;
    engine::Ref<engine::RectTransform> m_View;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::RectTransform> m_Transform;
    // ItemCount() reads the size of this vector alone. Code that changes it has to treat
    // mitemsTransforms as well, or the count and the stored transforms drift apart.
    std::vector<engine::Ref<engine::GameObject>> mItems;
    std::vector<engine::Ref<engine::RectTransform>> mitemsTransforms;
    bool mDefaultAddOnTop = false;
    // An event object held by value, not a method, despite its name. Listeners receive the item's
    // GameObject pointer.
    RemoveItemEvent RemoveMethod;
    float mAnimationTime = 0;
    bool m_Inertia = true;
    engine::Vector2 m_PrevPosition;
    engine::Bounds m_PrevContentBounds, m_PrevViewBounds;
    engine::Bounds m_ContentBounds, m_ViewBounds;
    bool m_Dragging = false;

    // A new list therefore starts with centre snapping and inertia on and bounce off. An owner
    // that wants free scrolling has to set NONE explicitly.
    MagneticType m_MagneticType = MagneticType::CENTER;
    bool m_MagneticAllowedOutOfBoundary = true;
    // Despite the constant-style name this is an ordinary public member, so each list has its own
    // value and it can change at run time, unlike the constexpr values above.
    float OUT_OF_BOUNDARY_BRAKING_FACTOR = 0.05f;
    float Movement_Factor = 0.5f;
    // Starts negative, and its setter stores any int unchecked, so code that reads it must cope
    // with values below zero as well as zero.
    int _attenuatingAutoScrollItemCount = -1;
    bool _bounceEnabled = false;
    float _bounceBacDuration = 1.0f;
    float _maxOutOfBoundaryLength_ = 0;
    // Empty until EnsureScrollEvent() fills it, so test it before use: dereferencing an empty
    // optional is undefined behaviour.
    std::optional<ScrollEvent> onScrollEventAction;
    // There is one slot for the action, with one threshold and one trigger flag beside it, so the
    // fields describe a single registration rather than a list of them.
    std::function<void()> _specialAction;
    float _specialThresholdValue = -1;
    bool _specialActionIsTrigger = false;
    engine::Ref<engine::GameObject> mItemTemplate;
    // This and the next two functions start empty, and calling an empty std::function throws
    // std::bad_function_call. Check each one before calling it; a setter given an empty function
    // makes it empty again.
    std::function<float(float)> _autoScrollAttenuateFunc;
    std::function<float(float)> _attenuatingAutoScrollTimeFunc;
    std::function<engine::Vector2(engine::Vector2)> _attenuatingDeltaMoveMapFunc;
    bool _scrolling = false;
    bool _autoScrolling = false;
    bool _autoScrollAttenuate = false;
    engine::Vector2 _autoScrollStartPosition;
    engine::Vector2 _autoScrollTargetDelta;
    // Both times start at 0. Dividing the accumulated time by the total before a scroll has set
    // one gives 0/0, which is NaN, and a NaN would spread into any position computed from it.
    float _autoScrollTotalTime = 0;
    float _autoScrollAccumulatedTime = 0;
    bool _autoScrollCurrentlyOutOfBoundary = false;
    bool _autoScrollBraking = false;
    engine::Vector2 _autoScrollBrakingStartPosition;
    // The smallest positive float, about 1.4e-45, so in practice a comparison against it is a
    // comparison with zero. Subtracting it from 1 still gives exactly 1, so a test such as
    // "progress >= 1 - epsilon" ends no earlier than "progress >= 1".
    float _autoScrollStopEpsion = std::numeric_limits<float>::denorm_min();
    engine::Vector2 _outOfBoundaryAmount;
    bool _outOfBoundaryAmountDirty = false;
    // Displacements and time deltas sit in separate vectors, so an entry added to or dropped from
    // one needs the same change in the other to keep each movement paired with its duration.
    std::vector<engine::Vector2> _touchMoveDisplacements;
    std::vector<float> _touchMoveTimeDeltas;
    // A double keeps small differences between large timestamps. Near 131072 a float can only move
    // in steps of 1/64, which is too coarse to time neighbouring drag events measured in seconds.
    double _touchMovePreviousTimestamp = 0;
    float _touchTotalTimeThreshold = 0.5f;

    TListView();

    // Settings and queries.
    Layout layout() const { return m_layout; }
    void SetLayout(Layout l);
    bool m_Horizontal() const { return m_layout == Layout::kHorizontal; }
    bool m_Vertical() const { return m_layout == Layout::kVertical; }
    // Hands out a raw pointer from the Ref, as content() does. IsActiveList() tests m_Content
    // because it can be empty, so callers should check for null too.
    engine::RectTransform* viewRect() const { return m_View.get(); }
    void SetViewRect(engine::RectTransform* v);
    engine::RectTransform* content() const { return m_Content.get(); }
    void SetContent(engine::RectTransform* c);
    float AnimationTime() const { return mAnimationTime; }
    void SetAnimationTime(float t) { mAnimationTime = t; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool v) { m_Inertia = v; }
    // A second name for inertia(): both getters and both setters work on m_Inertia, so the last
    // write through either pair wins.
    bool InertiaScrollEnabled() const { return m_Inertia; }
    void SetInertiaScrollEnabled(bool v) { m_Inertia = v; }
    int ItemCount() const { return static_cast<int>(mItems.size()); }
    MagneticType magneticType() const { return m_MagneticType; }
    // Stores the mode and nothing more. Content at rest is not moved by this call;
    // StartMagneticScroll() is a separate step.
    void SetMagneticType(MagneticType t) { m_MagneticType = t; }
    bool IsAllowMagneticOutOfBoundary() const { return m_MagneticAllowedOutOfBoundary; }
    void SetIsAllowMagneticOutOfBoundary(bool v) { m_MagneticAllowedOutOfBoundary = v; }
    bool BounceEnabled() const { return _bounceEnabled; }
    void SetBounceEnabled(bool v) { _bounceEnabled = v; }
    int AttenuatingScrollMaxItemCount() const { return _attenuatingAutoScrollItemCount; }
    void SetAttenuatingScrollMaxItemCount(int n) { _attenuatingAutoScrollItemCount = n; }
    void SetAttenuatingDeltaMoveFun(std::function<engine::Vector2(engine::Vector2)> f) {
        _attenuatingDeltaMoveMapFunc = std::move(f);
    }
    void SetAttenuatingAutoScrollTimeChangeFunc(std::function<float(float)> f) {
        _attenuatingAutoScrollTimeFunc = std::move(f);
    }
    void SetAttenuatingAutoScrollFunc(std::function<float(float)> f) { _autoScrollAttenuateFunc = std::move(f); }
    void RegisterAutoScrollOnThresholdCallback(float v, std::function<void()> callback);
    // The scroll events; nothing is raised until one is made.
    ScrollEvent& EnsureScrollEvent();

    engine::Vector2 normalizedPosition();
    void SetNormalizedPosition(engine::Vector2 v);
    float horizontalNormalizedPosition();
    // Axis 0 is x and axis 1 is y. The axis is passed explicitly instead of being taken from
    // Axis(), so the call names x even when the list is vertical.
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    void LocateTo(float percent);
    // The argument type selects the overload: LocateTo(1) takes an item index, LocateTo(1.0f) a
    // percent. A double such as 0.5 converts equally well to both and does not compile, so write
    // 0.5f.
    void LocateTo(int index);
    engine::RectTransform* GetItem(int index) const;
    int GetIndex(const engine::RectTransform* item) const;

    // Items.
    void AddItem(engine::GameObject* item, int index);
    bool RemoveItem(engine::GameObject* item);
    // A literal 0 selects this overload and means the first index, while nullptr selects the
    // pointer overload.
    bool RemoveItem(int index);
    int RemoveAllItems();
    void UpdateItems();
    void UpdateInnerSize();
    void ForceDoLayout(bool immediate);
    virtual void SetDirty();
    void SetDirtyCaching();
    engine::Routine DelayedSetDirty(engine::RectTransform* node);
    void UpdateBounds();
    // The editor's reset: one frame later the view and content are made again.
    void ResetToDefaults();

    // Motion.
    void StartAutoScroll(engine::Vector2 deltaMove, float timeInSec, bool attenuated);
    // Has the same parameter types as StartAutoScroll(), so the compiler cannot catch a mix-up.
    // Going from (-100, 0) to (-300, 0) takes (-300, 0) here but a delta of (-200, 0) there.
    void StartAutoScrollToDestination(engine::Vector2 destination, float timeInSec, bool attenuated);
    void StopAutoScroll();
    void StopScroll();
    bool StartBounceBackIfNeed();
    void StartInertiaScroll(engine::Vector2 touchMoveVelocity);
    // Displacement comes first and velocity second; both are Vector2, so swapped arguments still
    // compile.
    void StartAttenuatingAutoScroll(engine::Vector2 deltaMove, engine::Vector2 initialVelocity);
    void StartMagneticScroll();
    virtual void ProcessAutoScrolling(float deltaTime);
    void MoveInnerContainer(engine::Vector2 deltaMove, bool canStartBounceBack);
    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    void ScrollInnerContainer(engine::Vector2 delta);

    // The ratio in the view precedes the anchor point on the item. They are adjacent and of one
    // type here, whereas CalculateItemDestination() puts the item between them.
    void JumpToItem(int itemIndex, engine::Vector2 positionRatioInView, engine::Vector2 itemAnchorPoint);
    void ScrollToItem(int itemIndex, engine::Vector2 positionRatioInView, engine::Vector2 itemAnchorPoint,
                      float timeInSec);
    void JumpToDestination(engine::Vector2 destination);
    engine::Vector2 CalculateItemDestination(engine::Vector2 positionRatioInView, engine::RectTransform* item,
                                             engine::Vector2 itemAnchorPoint) const;
    // Static, so it has no list state to consult: the result cannot depend on the layout, view or
    // content of a particular list.
    static engine::Vector2 CalculateItemPositionWithAnchor(const engine::RectTransform* item,
                                                           engine::Vector2 itemAnchorPoint);
    // The item whose anchor point lies closest to the target (ties go to the lower index).
    virtual engine::RectTransform* GetClosestItemToPosition(engine::Vector2 targetPosition,
                                                            engine::Vector2 itemAnchorPoint) const;
    engine::RectTransform* GetClosestItemToPositionInCurrentView(engine::Vector2 positionRatioInView,
                                                                 engine::Vector2 itemAnchorPoint) const;
    engine::RectTransform* GetCenterItemInCurrentView() const;
    int GetCenterItemIndexInCurrentView() const;

    virtual engine::Vector2 GetHowMuchOutOfBoundary(engine::Vector2 addition);
    // Goes through the virtual overload with a zero addition, so a subclass override applies here
    // too. A subclass that overrides the other overload hides this one for calls on its own type
    // unless it adds a using declaration.
    engine::Vector2 GetHowMuchOutOfBoundary() { return GetHowMuchOutOfBoundary(engine::Vector2::zero()); }
    bool IsOutOfBoundary();
    bool IsOutOfBoundaryByDirection(int direction);
    static bool FLTEqualZero(engine::Vector2 v);
    // Needs an instance, unlike FLTEqualZero(), because the direction comes from m_layout.
    engine::Vector2 FlattenVectorByDirection(engine::Vector2 v) const;
    engine::Vector2 GetInnerContainerPosition() const;
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    // The override point for offsets: by default it forwards to CalculateOffset(), which is not
    // virtual. Code that should respect a subclass must call this one.
    virtual engine::Vector2 CalculateInnerContentOffset(engine::Vector2 delta) const { return CalculateOffset(delta); }
    static engine::Vector2 GetAnchorPointByMagneticType(MagneticType type);
    // Being const, it cannot clear the gathered samples, so asking twice without new input reads
    // the same data. Discarding old samples has to happen elsewhere.
    engine::Vector2 TouchMoveVelocity() const;

    void DispatchEvent(ScrollEventType type);
    void ProcessScrollEvent(int direction, bool bounce);

    // The UI toolkit's cycles.
    void OnInitializePotentialDrag(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // This and the five sizes below report zero whatever the items measure, so the content's
    // extent is not passed on as a size request of the list itself.
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return 0; }
    float flexibleWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return 0; }
    float flexibleHeight() const override { return 0; }
    int layoutPriority() const { return 0; }
    void UpdateScrollbars(engine::Vector2) {}
    void UpdateScrollbarVisibility() {}
    void StopMovement() {}

    static void Reflect(engine::TypeBuilder<TListView>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Clearing the helper, rather than leaving it untouched, makes the mesh empty whatever it held
    // on entry.
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }

private:
    // A list without content counts as inactive even when its component is enabled. The view is
    // not tested, so true says nothing about m_View.
    bool IsActiveList() const { return isActiveAndEnabled() && m_Content; }
    // Gives the index of the scrolling component, 0 for x and 1 for y, in the same numbering that
    // the normalized-position setters pass.
    int Axis() const { return m_Vertical() ? 1 : 0; }
    void Load();
    void ContentAndViewUpdate();
    engine::HorizontalOrVerticalLayoutGroup* AddListGroup(engine::GameObject* content) const;
    // The fitter (preferred size along the list, `crossFit` across), anchors and pivot of the content.
    void ShapeContent(engine::ContentSizeFitter::FitMode crossFit, engine::Vector2 anchorMax);
    engine::Routine DelayedLoad();
    void EnsurePostLayout();
    void UpdateValueChanged();
    void RecordPrevious();
    void SetNormalizedPositionOnAxis(float value, int axis);
    float NormalizedPositionOnAxis(int axis);
    void InsertItem(engine::GameObject* item, engine::RectTransform* rt, int index);
    void Detach(engine::GameObject* item, engine::RectTransform* rt);
    // Takes its Ref by value, as RemoveAnimation() does, so the routine works with its own handle
    // instead of the caller's variable, which may be gone by a later frame.
    engine::Routine AddAnimation(engine::Ref<engine::RectTransform> item);
    engine::Routine RemoveAnimation(engine::Ref<engine::GameObject> item, engine::Ref<engine::RectTransform> rt);
    engine::Vector2 PlainOutOfBoundary(engine::Vector2 addition);
    void GatherTouchMove(engine::Vector2 delta);
    bool IsNecessaryAutoScrollBrake();
    MagneticType DirectionType(engine::Vector2 delta) const;
    void FinishAutoScroll(engine::Vector2 position);
    // Takes the view as an argument and has no access to m_View, so bounds can be computed for a
    // rectangle other than the stored one; ContentBoundsIn() accepts a view in the same way but
    // also reads the list.
    static engine::Bounds ViewBoundsOf(const engine::RectTransform* view);
    engine::Bounds ContentBoundsIn(const engine::RectTransform* view) const;
};

}  // namespace game
