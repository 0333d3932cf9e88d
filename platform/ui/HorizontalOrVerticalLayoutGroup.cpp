/*
 * Computes and applies the layout of a row or a column with one body of code for both.
 * CalcAlongAxis gathers child sizes into minimum, preferred and flexible totals, and
 * SetChildrenAlongAxis later reads those totals back to divide the real size. For a given axis the
 * calculation therefore has to run before the placement. Both get their figures from
 * GetChildSizes, so measuring and placing follow the same rules.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalOrVerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement_);
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// it cannot be squeezed or grown.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size and are
    // aligned within it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True on the axis across the run: a row (isVertical false) gives true for axis 1, a column
    // gives true for axis 0.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the run children sit side by side, so the largest one decides and the totals
            // are not added up.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Adds one spacing per child, with the surplus one removed after the loop: padding 20,
            // minimums 50 and 70 and spacing 10 give 20 + 60 + 80 - 10 = 150.
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // An empty group added no spacing, so its size stays at the padding alone.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a preferred size below its minimum; the totals must not, as the placement
    // interpolates from one to the other.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // Works on a copy so that reversing does not disturb the group's own child list.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // A child with flexibility fills the inner size, others stop at their preferred size.
            // With size 200, padding 20 and preferred 120 the result is 180 or 120.
            const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size, and the alignment fraction shares out the slack: a
                // slot of 180, a child of 100 and alignment 0.5 shift it by 40.
                SetChildAlongAxis(child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0;
    // Space beyond the preferred total goes one of two ways: without flexible children the whole
    // run is shifted by the alignment, otherwise it is shared by flexibility. A surplus of 100
    // over a flexible total of 4 gives 25 per unit.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // GetStartOffset is given the content size without padding, as in the cross-axis
            // branch above, so padding is taken out of the total.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Shows how far the group is between its minimum and preferred totals: 100, 300 and an actual
    // size of 200 give 0.5, so a child with 20 and 60 gets 40. Equal totals would divide by zero
    // and are left at 0.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        // Advances by the slot and not by the child's own size, so uncontrolled children do not
        // pull later ones out of place.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
