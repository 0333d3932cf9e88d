/*
 * Gives the plain row controls a type of their own and adds no behaviour.
 */
#pragma once

#include "screens/offers/PlainRowControls.h"

namespace game {

class Btn_BuyCoin_GameSAComponent : public PlainRowControls {
public:
    static void Reflect(engine::TypeBuilder<Btn_BuyCoin_GameSAComponent>& t) { t.Base<PlainRowControls>(); }
};

}  // namespace game
