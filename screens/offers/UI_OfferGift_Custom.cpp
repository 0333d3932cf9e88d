/*
 * Shows three custom gift rows and counts down to the end of the offer. Init reads the end time
 * and clones the row template, and Update refreshes the countdown about once a second and leaves
 * when the time is up. A payment payload carrying a pay id is turned into a charge type and handed
 * to every row to reload. mEndTime_ is in milliseconds, and 0 means that no countdown runs.
 */
#include "screens/offers/UI_OfferGift_Custom.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/PlayerSnapshot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CustomGiftSAComponent.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace game {

namespace {

constexpr int kMaxSortingOrder = 30;

}  // namespace

std::string UI_OfferGift_Custom::TimeText(std::int64_t seconds) {
    GameRunningData* model = LiveRunningData();
    // The clamp comes before the narrowing cast: -5 becomes 0, and a value beyond the int range
    // becomes INT32_MAX instead of wrapping.
    return model ? model->GetTimeStr(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT32_MAX))) : "";
}

void UI_OfferGift_Custom::Init() {
    // Caps the window's sorting order at 30 and restarts the order for windows at 31, so windows
    // opened later can still be placed above it.
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder) {
        canvas->SetSortingOrder(kMaxSortingOrder);
        UI_Manager::ResetWindowsSortingOder(kMaxSortingOrder + 1);
    }
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Close(true); });
    RegisterBackKey([this] { Leave(); });
    GameRunningData* model = LiveRunningData();
    mEndTime_ = model && model->mCustomGift_ ? model->mCustomGift_->endtime() : 0;
    UI_WindowBase::SetShown(CustomGift, false);
    UI_WindowBase::SetShown(Bg_Black, true);
    mTimeStr_ = Localizer::Get(WidgetSupport::LabelFormat(Text_Chest_Activity.get()));
    if (CustomGift)
        for (int row = 0; row < 3; ++row) {
            engine::GameObject* copy = engine::Object::Instantiate(CustomGift.get(), CustomGift->transform()->parent());
            // The template was hidden above, so each copy has to be switched on itself.
            copy->SetActive(true);
            auto* component = copy->AddComponent<CustomGiftSAComponent>();
            component->InitInfoData(row);
            mList.emplace_back(component);
        }
    ListenForPaymentPayloads();
}

void UI_OfferGift_Custom::Update() {
    UI_OfferGift_Custom_Generated::Update();
    if (mEndTime_ == 0) return;
    mTimeInterval += static_cast<float>(engine::Time::deltaTime());
    if (mTimeInterval <= 1.0f) return;
    mTimeInterval = 0;
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true));
    // Both values are signed before subtracting; with unsigned values an end time already passed
    // would give a huge remainder instead of a negative one.
    const std::int64_t left = static_cast<std::int64_t>(mEndTime_) - now;
    if (left < 1000) {
        // Cleared before leaving, so later frames return at the top and Leave is not called again
        // from here.
        mEndTime_ = 0;
        Leave();
        return;
    }
    // With 90500 ms left the division gives 90 whole seconds to format.
    if (Text_Chest_Activity) Text_Chest_Activity->SetText(ScreenControls::FormatText(mTimeStr_, TimeText(left / 1000)));
    // The countdown text can change its width, so the layout is rebuilt at once instead of waiting
    // for the next pass.
    if (Bg_Black) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Bg_Black.get());
}

void UI_OfferGift_Custom::Leave() {
    CloseRefusingClicks();
}

void UI_OfferGift_Custom::OnPaymentPayload(const std::string& argument) {
    int payId = 0;
    const auto* end = argument.data() + argument.size();
    // The whole argument must be consumed as a number: "12" goes on, while an empty string, "abc"
    // and "12a" are ignored.
    if (argument.empty() || std::from_chars(argument.data(), end, payId).ptr != end) return;
    GameRunningData* m = LiveRunningData();
    // Without running data the rows are still reloaded, with -1 as the type.
    const int kind = m ? m->GetChargeInfoTypeFromPayId(payId) : -1;
    for (auto& row : mList)
        if (row) row->Reload(kind);
}

ENGINE_REGISTER_TYPE(UI_OfferGift_Custom);

}  // namespace game
