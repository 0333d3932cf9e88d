// The purchase in flight and the one grant path of the offers: a second tap cannot buy twice, a failure says so,
// and a grant is stored and saved before any dialog shows it.
#include "controller/GameManager.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "ui/RefreshGroups.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"

namespace game {

namespace {

constexpr int kSuccess = 1;
constexpr int kFailed = 2;
constexpr int kCancel = 3;
constexpr int kPaymentSystemError = 4;

}  // namespace

// A negative id means no purchase is open. The time limit also frees the slot, so a purchase the
// store never answers stops blocking new ones once kPurchaseTimeoutSeconds have passed.
bool GameManager::IsPurchaseInFlight() const {
    return mPurchaseInFlightPayId_ >= 0 &&
           engine::Time::realtimeSinceStartup() - mPurchaseStartedAt_ < kPurchaseTimeoutSeconds;
}

// True means only that the request was handed to the online link, not that anything was paid; the
// outcome arrives later through EndPurchase.
bool GameManager::PayWithPayload(int payId, const std::string& payload) {
    if (!mRunningData_ || !mRunningData_->mChargePointInfos_.count(payId)) {
        engine::Log::Warningf("PayWithPayload PayId:{}: no such product; nothing is sent", payId);
        return false;
    }
    if (IsPurchaseInFlight()) {
        engine::Log::Infof("PayWithPayload PayId:{}: purchase {} is still in flight", payId, mPurchaseInFlightPayId_);
        return false;
    }
    // The slot is taken before the link is called. If it were taken afterwards, an answer
    // delivered during the call would clear it first and this line would then mark a finished
    // purchase as open.
    mPurchaseInFlightPayId_ = payId;
    mPurchaseStartedAt_ = engine::Time::realtimeSinceStartup();
    mOnlineLink_->PayWithPayload(payId, payload);
    return true;
}

bool GameManager::PayWithUnEncryptPayload(int payId, const PaymentItems& payload) {
    const std::string text = mOnlineLink_->EncipherPayload(payload);
    // Empty text is how a failed enciphering shows. Returning here leaves the in-flight slot
    // untouched, so the player can try again at once.
    if (text.empty()) {
        engine::Log::Warningf("PayWithUnEncryptPayload PayId:{}: the payload was not enciphered; nothing is sent",
                              payId);
        return false;
    }
    return PayWithPayload(payId, text);
}

bool GameManager::PayChargePoint(const ChargePointInfo& info) {
    PaymentItems payload;
    if (!mOnlineLink_->ChargePointPayload(info, payload)) {
        engine::Log::Warningf("PayChargePoint PayId:{}: no payload for the product; nothing is sent", info.payID);
        return false;
    }
    return PayWithUnEncryptPayload(info.payID, payload);
}

void GameManager::EndPurchase(int result, int payId) {
    // An unknown code returns before the slot is cleared, so the purchase stays in flight until a
    // known result or the timeout.
    if (result != kSuccess && result != kFailed && result != kCancel && result != kPaymentSystemError) return;
    mPurchaseInFlightPayId_ = -1;
    // Success (1) and cancel (3) end quietly here; only 2 and 4 go on to fire the refresh event
    // and show the tip.
    if (result != kFailed && result != kPaymentSystemError) return;
    FireRefreshEvent(RefreshGroups::kPaymentResultFailed, std::to_string(payId));
    if (mRunningData_) mRunningData_->ShowTips(kTipPurchaseFailed, false, "");
}

std::vector<std::shared_ptr<BaseItemData>> GameManager::GrantItems(
    const std::vector<std::shared_ptr<BaseItemData>>& list, const std::string& reason, bool title) {
    std::vector<std::shared_ptr<BaseItemData>> granted;
    if (!mRunningData_) return granted;
    for (const auto& item : list) {
        if (!item) continue;
        // A random item is replaced by its draws and is not stored itself: a list of one random
        // item with three draws and one plain item becomes four granted items. Null entries are
        // dropped at both levels.
        if (auto* random = dynamic_cast<ItemData*>(item.get()); random && random->IsRandomItem()) {
            for (const auto& drawn : random->GetRandomList())
                if (drawn) granted.push_back(drawn);
        } else {
            granted.push_back(item);
        }
    }
    for (const auto& item : granted) mRunningData_->AddBaseItemToStorage(item, true, reason);
    Sync();
    UpLoadUserData(false);
    mSaveLink_->SaveIfDirty();
    // The callback borrows the list, title and reason by reference, so it is valid only while this
    // function runs.
    const engine::GameObject* dialog = OpenWindow<UI_GotItem>(WindowNames::kUI_GotItem, "PopUp", [&](UI_GotItem& d) {
        d.InitWithData(BaseItemView::Of(granted), title, false, reason);
    });
    if (!dialog) engine::Log::Warningf("GrantItems {}: \"UI_GotItem\" did not open; the grant is kept", reason);
    return granted;
}

}  // namespace game
