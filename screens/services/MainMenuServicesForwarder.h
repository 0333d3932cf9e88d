#pragma once

#include "screens/startup/IMainMenuServices.h"

namespace game {

// The program's main-menu services: one implementation for every part, each member forwarding to the part that
// owns it. Members are grouped by owner; a part that lands fills its group (its members forward to it) and leaves
// the others alone. A member whose owner is not built yet forwards to the neutral services.
class MainMenuServicesForwarder final : public IMainMenuServices {
public:
    // ---- mode services of the controller ----
    void DoAutoRefreshBountyMission() override;

    // ---- online services ----
    void RefreshBlackTip() override;
    void RefreshCurrentLimited() override;

    // ---- not built yet: the neutral forms ----
    void TimedRefreshStartOrResume() override { neutral_.TimedRefreshStartOrResume(); }
    void TimedRefreshPause() override { neutral_.TimedRefreshPause(); }
    std::string Country() override { return neutral_.Country(); }
    bool IsPayedByChargeType(int chargeType) override { return neutral_.IsPayedByChargeType(chargeType); }
    void ParsePaymentData(bool force) override { neutral_.ParsePaymentData(force); }
    void RefreshNotice() override { neutral_.RefreshNotice(); }
    void DoAFDotPointLogic() override { neutral_.DoAFDotPointLogic(); }
    void CheckPopBuyTutorialPlane() override { neutral_.CheckPopBuyTutorialPlane(); }
    void RunTutorAFK() override { neutral_.RunTutorAFK(); }
    void CheckAndPopOpenBoxTutor() override { neutral_.CheckAndPopOpenBoxTutor(); }
    void RunTutorTalent() override { neutral_.RunTutorTalent(); }
    void DoActionWhenTutorEnd(std::function<void()> action) override {
        neutral_.DoActionWhenTutorEnd(std::move(action));
    }
    bool AutoPopNewComerSign() override { return neutral_.AutoPopNewComerSign(); }
    void ScrollStageGiftRect() override { neutral_.ScrollStageGiftRect(); }
    void HideActivityNewUnlockMark() override { neutral_.HideActivityNewUnlockMark(); }
    void RefreshTalentUpgradeTip(UI_MainMenu& menu) override { neutral_.RefreshTalentUpgradeTip(menu); }
    void RefreshAssemblyNewTip(UI_MainMenu& menu) override { neutral_.RefreshAssemblyNewTip(menu); }
    void CheckLuckyEpicBox(UI_MainMenu& menu) override { neutral_.CheckLuckyEpicBox(menu); }
    void RefreshActivityUnlockMark(UI_MainMenu& menu) override { neutral_.RefreshActivityUnlockMark(menu); }
    void RefreshBgShow(UI_MainMenu& menu) override { neutral_.RefreshBgShow(menu); }
    void CheckEquipMenuOpen(UI_MainMenu& menu) override { neutral_.CheckEquipMenuOpen(menu); }
    void ShockMainMenu(UI_MainMenu& menu) override { neutral_.ShockMainMenu(menu); }
    void StartTimingFreeBox(UI_MainMenu& menu) override { neutral_.StartTimingFreeBox(menu); }
    void StartEnterLevelHintLoop(UI_MainMenu& menu) override { neutral_.StartEnterLevelHintLoop(menu); }
    void PollDailyResetAndShopBadge(UI_MainMenu& menu) override { neutral_.PollDailyResetAndShopBadge(menu); }
    void DoPopGiftUIByLevelFail(UI_MainMenu& menu) override { neutral_.DoPopGiftUIByLevelFail(menu); }
    void PopSpecialGift(UI_MainMenu& menu) override { neutral_.PopSpecialGift(menu); }
    void CheckPlayPageSpecialOffer(UI_MainMenu& menu) override { neutral_.CheckPlayPageSpecialOffer(menu); }
    void OnPageEnterEvents(UI_MainMenu& menu, int page, int lastPage) override {
        neutral_.OnPageEnterEvents(menu, page, lastPage);
    }

    // Installs it for the menus made from now on (done when the program starts).
    static void Install();

private:
    NeutralMainMenuServices neutral_;
};

}  // namespace game
