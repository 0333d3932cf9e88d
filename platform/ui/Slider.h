/*
 * Declares a control that holds a number between two limits and shows it through the anchors of a
 * fill and a handle. Setters store their field first and then run the shared update, either Set
 * for the value rules or UpdateVisuals for the looks. Listeners hear of changes made through
 * SetValue, SetNormalizedValue or the pointer, but not of corrections caused by new limits.
 */
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A value between min and max, optionally whole numbers, set by code or by pressing and dragging along it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Names the way the value grows. It is split into an axis and a reversed flag, so the drawing
    // and pointer code needs no case for each direction.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return minValue_; }
    // The comma keeps the order: the new limit is stored before Set clamps against it. With a
    // value of 8, lowering the maximum to 5 in the same way makes the value 5.
    void SetMinValue(float v) { minValue_ = v, Set(value_, false); }
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v) { maxValue_ = v, Set(value_, false); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v) { wholeNumbers_ = v, Set(value_, false); }
    // Clamped on reading too, because value_ can be filled through reflection without passing
    // through Set.
    float value() const { return ClampValue(value_); }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d, UpdateVisuals(); }
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r) { fillRect_ = r, UpdateVisuals(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r) { handleRect_ = r, UpdateVisuals(); }
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Without a threshold even a small movement after the press moves the value.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

    static void Reflect(TypeBuilder<Slider>& t);

protected:
    void OnEnable() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    // The index into Vector2 for the direction: 0 for x, 1 for y.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    // True when the value grows towards the left or the bottom, against the direction of the
    // anchors.
    bool IsReversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
