/*
 * Registers the diamond lack shop's row type with the engine.
 */
#include "screens/offers/Btn_BuyGem_LackShopSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Btn_BuyGem_LackShopSAComponent);

}  // namespace game
