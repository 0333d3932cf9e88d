/*
 * Binds the controls that gold pack rows share, on behalf of the derived row that calls it.
 */
#include "screens/offers/CoinRowControls.h"

#include "platform/ui/UiHolderBinding.h"

namespace game {

// The holder name comes from the derived row, so the binding runs under that row's name.
void CoinRowControls::BindCoinRow(const char* holder) {
    engine::UiHolderBinding bind(holder, transform());
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Icon_Coin, "Icon_Coin", "Icon_Coin", "Image");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(Text_Num, "Text_Num", "Text_Num", "Text");
    bind(Text_Price, "Text_Price", "Text_Price", "Text");
    bind(Img_Offer, "Img_Offer", "Img_Offer", "GameObject");
    // Both offer labels lie under Img_Offer, so hiding it hides them too.
    bind(Text_Offer10, "Text_Offer10", "Img_Offer/Text_Offer10", "GameObject");
    bind(Text_Offer20, "Text_Offer20", "Img_Offer/Text_Offer20", "GameObject");
}

ENGINE_REGISTER_TYPE(CoinRowControls);

}  // namespace game
