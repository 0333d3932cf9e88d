#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The row widgets of the currency packs: one field per child control, bound by name when the row wakes (a
// missing child logs one line), and no behaviour of their own but where told. The row's own button is `Btn`.

// A diamond pack row of the shop page.
class Btn_BuyGemSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Image> Icon_Gem;
    engine::Ref<engine::Text> Text_Desc;
    engine::Ref<engine::Text> Text_Num;
    engine::Ref<engine::Text> Text_Extra;
    engine::Ref<engine::GameObject> Bg_Extra;
    engine::Ref<engine::GameObject> Bg_Extra2;
    engine::Ref<engine::Text> Text_Price;
    engine::Ref<engine::GameObject> Text_Video;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<Btn_BuyGemSAComponent>&) {}

protected:
    void Awake() override { BindUIComponents(); }
    virtual const char* HolderName() const { return "Btn_BuyGemSAComponent"; }
};

}  // namespace game
