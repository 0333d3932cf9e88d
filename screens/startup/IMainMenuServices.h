#pragma once

#include "controller/links/LinkSlot.h"

#include <functional>
#include <set>
#include <string>

namespace game {

class UI_MainMenu;

// What the main menu calls of parts built after it: services of the controller, the player model, the saves and
// the online services, and the menu's own badge, hint, poll and entry pop-up operations that belong to its badge
// and entry screens. The menu calls them at the moments its initialisation, bus handlers, page entries, per-frame
// step and destruction name; the implementing parts install their implementation (`MainMenuServicesSlot`), and
// until then the neutral one answers. screens/README.md lists each call with its neutral form.
class IMainMenuServices {
public:
    virtual ~IMainMenuServices() = default;

    // ---- services of other parts ----
    // The timed refresh of the server configurations: resumed at the menu's start, paused at its destruction.
    virtual void TimedRefreshStartOrResume() = 0;
    virtual void TimedRefreshPause() = 0;
    // The player's country code ("US", "DE", ...) and whether an offer of a charge type was bought.
    virtual std::string Country() = 0;
    virtual bool IsPayedByChargeType(int chargeType) = 0;
    virtual void DoAutoRefreshBountyMission() = 0;
    // The store prices from the SDK.
    virtual void ParsePaymentData(bool force) = 0;
    virtual void RefreshNotice() = 0;
    virtual void DoAFDotPointLogic() = 0;
    virtual void RefreshBlackTip() = 0;
    virtual void RefreshCurrentLimited() = 0;
    virtual void CheckPopBuyTutorialPlane() = 0;
    // The idle-reward, open-box and talent tutorials the controller starts.
    virtual void RunTutorAFK() = 0;
    virtual void CheckAndPopOpenBoxTutor() = 0;
    virtual void RunTutorTalent() = 0;
    // Runs `action` once no tutorial runs.
    virtual void DoActionWhenTutorEnd(std::function<void()> action) = 0;
    // The play page's automatic sign-in pop-up; true when it queued one.
    virtual bool AutoPopNewComerSign() = 0;
    // The shop page scrolls its stage-gift list into place.
    virtual void ScrollStageGiftRect() = 0;
    // The activity page's new-unlock mark has been seen.
    virtual void HideActivityNewUnlockMark() = 0;

