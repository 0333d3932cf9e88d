/*
 * Registers the diamond lack shop's month-card entry type with the engine.
 */
#include "screens/offers/Btn_BuyLoyaltyCard_LackShopSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Btn_BuyLoyaltyCard_LackShopSAComponent);

}  // namespace game
