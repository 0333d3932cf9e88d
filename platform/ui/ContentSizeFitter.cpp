/*
 * Resizes a rectangle to its content's measured size through the layout system: a change only
 * marks the rectangle for rebuild, and the per-axis callbacks later measure and apply the size.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(ContentSizeFitter)

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit_);
    t.Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(this));
}

void ContentSizeFitter::HandleSelfFitting(int axis) {
    RectTransform* rt = RectTransform::Of(this);
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis returns before any measuring, so its size stays whatever was set
    // elsewhere.
    if (!rt || fit == FitMode::Unconstrained) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
