/*
 * Holds the controls common to the gold pack rows, for derived rows to bind and extend.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The controls every gold pack row has.
class CoinRowControls : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> Icon_Coin;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::Text> Text_Num;
    engine::Ref<engine::Text> Text_Price;
    engine::Ref<engine::GameObject> Img_Offer;
    engine::Ref<engine::GameObject> Text_Offer10;
    engine::Ref<engine::GameObject> Text_Offer20;

    static void Reflect(engine::TypeBuilder<CoinRowControls>&) {}

protected:
    // Awake is not overridden here, so a derived row has to call this from its own binding before
    // using the fields.
    void BindCoinRow(const char* holder);
};

}  // namespace game
