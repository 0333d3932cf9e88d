#pragma once

#include "ui_holders/Page_PlaySAComponent_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

class GameManager;

// The main menu's play page (pager page 2): the road into battle (stamina, battle-data reset, the one-second
// wait, the curtain), the offer to resume an unfinished battle, the endless, proving-ground and bounty entries,
// and the settings drop-down with the buttons it holds. The page only leaves the controller ready: stage
// selected, stamina spent, battle data reset and saved, state eReadyPlay; the loading scene does the rest.
class Page_PlaySAComponent : public Page_PlaySAComponent_Generated {
public:
    static constexpr int kStaminaPerStage = 5;
    static constexpr const char* kBountySetting = "1,0";

    // The start button: re-select the stage, then the stamina check and battle entry, then the one-shot
    // analytics.
    void OnStartGame();
    // The stamina check and battle entry alone (also the bus group "Page_Play_CheckToBattle").
    void CheckToBattle();
    void CheckToResumeBattle();
    void StartEndless();
    void StartHonorRoad();
    void RefreshEndlessUI();
    void RefreshHonorRoadUI();
    // Opens or closes the settings drop-down; ignored while it is animating.
    void OprateNormalBtnMenu();
    void CheckEmailTips();

    // A resume offer is queued or its window is open; the page's automatic pop-ups wait while it is set.
    bool isResumeWindowExist = false;
    bool isOnMenuActTag = false;
    bool mShowContactUS_ = false;
    int mContactUsUnreadMsgCount_ = 0;
    bool BPreload = true;

    static void Reflect(engine::TypeBuilder<Page_PlaySAComponent>& t);

protected:
    void Start() override;

private:
    GameManager* GM();
    void InitBtnListener();
    void RegisterBusGroups();
    void StartChecker();
    void DelayToPopResume();
    void CheckBountyGate();
    void ScheduleStaminaNotification();
    engine::Routine WaitToBattle();
    engine::Routine WaitToOpenBuyEnergy();
    void ShowLockToast(int unlockStage);

    GameManager* mGm = nullptr;
};

}  // namespace game