    // ---- the menu's badge, hint, poll and entry pop-up operations ----
    virtual void RefreshTalentUpgradeTip(UI_MainMenu& menu) = 0;
    virtual void RefreshAssemblyNewTip(UI_MainMenu& menu) = 0;
    virtual void CheckLuckyEpicBox(UI_MainMenu& menu) = 0;
    virtual void RefreshActivityUnlockMark(UI_MainMenu& menu) = 0;
    virtual void RefreshBgShow(UI_MainMenu& menu) = 0;
    // The equipment tab's lock, with the open-box or fuse tutorial it may start.
    virtual void CheckEquipMenuOpen(UI_MainMenu& menu) = 0;
    virtual void ShockMainMenu(UI_MainMenu& menu) = 0;
    // Free-chest timing past the menu's own flag (the shop tip flag and the chests' waiting times).
    virtual void StartTimingFreeBox(UI_MainMenu& menu) = 0;
    virtual void StartEnterLevelHintLoop(UI_MainMenu& menu) = 0;
    // The daily-reset and shop-badge polls of the per-frame step.
    virtual void PollDailyResetAndShopBadge(UI_MainMenu& menu) = 0;
    // The level-fail offers of an entry and the special offer (its pop-up and the play page's check).
    virtual void DoPopGiftUIByLevelFail(UI_MainMenu& menu) = 0;
    virtual void PopSpecialGift(UI_MainMenu& menu) = 0;
    virtual void CheckPlayPageSpecialOffer(UI_MainMenu& menu) = 0;
    // The page entries' analytics and one-shot events and the blue-equipment supply offer on the way from the
    // equipment page to the play page.
    virtual void OnPageEnterEvents(UI_MainMenu& menu, int page, int lastPage) = 0;
};

// Nothing built yet: each call logs its name once (debug) and does nothing; questions answer no, the country is
// unknown, a deferred action is dropped.
class NeutralMainMenuServices final : public IMainMenuServices {
public:
    void TimedRefreshStartOrResume() override { Note("TimedRefreshInfoManager.StartOrResume"); }
    void TimedRefreshPause() override { Note("TimedRefreshInfoManager.Pause"); }
    std::string Country() override;
    bool IsPayedByChargeType(int) override;
    void DoAutoRefreshBountyMission() override { Note("GameManager.DoAutoRefreshBountyMission"); }
    void ParsePaymentData(bool) override { Note("GameRunningData.ParsePaymentData"); }
    void RefreshNotice() override { Note("GameRunningData.RefreshNotice"); }
    void DoAFDotPointLogic() override { Note("GameManager.DoAFDotPointLogic"); }
    void RefreshBlackTip() override { Note("GameManager.RefreshBlackTip"); }
    void RefreshCurrentLimited() override { Note("GameManager.RefreshCurrentLimited"); }
    void CheckPopBuyTutorialPlane() override { Note("GameManager.CheckPopBuyTutorialPlane"); }
    void RunTutorAFK() override { Note("GameManager.RunTutorAFK"); }
    void CheckAndPopOpenBoxTutor() override { Note("GameManager.CheckAndPopOpenBoxTutor"); }
    void RunTutorTalent() override { Note("GameManager.RunTutorTalent"); }
    void DoActionWhenTutorEnd(std::function<void()>) override { Note("GameManager.DoActionWhenTutorEnd"); }
    bool AutoPopNewComerSign() override;
    void ScrollStageGiftRect() override { Note("Page_ShopSAComponent.ScrollStageGiftRect"); }
    void HideActivityNewUnlockMark() override { Note("ActivityUIControl.IsShowNewUnlockMark"); }
    void RefreshTalentUpgradeTip(UI_MainMenu&) override { Note("UI_MainMenu.RefreshTalentUpgradeTip"); }
    void RefreshAssemblyNewTip(UI_MainMenu&) override { Note("UI_MainMenu.RefreshAssemblyNewTip"); }
    void CheckLuckyEpicBox(UI_MainMenu&) override { Note("UI_MainMenu.CheckLuckyEpicBox"); }
    void RefreshActivityUnlockMark(UI_MainMenu&) override { Note("UI_MainMenu.RefreshActivityUnlockMark"); }
    void RefreshBgShow(UI_MainMenu&) override { Note("UI_MainMenu.RefreshBgShow"); }
    void CheckEquipMenuOpen(UI_MainMenu&) override { Note("UI_MainMenu.CheckEquipMenuOpen"); }
    void ShockMainMenu(UI_MainMenu&) override { Note("UI_MainMenu.ShockMainMenu"); }
    void StartTimingFreeBox(UI_MainMenu&) override { Note("UI_MainMenu.StartTimingFreeBox"); }
    void StartEnterLevelHintLoop(UI_MainMenu&) override { Note("UI_MainMenu enter-level hint loop"); }
    void PollDailyResetAndShopBadge(UI_MainMenu&) override { Note("UI_MainMenu daily-reset and shop-badge polls"); }
    void DoPopGiftUIByLevelFail(UI_MainMenu&) override { Note("UI_MainMenu.DoPopGiftUIByLevelFail"); }
    void PopSpecialGift(UI_MainMenu&) override { Note("UI_MainMenu.PopSpecialGift"); }
    void CheckPlayPageSpecialOffer(UI_MainMenu&) override { Note("UI_MainMenu play-page special-offer check"); }
    void OnPageEnterEvents(UI_MainMenu&, int, int) override { Note("UI_MainMenu page-entry events"); }

private:
    void Note(const char* call);
    std::set<std::string> noted_;
};

using MainMenuServicesSlot = LinkSlot<IMainMenuServices, NeutralMainMenuServices>;

}  // namespace game
