/*
 * Registers the reward cell with the engine, so the type can be attached to objects; all its
 * behaviour is inherited from GiftItemCell.
 */
#include "screens/offers/TimingLogin_RewardSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "online/BackEnd.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ENGINE_REGISTER_TYPE(TimingLogin_RewardSAComponent);

}  // namespace game
