/*
 * Connects the shared exchange row to the stocking currency, its exchange counts and its refresh
 * and redeem events. All behaviour stays in HolidayRedeemRow.
 */
#include "screens/offers/Holiday_Christmas_Redeem_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/BaseItemView.h"
#include "online/BackEnd.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "screens/offers/HolidayRedeemRow.h"
#include "ui/RefreshGroups.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

// Kind is built once and shared by all rows, so it holds a function for the list, not a pointer:
// each call asks the live manager again and gives null without one.
const HolidayRedeemRow::Kind& Holiday_Christmas_Redeem_ItemSAComponent::KindOf() const {
    static const Kind kind{ItemType::eChristmasStocking,
                           [] { return LiveGameManager() ? &LiveGameManager()->mChristmasExchangeTimes_ : nullptr; },
                           RefreshGroups::kChristmasRefreshState, RefreshGroups::kChristmasRedeemMore,
                           "Text_Stocking_Count"};
    return kind;
}

ENGINE_REGISTER_TYPE(Holiday_Christmas_Redeem_ItemSAComponent);

}  // namespace game
