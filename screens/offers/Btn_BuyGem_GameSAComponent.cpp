/*
 * Registers the row type with the engine and defines nothing more.
 */
#include "screens/offers/Btn_BuyGem_GameSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Btn_BuyGem_GameSAComponent);

}  // namespace game
