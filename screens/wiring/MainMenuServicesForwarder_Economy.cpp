// The economy and daily services' members of the main-menu services: store prices and bought products, the menu
// tutorials and the light-wing pack, the daily-reset poll and the blue-equipment supply offer.
#include "controller/GameManager.h"
#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/OpenWindow.h"
#include "persistence/config/DailyResets.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/wiring/MainMenuServicesForwarder.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr float kDailyResetCheckSeconds = 10;

// Null without a game manager or without running data, so callers must test it. The pointer is
// borrowed from the manager's mRunningData_.
GameRunningData* Model() {
    GameManager* gm = GameManager::GetInstance();
    return gm ? gm->mRunningData_.get() : nullptr;
}

// An empty slot gives a null piece, which counts as not blue.
bool IsBlue(const std::shared_ptr<BaseEquipmentData>& piece) {
    return piece && piece->mQualityType_ == QualityType::eBlue;
}

}  // namespace

std::string MainMenuServicesForwarder::Country() {
    return GameManager::Country();
}

bool MainMenuServicesForwarder::IsPayedByChargeType(int chargeType) {
    GameRunningData* model = Model();
    // Without a model the answer is false: nothing counts as bought.
    return model && model->IsPayedByChargeType(chargeType);
}

void MainMenuServicesForwarder::ParsePaymentData(bool force) {
    if (GameRunningData* model = Model()) model->ParsePaymentData(force);
}

void MainMenuServicesForwarder::CheckPopBuyTutorialPlane() {
    if (GameManager* gm = GameManager::GetInstance()) gm->CheckPopBuyTutorialPlane();
}

void MainMenuServicesForwarder::RunTutorAFK() {
    if (GameManager* gm = GameManager::GetInstance()) gm->RunTutorAFK();
}

void MainMenuServicesForwarder::CheckAndPopOpenBoxTutor() {
    if (GameManager* gm = GameManager::GetInstance()) gm->CheckAndPopOpenBoxTutor();
}

void MainMenuServicesForwarder::RunTutorTalent() {
    if (GameManager* gm = GameManager::GetInstance()) gm->RunTutorTalent();
}

void MainMenuServicesForwarder::DoActionWhenTutorEnd(std::function<void()> action) {
    if (GameManager* gm = GameManager::GetInstance()) gm->DoActionWhenTutorEnd(std::move(action));
}

void MainMenuServicesForwarder::PollDailyResetAndShopBadge(UI_MainMenu& menu) {
    // The timer is compared and reset here but advanced elsewhere. At 9.9 nothing happens; at 10
    // it returns to 0 and the check runs.
    if (menu.mCheckDailyResetTimer >= kDailyResetCheckSeconds) {
        menu.mCheckDailyResetTimer = 0;
        DailyResets::CheckNewDayAndReset();
    }
    // Called on every poll because the badge keeps its own interval. It comes after the reset
    // check, so a badge worked out in the same call sees the state the reset left.
    PollShopBadge(menu);
}

void MainMenuServicesForwarder::OnPageEnterEvents(UI_MainMenu&, int page, int lastPage) {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = Model();
    // Applies to the step from the equipment page (1) straight to the play page (2). When one of
    // these conditions fails, the ready tag stays up and a later step can still use it.
    if (page == 2 && lastPage == 1 && gm && model && gm->mReadyShowEquipSupplyTag &&
        model->mPurchaseType_ != GameRunningData::PurchaseType::eIOS_Examine) {
        const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
        // The tag is spent before the choice below, so this step uses it up whether or not an
        // offer opens.
        gm->mReadyShowEquipSupplyTag = false;
        gm->mWeaponEquipedTime_ = now;
        gm->mBlueWeaponUpdateMaxTag_ = 0;
        // One blue piece is enough, in either the weapon or the armour slot.
        const bool blueHeld = IsBlue(model->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eWeapon)) ||
                              IsBlue(model->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eArmor));
        // Setting the type to 1 closes this branch for later steps as long as the value stays.
        // Time, type and supply data are filled in before the save, and the save comes before the
        // window opens, so the window shows an offer that has already been recorded.
        if (gm->mEquipSupplyType_ < 1 && blueHeld) {
            gm->mEquipSupplyTime_ = now;
            gm->mEquipSupplyType_ = 1;
            gm->SetBlueEquipSupplyData();
            gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
            OpenWindow<IUI_OfferGift_YouNeed>(WindowNames::kUI_OfferGift_YouNeed, WidgetSupport::kPopUp,
                                              [](IUI_OfferGift_YouNeed& offer) { offer.ShowBlueEquipSupply(); });
        } else {
            // The fields above have changed on this path too, so it also saves.
            gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
        }
    }
    // Outside the condition: every page entry reports its analytics, with or without an offer.
    PageEntryAnalytics(page);
}

}  // namespace game
