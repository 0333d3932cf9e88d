/*
 * Hides its object at Start and registers the picture path and the last position and size as
 * fields; nothing in the class loads the picture.
 */
#include "ui/extenders/UI_ReferenceImage.h"

#include "platform/engine/GameObject.h"
#include "ui/UI_WindowBase.h"

namespace game {

void UI_ReferenceImage::Start() {
    UI_WindowBase::SetShown(gameObject(), false);
}

void UI_ReferenceImage::Reflect(engine::TypeBuilder<UI_ReferenceImage>& t) {
    t.Field("m_ImagePath", &UI_ReferenceImage::m_ImagePath);
    t.Field("m_LastPos", &UI_ReferenceImage::m_LastPos);
    t.Field("m_LastSize", &UI_ReferenceImage::m_LastSize);
}

ENGINE_REGISTER_TYPE(UI_ReferenceImage);

}  // namespace game
