/*
 * Fills one timed login panel from its KAC record and grants its rewards on a click. Init binds
 * the children on its first run, compares the last claim and the present time with the window, and
 * shows one of three states: claimable, closed or claimed. It leaves the rewards in mRewards,
 * which Claim grants and then empties, so a further click grants nothing until Init has run again.
 * The claim time lives in GameManager under the panel's type, and the refresh event at the end
 * tells listeners that it changed.
 */
#include "screens/offers/TimingLogin_SupplySAComponent.h"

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
#include "screens/offers/DailySupply.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {

namespace {

// Both parts are padded to two digits, so five past nine reads "09:05".
std::string HourMinute(std::uint64_t ms) {
    const engine::CivilTime t = ServerClock::TimestampToDateTime(ms, true);
    return fmt::format("{:02}:{:02}", t.hour, t.minute);
}

}  // namespace

// The ends are cast to signed so that the whole comparison is signed; otherwise a negative t would
// turn into a huge unsigned number.
bool TimingLogin_SupplySAComponent::Within(std::int64_t t, std::uint64_t start, std::uint64_t end) {
    return t >= static_cast<std::int64_t>(start) && t <= static_cast<std::int64_t>(end);
}

void TimingLogin_SupplySAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("TimingLogin_SupplySAComponent", transform());
    bind(Text_Time, "Text_Time", "Text_Time", "Text");
    bind(Btn_Claim, "Btn_Claim", "Btn_Claim", "Button");
    bind(Btn_Unclaimed, "Btn_Unclaimed", "Btn_Unclaimed", "GameObject");
    bind(Claimed, "Claimed", "Claimed", "GameObject");
    bind(mRewardBase, "TimingLogin_Reward", "Rewards/TimingLogin_Reward", "GameObject");
    bound_ = true;
}

void TimingLogin_SupplySAComponent::Init(const KAC& kac, int type) {
    if (!bound_) BindUIComponents();
    mType = type;
    WidgetSupport::SetText(Text_Time.get(), HourMinute(kac.starttime()) + "-" + HourMinute(kac.endtime()));
    const GameManager* gm = LiveGameManager();
    const auto kind = static_cast<GameManager::TimingloginType>(type);
    const std::int64_t last = gm ? gm->GetLastTimingLoginTimestamp(kind) : 0;
    // A claim counts only if it falls inside this very window: with a window of 1000 to 2000, a
    // last claim at 900 leaves the panel claimable and one at 1500 marks it claimed. 0 means no
    // claim is known.
    const bool claimed = last > 0 && Within(last, kac.starttime(), kac.endtime());
    const bool open = Within(DailySupply::NowMs(), kac.starttime(), kac.endtime());
    UI_WindowBase::SetShown(Btn_Claim, !claimed && open);
    UI_WindowBase::SetShown(Btn_Unclaimed, !claimed && !open);
    UI_WindowBase::SetShown(Claimed, claimed);
    mRewards = DailySupply::RewardsOf(kac);
    GiftStrip::FillCopies(mRewardBase.get(), nullptr, mRewards, GiftItemCell::CountRule::Always, false);
    if (Btn_Claim) {
        // Init may run again on the same panel, so old listeners go first; they would otherwise
        // pile up or stay on a panel that is no longer claimable.
        Btn_Claim->onClick().RemoveAllListeners();
        if (!claimed && open) Btn_Claim->onClick().AddListener([this] { Claim(); });
    }
}

void TimingLogin_SupplySAComponent::Claim() {
    GameManager* gm = LiveGameManager();
    if (!gm || mRewards.empty()) return;
    // The claim's time is stored as it is granted: a game that ends with the dialog open keeps both.
    gm->SetLastTimingLoginTimestamp(static_cast<GameManager::TimingloginType>(mType), DailySupply::NowMs());
    const auto granted = gm->GrantItems(mRewards, "gem_TimingLogin", true);
    NimboSdk::Instance().TrackEvent(mType == 0 ? "TimeLogin_gift1" : "TimeLogin_gift2", "");
    for (const auto& item : granted) {
        const auto* plain = dynamic_cast<const ItemData*>(item.get());
        // Granted items that are not ItemData are skipped for tracking only; they have already
        // been granted.
        if (!plain) continue;
        if (plain->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("login_gems", fmt::format("value,{}", plain->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(plain->mItemType_()), "timingLogin_supply", plain->mCount_(), true);
    }
    // Emptied before the event, because a listener that runs Init again refills the list, and
    // clearing afterwards would wipe the new rewards.
    mRewards.clear();
    FireRefreshEvent(RefreshGroups::kRefreshTimingLogin);
}

ENGINE_REGISTER_TYPE(TimingLogin_SupplySAComponent);

}  // namespace game
