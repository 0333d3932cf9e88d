/*
 * Registers the component with the engine's type registry, adding no behaviour here.
 */
#include "screens/offers/Btn_BuyCoin_GameSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Btn_BuyCoin_GameSAComponent);

}  // namespace game
