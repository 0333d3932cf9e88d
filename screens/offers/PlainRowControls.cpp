/*
 * Connects a shop row's fields to its widgets when the row wakes, finding four children by name
 * and type.
 */
#include "screens/offers/PlainRowControls.h"

#include "platform/ui/UiHolderBinding.h"

namespace game {

void PlainRowControls::BindUIComponents() {
    engine::UiHolderBinding bind("PlainRowControls", transform());
    // The button sits on the row object itself, so it is not looked up by child name.
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Icon_Row, "Icon_Row", "Icon_Row", "Image");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(Text_Num, "Text_Num", "Text_Num", "Text");
    bind(Text_Price, "Text_Price", "Text_Price", "Text");
}

ENGINE_REGISTER_TYPE(PlainRowControls);

}  // namespace game
