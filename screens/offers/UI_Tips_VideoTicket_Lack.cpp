/*
 * Tells the player the price of the gold supply product and offers a way to the shop. Tapping the
 * go-to button only sets a flag and closes; the page change itself waits for OnDestroy, when this
 * window is out of the way.
 */
#include "screens/offers/UI_Tips_VideoTicket_Lack.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "screens/ScreenControls.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace game {

void UI_Tips_VideoTicket_Lack::Init() {
    // Stays empty when the manager, its data or the product is missing; the placeholder is then
    // replaced by nothing.
    std::string price;
    if (const GameManager* gm = LiveGameManager(); gm && gm->GetRunningData())
        if (const auto product = gm->GetRunningData()->GetChargeInfoByType(kSupplyGoldChargeType))
            price = product->price_real;
    const std::string format = WidgetSupport::LabelFormat(Text_Desc2.get());
    std::string text = format;
    // Replaces the first "{0}", three characters long: "Only {0}!" with price 1.99 becomes "Only
    // 1.99!". A label without the placeholder is shown as it is.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, price);
    WidgetSupport::SetText(Text_Desc2.get(), text);
    if (Btn_GoTo)
        Btn_GoTo->onClick().AddListener([this] {
            // Set before Close, so OnDestroy sees it however soon it follows.
            mIsGoTo_ = true;
            Close(true);
        });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(true); });
}

void UI_Tips_VideoTicket_Lack::OnDestroy() {
    UI_Tips_VideoTicket_Lack_Generated::OnDestroy();
    // An ordinary close stops here. The manager is also checked for existence before GetInstance,
    // since it may already be gone during shutdown.
    if (!mIsGoTo_ || !UI_Manager::IsInstantiated()) return;
    UI_Manager* ui = UI_Manager::GetInstance();
    // Remaining pop-ups are cleared before the top bar is told to switch, so none is left covering
    // the page.
    ui->RemoveAllWindowByLayerName(WidgetSupport::kPopUp);
    ui->InvokeRefreshEvent("0", RefreshGroups::kTopbar_SkipToPage);
}

ENGINE_REGISTER_TYPE(UI_Tips_VideoTicket_Lack);

}  // namespace game
