/*
 * Stores one set of totals per axis and reports them through the ILayoutElement getters, so a
 * group can itself be an element of an outer group. Measuring fills the child list and the totals,
 * and placing then reads both. Placing is left to derived classes, as SetLayoutHorizontal and
 * SetLayoutVertical stay abstract here. Changes of padding, alignment or enabled state end in
 * SetDirty, which queues a rebuild.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextGenerator.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// Base of the layout groups: padding, child alignment, the measured totals and the placing helpers.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    // The comma runs SetDirty after the assignment, even when the value is the same.
    void SetPadding(const RectOffset& p) { padding_ = p, SetDirty(); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a, SetDirty(); }

    // Collects the children but sets no totals; a derived override has to call this before it
    // reads rectChildren().
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // Marks groups whose set of children changed since their last layout (run by the render step).
    static void MarkChangedGroups();
    void SetDirty();

    static void Reflect(TypeBuilder<LayoutGroup>& t);

protected:
    void OnEnable() override { SetDirty(); }
    // The rebuild climbs from this rectangle through the enabled groups above, so an outer group
    // is laid out again without this one's totals.
    void OnDisable() override { SetDirty(); }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::uint64_t ChildSignature() const;

    // Not owned. Refilled by the horizontal measuring only, so the vertical steps work on the same
    // list.
    std::vector<RectTransform*> rectChildren_;  // valid during one layout pass
    // Index 0 is x and 1 is y. Starting at 0 rather than -1, the totals count as an opinion even
    // before measuring.
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::uint64_t signature_ = 0;
};

}  // namespace engine
