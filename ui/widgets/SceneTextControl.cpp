/*
 * Passes text to the label and does nothing without one.
 */
#include "ui/widgets/SceneTextControl.h"

namespace game {

void SceneTextControl::SetText(const std::string& text) {
    if (mTextCom_) mTextCom_->SetText(text);
}

ENGINE_REGISTER_TYPE(SceneTextControl);

}  // namespace game
