/*
 * Draws one avatar of the chooser and turns a press into a refresh event carrying its index as
 * text. The record must be set before Start, which otherwise adds no listener and loads no icon.
 */
#include "screens/hangar/AvatarItemSAComponent.h"

#include "model/records/AvatarData.h"
#include "platform/ui/Button.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

void AvatarItemSAComponent::Start() {
    if (!mData) return;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            if (!mData || mData->mIndex_ == mSelectedIndex || !UI_Manager::IsInstantiated()) return;
            UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(mData->mIndex_),
                                                          RefreshGroups::kAvatar_Change);
        });
    mData->GetIcon(WidgetSupport::IntoImage(Avatar_icon.get()));
}

// A press does not move the mark; that happens here, once the new pick is passed in.
void AvatarItemSAComponent::RefreshState(int selectIndex) {
    mSelectedIndex = selectIndex;
    UI_WindowBase::SetShown(Bg_Avatar_Select.get(), mData && mData->mIndex_ == selectIndex);
}

ENGINE_REGISTER_TYPE(AvatarItemSAComponent);

}  // namespace game
