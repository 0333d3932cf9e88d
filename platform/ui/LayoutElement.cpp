/*
 * Exposes the layout overrides for reflection and passes changes on to the layout rebuilder.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutElement)

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
    t.Field("minWidth", &LayoutElement::minWidth_);
    t.Field("minHeight", &LayoutElement::minHeight_);
    t.Field("preferredWidth", &LayoutElement::preferredWidth_);
    t.Field("preferredHeight", &LayoutElement::preferredHeight_);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
    t.Field("layoutPriority", &LayoutElement::layoutPriority_);
}

// Marks this object's own RectTransform, because the stored sizes are read by whatever lays it
// out. The setters, OnEnable and OnDisable all end here.
void LayoutElement::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(this));
}

}  // namespace engine
