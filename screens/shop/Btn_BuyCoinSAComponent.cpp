/*
 * Binds the shop row's own two objects by name, after BindCoinRow has run for the controls of its
 * base class.
 */
#include "screens/shop/Btn_BuyCoinSAComponent.h"

#include "platform/ui/UiHolderBinding.h"

namespace game {

void Btn_BuyCoinSAComponent::BindUIComponents() {
    BindCoinRow("Btn_BuyCoinSAComponent");
    engine::UiHolderBinding bind("Btn_BuyCoinSAComponent", transform());
    bind(Img_Gem, "Img_Gem", "Img_Gem", "GameObject");
    bind(Text_Video, "Text_Video", "Text_Video", "GameObject");
}

ENGINE_REGISTER_TYPE(Btn_BuyCoinSAComponent);

}  // namespace game
