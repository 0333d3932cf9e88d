/*
 * Sends the analytics events for entering a menu page: teach events that depend on progress flags
 * first, then the events tied to the page's tab. A tab's first-click event is guarded by a flag on
 * the controller, which is set before the event goes out and then passed to saveDotData. The name
 * of the running tutorial decides whether an extra first-time event follows.
 */
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "screens/wiring/MainMenuServicesForwarder.h"
#include "ui/links/IGameManager.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {
namespace {

// OnPageEnterEvents uses the same numbering as literals: 2 for the play page, 1 for the equipment
// page.
constexpr int kShopPage = 0;
constexpr int kEquipPage = 1;
constexpr int kPlayPage = 2;
constexpr int kTalentPage = 3;
constexpr int kActivityPage = 4;

void Track(const std::string& name, const std::string& value) {
    NimboSdk::Instance().TrackEvent(name, value);
}

// A tab's first click after the daily reward was closed: its event once, the flag with the next full save.
void FirstTabClick(GameManager& gm, bool& clicked, const char* event) {
    // A click made before the daily reward is closed leaves the flag clear, so a later click still
    // counts as the first.
    if (!gm.mCloseDailyReward_ || clicked) return;
    clicked = true;
    Track(event, "");
    gm.saveDotData(gm.mArchiveData_.get(), true, false);
}

}  // namespace

void MainMenuServicesForwarder::PageEntryAnalytics(int page) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (!gm->mOpenTreasureBoxTag_ && page == kShopPage && gm->mEquipMenuOpenTag_)
        Track("First_Level20", "teach,Lead3_Store");
    if (page == kEquipPage && GameController().mIsStartEquipment()) Track("First_Level20", "teach,Lead6_Equipment");

    const std::string tutor = WidgetSupport::RunningTutorialName();
    switch (page) {
        case kTalentPage:
            // The talent tab does not wait for the daily reward as FirstTabClick does; it needs
            // mNotCallForceTudor_ to be clear instead.
            if (!gm->mClickTabTalent_ && !gm->mNotCallForceTudor_) {
                gm->mClickTabTalent_ = true;
                Track("tutorial_talent_menu", "");
                gm->saveDotData(gm->mArchiveData_.get(), true, false);
                gm->DoFirstTimeDotLogic("FirstTime32_TalentClick");
            }
            break;
        case kPlayPage:
            FirstTabClick(*gm, gm->mClickTabMainMenu_, "click_level_tab");
            break;
        case kShopPage:
            FirstTabClick(*gm, gm->mClickTabShaop_, "click_shop_tab");
            // Outside the first-click guard, so this is reached on every shop entry while
            // "OpenBox" runs.
            if (tutor == "OpenBox") gm->DoFirstTimeDotLogic("FirstTime99_InStore");
            break;
        case kActivityPage:
            FirstTabClick(*gm, gm->mClickTabActivity_, "click_event_tab");
            break;
        case kEquipPage:
            FirstTabClick(*gm, gm->mClickTabEquip_, "click_equipment_tab");
            if (tutor == "Equip") gm->DoFirstTimeDotLogic("FirstTime102_ClickEquipment");
            if (tutor == "Fuse" || tutor == "Fuse1") gm->DoFirstTimeDotLogic("FirstTime45_Equipment");
            break;
        default:
            break;
    }
}

}  // namespace game
