/*
 * Holds the settings and the shared passes for layouts that run in one direction. Derived classes
 * choose the direction through isVertical and call CalcAlongAxis and then SetChildrenAlongAxis for
 * each axis.
 */
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

// Places children in a row or a column: minimum sizes, then preferred, then the surplus shared by flexibility.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { spacing_ = v, SetDirty(); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { childForceExpandWidth_ = v, SetDirty(); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { childForceExpandHeight_ = v, SetDirty(); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { childControlWidth_ = v, SetDirty(); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { childControlHeight_ = v, SetDirty(); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool v) { reverseArrangement_ = v, SetDirty(); }

    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    // Axis 0 is width and 1 is height; isVertical names the direction of the run. When the two
    // agree, children are added up, otherwise the largest one counts.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float spacing_ = 0;
    // Force-expand gives a child a flexibility of at least 1, so by default children share the
    // spare space.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    // When control is off for an axis, the group moves children along it but leaves their size
    // alone.
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;

private:
    // Overwrites all three outputs, whatever they held before.
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

}  // namespace engine
