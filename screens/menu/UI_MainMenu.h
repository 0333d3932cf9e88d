#pragma once

#include "ui_holders/UI_MainMenu_Generated.h"

#include "controller/links/IUI_MainMenu.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "screens/menu/IMainMenuServices.h"
#include "ui/WindowNames.h"

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class PaymentKAC;

namespace engine {
class ScrollRect;
}

namespace game {

class GameManager;
class HVPageView;

// The main menu, the one window of "Scene_MainMenu": a five-page pager (0 shop, 1 equipment, 2 play, 3
// talents, 4 activities) under the top bar. Its initialisation answers the requests a battle or a mode left on
// the controller, registers its bus handlers and runs the start-up chain of pop-ups and tutorials; input is
// taken only while no other window holds a shield. The window's operations are in UI_MainMenu.cpp, the
// routines it hands its timed work to (page-entry routines, the start-up chain, the pop-up producers, the
// module table) in UI_MainMenuRoutines.cpp.
class UI_MainMenu : public UI_MainMenu_Generated, public IUI_MainMenu {
public:
    static constexpr const char* kWindowName = WindowNames::kUI_MainMenu;
    static constexpr int kPlayPage = 2;

    // Modules announced when the achieved stage reaches their unlock stage.
    enum class UnlockMenuModule {
        ESkillEquip1 = 0,
        ESkillEquip2,
        EEndless,
        EAnnihilation,
        EChase,
        EIllegalZone,
        EExpedition,
        EWorldBoss,
        EBossRush,
        ERecast,
        EEvolution,
        EStageHard,
        EModuleCount
    };
    struct ModuleRow {
        int unlockStage;
        bool equipmentPage;  // announced once the player is on the equipment page
    };
    static ModuleRow ModuleTable(UnlockMenuModule module);
    // World position of the place a module's announcement flies to; the menu's own when it is missing.
    engine::Vector3 ModuleFlyPos(int module) const;

    static inline bool IsExist = false;

    std::vector<engine::Ref<engine::GameObject>> mIconObjList;
    engine::Ref<engine::GameObject> EndlessPos;

    bool isHavePopUI = false;
    engine::Vector3 HVPageInitPosition_{};
    int mLastMenuIndex = kPlayPage;
    int mSheildCount = 0;
    std::map<int, std::vector<int>> mModuleUnlockDict;
    std::map<int, std::vector<int>> mModuleUnlockDic2;
    bool mModuleUnlockBuilt_ = false;
    engine::Ref<engine::GameObject> mPlayMenuClickTip;
    engine::Ref<engine::GameObject> mTalentMenuClickTip;
    int mGoldNum = 0;
    bool isDoTalentTutor = false;
    bool mStartTimingFreeBox = false;
    float mShopCheckInterval = 2;
    int mGoldBoxCostTime = 0;
    int mLegendBoxCostTime = 0;
    bool checkMedalBoxTimeTag = false;
    float mCheckDailyResetTimer = 0;
    std::shared_ptr<PaymentKAC> netGiftData;

    void Init() override;
    HVPageView* PageView();
    // The services of later parts the menu calls (made from `MainMenuServicesSlot` when the window is created).
    IMainMenuServices& Services() { return *services_; }

    // Bus handlers with an argument worth testing.
    void OnShieldAllInput(const std::string& argument);
    void OnShowOrHideMainMenu(const std::string& argument);

    // Page-entry routines (return requests), all waits in scaled seconds.
    engine::Routine ShowActivityPageAndPopupLeaderBoard();
    engine::Routine ShowActivityPage();
    engine::Routine ShowEndlessPage();
    engine::Routine ShowHonorRoadPage();
    engine::Routine ShowUpgradePage(int op);
    engine::Routine ShowExpeditionPage();
    engine::Routine ShowChatChannelPage();
    engine::Routine ShowPvpActivityPage();
    // Runs `action` one frame after the pager has been seen on page `index`, `delay` real seconds later.
    engine::Routine WaitHvPageAction(int index, std::function<void()> action, float delay);

    // The module announcements of the achieved stage; true when the stage has any.
    bool CheckUnlockAndShowFlyEffect(std::function<void()> callback);
    void CheckUIPopLogic();
    void StartTimingFreeBox();
    // Opens the activity tab past stage 2 and makes the enter-level pointer; nothing calls it.
    void CheckActivityMenuOpen();
    // Runs the play page's special-offer check; nothing calls it.
    void OnEnterPagePlay();
    // Credits the items when asked and flies their icons from the middle of the menu to the equipment tab.
    void ShowItemFlyToStorageEffect(const std::vector<std::shared_ptr<BaseItemData>>& items,
                                    bool isAddStorage) override;

    static void Reflect(engine::TypeBuilder<UI_MainMenu>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HostPlayPage();
    void HostEquipPage();
    void HostPage(engine::GameObject* holder, const std::string& name);
    void RegisterBusHandlers();
    void AnswerReturnRequests();
    void AttachPager();
    void DetachPager();
    engine::ScrollRect* OnPageChange(int page, bool locked);
    void OnPageEnter(int page);
    void OnPageLock();
    void RegisterCheckHandlers();
    void RunStartUpChain();
    // The forced tutorials; `popCheck`: as the pop-up check tries them (the curtain is not counted as busy, and
    // the talent tutorial needs a second game and no tutorial running).
    void RunForcedTutorials(bool popCheck);
    // Starts the fuse tutorial when its flags allow it and nothing else is open (`busy`); `early`: the entry's own
    // check, which an expected entry pop-up also holds back.
    bool TryFuseTutorial(bool early, bool busy);
    // The fuse tutorial of an entry on an open equipment page, 1.2 s (scaled) after the initialisation.
    engine::Routine EarlyFuseTutorial();
    void OnCheckOpen();
    void PlaceEnterLevelHint();
    void SkipToPage(int page);
    // 0.2 s, the page, 0.3 s, the window, then `done` clears the request.
    engine::Routine ShowPageThenWindow(int page, std::string window, std::function<void(GameManager&)> done);
    // Opens a window of a later screen on "PopUp"; those not built yet are placeholders that log their name.
    static engine::GameObject* OpenPopUp(const std::string& name);
    void QueueModuleAnnouncement(int module, std::function<void()> callback);

    std::unique_ptr<IMainMenuServices> services_;
    int pageChangeListener_ = -1;
    // The fly-in's scatter draws from its own generator, so the look never moves the seeded game stream.
    std::minstd_rand flyScatter_{20161};
    std::vector<engine::Subscription> pagerSubscriptions_;
};

}  // namespace game
