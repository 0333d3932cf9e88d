/*
 * Fills one row of a chat gift's list with a name and a diamond count, and shows the
 * Bg_ChatGift_Me mark only when `mine` is set.
 */
#include "screens/social/Bg_ChatGift_ItemSAComponent.h"

#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"

namespace game {

void Bg_ChatGift_ItemSAComponent::Show(const std::string& name, std::uint32_t diamonds, bool mine) {
    if (Text_Name) Text_Name->SetText(name);
    if (Text_GemNum) Text_GemNum->SetText(std::to_string(diamonds));
    UI_WindowBase::SetShown(Bg_ChatGift_Me, mine);
}

ENGINE_REGISTER_TYPE(Bg_ChatGift_ItemSAComponent);

}  // namespace game
