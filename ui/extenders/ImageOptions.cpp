/*
 * Copies a stored look onto an image and lists the same fields for the type registry.
 */
#include "ui/extenders/ImageOptions.h"

namespace game {

// The fill origin goes after the fill method, which resets it.
void ImageOptions::SynchronousToImage(engine::Image* image) const {
    // Without an image the call does nothing.
    if (!image) return;
    image->SetColor(m_Color);
    image->SetMaterial(m_Material);
    image->SetType(m_ImageType);
    image->SetPreserveAspect(m_PreserveAspect);
    image->SetFillMethod(m_FillMethod);
    image->SetFillOrigin(m_FillOrigin);
    image->SetFillClockwise(m_Clockwise);
    image->SetFillAmount(m_FillAmount);
}

// Each string is the key its field goes by in data, so renaming one cuts it off from values stored
// under the old key.
void ImageOptions::Reflect(engine::TypeBuilder<ImageOptions>& t) {
    t.Field("m_Color", &ImageOptions::m_Color);
    t.Field("m_Material", &ImageOptions::m_Material);
    t.Field("m_ImageType", &ImageOptions::m_ImageType);
    t.Field("m_PreserveAspect", &ImageOptions::m_PreserveAspect);
    t.Field("m_FillMethod", &ImageOptions::m_FillMethod);
    t.Field("m_FillOrigin", &ImageOptions::m_FillOrigin);
    t.Field("m_FillAmount", &ImageOptions::m_FillAmount);
    t.Field("m_Clockwise", &ImageOptions::m_Clockwise);
}

}  // namespace game
