#pragma once

#include "controller/links/LinkSlot.h"

#include <functional>
#include <string>

namespace game {

class UI_MainMenu;

// What the main menu calls of parts built after it: services of the controller, the player model, the saves and
// the online services, and the menu's own badge, hint, poll and entry pop-up operations that belong to its badge
// and entry screens. The menu calls them at the moments its initialisation, bus handlers, page entries, per-frame
// step and destruction name; the game's MainMenuServicesForwarder (screens/wiring) answers each from the part that
// owns it. screens/README.md lists each call with its owner.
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

// Where the menu makes its services: the game's forwarder (installed by screens/wiring) unless a test installs
// others.
using MainMenuServicesSlot = LinkSlot<IMainMenuServices>;

}  // namespace game
