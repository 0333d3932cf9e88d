#pragma once

#include "screens/offers/CoinRowControls.h"

namespace game {

// A gold pack row of the shop page.
class Btn_BuyCoinSAComponent : public CoinRowControls {
public:
    engine::Ref<engine::GameObject> Img_Gem;
    engine::Ref<engine::GameObject> Text_Video;

    void BindUIComponents();
    static void Reflect(engine::TypeBuilder<Btn_BuyCoinSAComponent>& t) { t.Base<CoinRowControls>(); }

protected:
    void Awake() override { BindUIComponents(); }
};

}  // namespace game
