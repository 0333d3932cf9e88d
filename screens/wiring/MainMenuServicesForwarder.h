#pragma once

#include "screens/menu/IMainMenuServices.h"

namespace game {

// The program's main-menu services: one implementation for every part, each member forwarding to the part that
// owns it. Members are grouped by owner; a part that lands fills its group (its members forward to it) and leaves
// the others alone.
class MainMenuServicesForwarder final : public IMainMenuServices {
public:
    // ---- mode services of the controller ----
    void DoAutoRefreshBountyMission() override;

    // ---- online services ----
    void RefreshBlackTip() override;
    void RefreshCurrentLimited() override;
    // Once per run: the analytics user id and "login_completed".
    void DoAFDotPointLogic() override;

    // ---- economy and daily services: prices, tutorials, the trial plane, the daily reset, supply offers, country
    // and bought products (MainMenuServicesForwarder_Economy.cpp) ----
    std::string Country() override;
    bool IsPayedByChargeType(int chargeType) override;
    void ParsePaymentData(bool force) override;
    void CheckPopBuyTutorialPlane() override;
    void RunTutorAFK() override;
    void CheckAndPopOpenBoxTutor() override;
    void RunTutorTalent() override;
    void DoActionWhenTutorEnd(std::function<void()> action) override;
    // The daily-reset check every 10 s, then the shop badge.
    void PollDailyResetAndShopBadge(UI_MainMenu& menu) override;
    // The blue-equipment supply offer on the way from the equipment page to the play page (the page events are
    // the menu's).
    void OnPageEnterEvents(UI_MainMenu& menu, int page, int lastPage) override;

    // ---- the play page (MainMenuServicesForwarder_PlayPage.cpp) ----
    // The menu's play page queues the newcomer sign-in; false without a page.
    bool AutoPopNewComerSign() override;

    // ---- the other save sections: the timed refresh and the server notice
    // (MainMenuServicesForwarder_Sections.cpp) ----
    void TimedRefreshStartOrResume() override;
    void TimedRefreshPause() override;
    void RefreshNotice() override;

    // ---- the menu's badges, hints, polls and entry offers (MainMenuServicesForwarder_Menu.cpp) ----
    void RefreshTalentUpgradeTip(UI_MainMenu& menu) override;
    void RefreshAssemblyNewTip(UI_MainMenu& menu) override;
    void CheckLuckyEpicBox(UI_MainMenu& menu) override;
    void RefreshActivityUnlockMark(UI_MainMenu& menu) override;
    void RefreshBgShow(UI_MainMenu& menu) override;
    void CheckEquipMenuOpen(UI_MainMenu& menu) override;
    void ShockMainMenu(UI_MainMenu& menu) override;
    void StartTimingFreeBox(UI_MainMenu& menu) override;
    void StartEnterLevelHintLoop(UI_MainMenu& menu) override;
    void DoPopGiftUIByLevelFail(UI_MainMenu& menu) override;
    void PopSpecialGift(UI_MainMenu& menu) override;
    void CheckPlayPageSpecialOffer(UI_MainMenu& menu) override;
    void HideActivityNewUnlockMark() override;
    // The shop badge of the per-frame polls (every 2 s; the first in the first frame).
    static void PollShopBadge(UI_MainMenu& menu);

    // ---- the shop page (MainMenuServicesForwarder_Shop.cpp) ----
    // The shop page's stage-gift slide; nothing without a page.
    void ScrollStageGiftRect() override;

    // The page entries' analytics events and one-shot events (MainMenuServicesForwarder_Analytics.cpp).
    static void PageEntryAnalytics(int page);
};

}  // namespace game
