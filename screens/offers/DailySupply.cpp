/*
 * Decides whether the daily supply can be claimed, reads the server clock for that, and turns a
 * pack message into a reward list.
 */
#include "screens/offers/DailySupply.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskType.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {

// Claims left in the counter make the supply ready whatever the timestamp says; at 0 the server
// time decides. With counter 0 and a next time of 1,300,000, a clock at 1,299,999 is not ready and
// 1,300,000 is. Without a live game manager it is not ready.
bool DailySupply::IsReady() {
    const GameManager* gm = LiveGameManager();
    if (!gm) return false;
    return gm->mGetDailyAdRewardTimes_ > 0 || NowMs() >= gm->mNextValidDailyAdRewardTimestamp;
}

namespace DailySupply {

// Signed, so that differences between two times can go below zero.
std::int64_t NowMs() {
    return static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
}

// Gold, diamonds, goods and equipment end up in one list.
GiftRewardList RewardsOf(const KAC& kac) {
    GiftRewardList rewards;
    BackEnd::ConvertFrom(kac.gold(), kac.diamond(), kac.goods(), kac.equipments(), rewards);
    return rewards;
}

}  // namespace DailySupply

}  // namespace game
