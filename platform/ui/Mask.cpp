/*
 * Both masks let a pointer through only where the screen point falls inside their own rectangle,
 * as seen by the given camera.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(Mask)
ENGINE_REGISTER_TYPE(RectMask2D)

void Mask::Reflect(TypeBuilder<Mask>& t) {
    // The pointer test does not read this flag, so hiding the graphic leaves the hit area as it
    // was.
    t.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

bool Mask::IsRaycastLocationValid(Vector2 sp, Camera* cam) {
    return RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Of(this), sp, cam);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, Camera* cam) {
    return RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Of(this), sp, cam);
}

}  // namespace engine
