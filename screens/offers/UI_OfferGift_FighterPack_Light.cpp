/*
 * Registers the light pack window with the engine; its behaviour comes from the FighterPackWindow
 * template, using the values in the class's GetLook.
 */
#include "screens/offers/UI_OfferGift_FighterPack_Light.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/BackEnd.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/widgets/ScrollRectScaleCenter.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_OfferGift_FighterPack_Light);

}  // namespace game
