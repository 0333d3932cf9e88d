/*
 * Binds the lack shop's gold row and keeps its video or ticket icon in step with the player's
 * tickets. Awake binds the controls, Start draws the icon and subscribes the same redraw to the ad
 * refresh group, and OnDestroy ends that subscription.
 */
#include "screens/offers/Btn_BuyCoin_LackShop_VideoSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/ui/UiHolderBinding.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Btn_BuyCoin_LackShop_VideoSAComponent::BindUIComponents() {
    BindCoinRow("Btn_BuyCoin_LackShop_VideoSAComponent");
    engine::UiHolderBinding bind("Btn_BuyCoin_LackShop_VideoSAComponent", transform());
    bind(Text_VideoFree, "Text_VideoFree", "Text_VideoFree", "GameObject");
    bind(Icon_Video, "Icon_Video", "Icon_Video", "GameObject");
    bind(Icon_VideoTicket, "Icon_VideoTicket", "Icon_VideoTicket", "GameObject");
    bind(Text_VideoTicket_Num, "Text_VideoTicket_Num", "Icon_VideoTicket/Text_VideoTicket_Num", "Text");
    bind(Text_VideoTicket_Count, "Text_VideoTicket_Count", "Text_VideoTicket_Count", "Text");
}

void Btn_BuyCoin_LackShop_VideoSAComponent::Start() {
    RefreshVideoIcon();
    // The callback captures this, so the registration, keyed by the row's object, must end with
    // the row.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoIcon(); }, RefreshGroups::kRefreshShow_AD);
}

void Btn_BuyCoin_LackShop_VideoSAComponent::OnDestroy() {
    // IsInstantiated is asked first, so teardown touches the manager only while there is one.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

void Btn_BuyCoin_LackShop_VideoSAComponent::RefreshVideoIcon() {
    const GameRunningData* model = LiveRunningData();
    // Without a running model the count is 0, which selects the video icon.
    const int tickets = model ? model->GetMovieTicketCount() : 0;
    if (Icon_VideoTicket) Icon_VideoTicket->SetActive(tickets > 0);
    if (Icon_Video) Icon_Video->SetActive(tickets <= 0);
    // At zero the old number stays, unseen because the text lies under the hidden ticket icon.
    if (tickets > 0) WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
}

ENGINE_REGISTER_TYPE(Btn_BuyCoin_LackShop_VideoSAComponent);

}  // namespace game
