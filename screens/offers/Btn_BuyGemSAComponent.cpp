/*
 * Fills a diamond pack row's fields from its child controls when Awake runs.
 */
#include "screens/offers/Btn_BuyGemSAComponent.h"

#include "platform/ui/UiHolderBinding.h"

namespace game {

void Btn_BuyGemSAComponent::BindUIComponents() {
    // HolderName is virtual, so a derived row binds the same controls under its own name.
    engine::UiHolderBinding bind(HolderName(), transform());
    // The button sits on the row itself, so no child path leads to it.
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Icon_Gem, "Icon_Gem", "Icon_Gem", "Image");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(Text_Num, "Text_Num", "Text_Num", "Text");
    bind(Text_Extra, "Text_Extra", "Bg_Extra/Text_Extra", "Text");
    bind(Bg_Extra, "Bg_Extra", "Bg_Extra", "GameObject");
    bind(Bg_Extra2, "Bg_Extra2", "Bg_Extra2", "GameObject");
    bind(Text_Price, "Text_Price", "Text_Price", "Text");
    bind(Text_Video, "Text_Video", "Text_Video", "GameObject");
}

ENGINE_REGISTER_TYPE(Btn_BuyGemSAComponent);

}  // namespace game
