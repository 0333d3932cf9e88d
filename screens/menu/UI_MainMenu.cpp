/*
 * Builds the main menu around a pager and decides what happens when the player arrives there.
 * Awake makes the services object and the pages, Start notes the pager's resting position, and
 * Init subscribes to refresh events, attaches to the pager and starts the follow-up work. After
 * that, control comes from the events, from Update and from the pager, which asks OnPageChange for
 * a list to scroll and reports page entries to OnPageEnter. Much of the work is handed to
 * services_, often with this menu passed by reference.
 */
#include "screens/menu/UI_MainMenu.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "persistence/config/DailyResets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScrollRect.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/InputControl.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace game {

namespace {

// Where RefreshGroups::kShowOrHideMainMenu parks the pager while another screen covers the menu.
constexpr engine::Vector3 kParkedPosition{0, 5000, 0};

UI_Manager* Ui() {
    return UI_Manager::GetInstance();
}

// Countries whose special offer is the second one (charge type 26); the others get charge type 25.
constexpr std::array<std::string_view, 11> kSecondOfferCountries = {"DE", "SE", "AU", "US", "JP", "KR",
                                                                    "GB", "FR", "IT", "ES", "TW"};
constexpr int kSpecialGift = 25;
constexpr int kSpecialGift2 = 26;

// The list of a page made under its holder, which the pager scrolls with vertical drags.
engine::ScrollRect* HostedList(engine::GameObject* holder, const char* path) {
    engine::Transform* list = holder ? holder->transform()->Find(path) : nullptr;
    return list ? list->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
}

// Both strings must end together: "sho" against "show" leaves the loop at i = 3 with a letter left
// in b, so the result is false. The casts matter because tolower is undefined for negative char
// values.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

}  // namespace

// Looked up at each call; the result is null when the holder or its pager component is missing, so
// callers test it.
HVPageView* UI_MainMenu::PageView() {
    return HVScrollView ? HVScrollView->GetComponent<HVPageView>() : nullptr;
}

void UI_MainMenu::Awake() {
    UI_MainMenu_Generated::Awake();
    // Made before the rest because Start, Init, Update and OnDestroy use services_ with no null
    // check.
    services_ = MainMenuServicesSlot::Make();
    HostPlayPage();
    HostEquipPage();
    HostPage(Page_Shop.get(), "Page_Shop");
    HostPage(Page_Talent.get(), "Page_Talent");
    HostPage(Page_Activity.get(), "Page_Activity");
    HostPage(Topbar.get(), "Topbar");
    if (GameManager* gm = GameManager::GetInstance()) gm->ParseSDKExtraData();
}

// The play, equipment and talent pages are templates of their own, made under the pager's pages.
void UI_MainMenu::HostPlayPage() {
    HostPage(Page_Play.get(), "Page_Play");
}

void UI_MainMenu::HostEquipPage() {
    HostPage(Page_Equip.get(), "Page_Equip");
}

// A missing holder is passed over silently and a missing template is logged; in both cases the
// menu goes on without that page.
void UI_MainMenu::HostPage(engine::GameObject* holder, const std::string& name) {
    if (!holder) return;
    const std::string path = "UI/Pages/" + name;
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Warning("UI_MainMenu: the page template \"" + path + "\" is missing");
        return;
    }
    engine::GameObject* page = engine::Object::Instantiate(prefab.get(), holder->transform());
    // The plain name is needed later: HostedList finds lists by paths such as
    // "Page_Equip/Scroll_View", whose first part is this name.
    if (page) page->SetName(name);
}

void UI_MainMenu::Start() {
    UI_MainMenu_Generated::Start();
    if (GameManager* gm = GameManager::GetInstance()) gm->mNeedShowPauseUIWhenLoseFocus_ = false;
    NimboSdk::Instance().HasPaid(-1);
    services_->TimedRefreshStartOrResume();
    // Read before the handler below is registered, because parking moves the pager away and "show"
    // brings it back to this position.
    if (HVScrollView) HVPageInitPosition_ = HVScrollView->transform()->position();
    if (UI_Manager* ui = Ui())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { OnShowOrHideMainMenu(a); },
            RefreshGroups::kShowOrHideMainMenu);
}

void UI_MainMenu::Init() {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) {
        // The pager's switches are static and so outlive any one menu. When a tutorial is ended by
        // force, this callback allows taps and drags again and clears the tap area. It captures
        // nothing, so it does not depend on this menu.
        tutor->ForceEndTutorAppendCallback = [] {
            HVPageView::sEnableTapAction_() = true;
            HVPageView::sEnableDragAction() = true;
            HVPageView::sTapControlRect_() = engine::Rect{};
        };
    }
    if (gm) {
        gm->UpLoadUserData(false);
        gm->IsCanCheckEmail = true;
    }
    IsExist = true;
    // Only a positive order is brought down to 0; a canvas at 0 or below keeps its own.
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > 0)
        canvas->SetSortingOrder(0);
    if (gm) {
        gm->mBattleTutorialMoveTag_ = true;
        gm->mFirstPlayTag_ = false;
        const bool special = gm->IsShowSpecialKAC2 && !gm->mIsHaveShowSpecial;
        const bool buyPlane = gm->IsWillShowBuyPlane;
        const bool payer = gm->mIsPayPlayer_;
        // When both offers are waiting, only one can count: the plane offer for a paying player,
        // the special offer for the others. When just one is waiting, it makes no difference here
        // whether the player has paid.
        const bool buyPlaneCounts = buyPlane && (!special || payer);
        bool specialCounts = special && !(buyPlane && payer);
        if (specialCounts) {
            const std::string country = services_->Country();
            // The special offer stops counting once its charge type has been paid. The country
            // must match a listed code exactly: "JP" checks type 26, while "CA" checks type 25.
            const bool second = std::find(kSecondOfferCountries.begin(), kSecondOfferCountries.end(), country) !=
                                kSecondOfferCountries.end();
            specialCounts = !services_->IsPayedByChargeType(second ? kSpecialGift2 : kSpecialGift);
        }
        // The sign tag counts while it is false, the other flags while they are true.
        isHavePopUI =
            buyPlaneCounts || specialCounts || gm->IsUnluckStage || gm->IsPopUpRate || !gm->mAutoPopToSignTag_;
        AnswerReturnRequests();
    }
    RegisterBusHandlers();
    if (gm) {
        gm->GeneratorVip20MovieTicket();
        gm->GeneratePayOrderMail();
        gm->GenerateVipMovieTickets();
    }
    RegisterCheckHandlers();
    services_->RefreshBgShow(*this);
    AttachPager();
    services_->RefreshTalentUpgradeTip(*this);
    services_->CheckLuckyEpicBox(*this);
    if (model) netGiftData = model->mPaymentKAC_;
    // With the equipment menu open this takes the same steps as the end of OnCheckOpen, and also
    // starts the fuse tutorial, which OnCheckOpen does not. Otherwise CheckEquipMenuOpen looks at
    // the unlock.
    if (gm && gm->mEquipMenuOpenTag_) {
        if (HVPageView* pager = PageView()) pager->OpenMenu(1);
        services_->RefreshAssemblyNewTip(*this);
        StartCoroutine(EarlyFuseTutorial());
        if (!mStartTimingFreeBox) StartTimingFreeBox();
    } else {
        services_->CheckEquipMenuOpen(*this);
    }
    services_->DoAutoRefreshBountyMission();
    services_->ParsePaymentData(false);
    if (UI_Manager* ui = Ui())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { services_->RefreshNotice(); }, RefreshGroups::kBACK_END_REFRESH);
    services_->RefreshNotice();
    RunStartUpChain();
    services_->DoAFDotPointLogic();
    if (UI_Manager* ui = Ui())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { services_->DoAFDotPointLogic(); }, RefreshGroups::kLoginSuccess);
    RegisterBackKey(nullptr);
    services_->RefreshBlackTip();
    services_->RefreshCurrentLimited();
    if (gm && !gm->mIsShownUpdateTips_) {
        // Runs a second later, so the manager is looked up again and nothing of this menu is
        // captured.
        gm->PushActionDelaySeconds(
            [] {
                if (GameManager* g = GameManager::GetInstance()) g->CheckAppUpdate();
            },
            1);
    }
    DailyResets::CheckBattlePass();
    services_->RefreshActivityUnlockMark(*this);
    // The hint object, not the menu, is given as the owner of this handler, so without the hint
    // nothing is registered.
    if (UI_Manager* ui = Ui(); ui && Mark_Hint_Activity)
        ui->RegisterRefreshEvent(
            Mark_Hint_Activity.get(), [this](const std::string&) { services_->RefreshActivityUnlockMark(*this); },
            RefreshGroups::kRefreshActivityUnlockHint);
    services_->StartEnterLevelHintLoop(*this);
    if (gm && gm->mHaveSuperPlaneTag_) {
        // Cleared before the save call, so this branch runs once for each time the tag is set.
        gm->mHaveSuperPlaneTag_ = false;
        gm->saveDotData(gm->mArchiveData_.get(), true, false);
    }
    services_->DoPopGiftUIByLevelFail(*this);
    if (UI_Manager* ui = Ui()) {
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& a) {
                // The spelling must be exact: "show" does nothing here, although
                // kShowOrHideMainMenu accepts it in any case.
                if (a == "Show")
                    UI_WindowBase::SetShown(gameObject(), true);
                else if (a == "Hide")
                    UI_WindowBase::SetShown(gameObject(), false);
            },
            RefreshGroups::kRefreshMainMenuActive);
    }
    if (model && model->mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine)
        if (HVPageView* pager = PageView()) pager->OpenMenu(1);
    engine::Log::Info("Screen: main menu");
}

// Opens what earlier screens asked for on return to the menu. The manager is used unchecked, so
// Init calls this inside its own null test. The requests are independent: with several set, each
// starts its own routine.
void UI_MainMenu::AnswerReturnRequests() {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm->GetRunningData();
    if (gm->mWillShowLeaderBoardIndex_ >= 0) StartCoroutine(ShowActivityPageAndPopupLeaderBoard());
    if (gm->IsNeedShowActvityPage) {
        // Dropped before the routine starts, so the next return to the menu does not open the page
        // again.
        gm->IsNeedShowActvityPage = false;
        StartCoroutine(ShowActivityPage());
    }
    if (gm->IsNeedShowMainEndlessUI) StartCoroutine(ShowEndlessPage());
    if (gm->IsNeedShowMainHonorRoadUI) StartCoroutine(ShowHonorRoadPage());
    if (gm->BackMainMenuIndex != GameManager::BackMainMenuUpgradeOp::eNone) {
        // The value is handed over as a number first; after the reset below, the routine could no
        // longer read it from the manager.
        StartCoroutine(ShowUpgradePage(static_cast<int>(gm->BackMainMenuIndex)));
        gm->BackMainMenuIndex = GameManager::BackMainMenuUpgradeOp::eNone;
    }
    if (model && model->IsShowExpeditionMainUI) StartCoroutine(ShowExpeditionPage());
    if (gm->mShowChatPvpMainUIByTag_ == 0) StartCoroutine(ShowChatChannelPage());
    if (gm->mShowChatPvpMainUIByTag_ == 1) StartCoroutine(ShowPvpActivityPage());
}

void UI_MainMenu::RegisterBusHandlers() {
    UI_Manager* ui = Ui();
    if (!ui) return;
    engine::GameObject* self = gameObject();
    ui->RegisterRefreshEvent(
        self,
        [this](const std::string& a) {
            // Only "open" switches the raycaster on; any other argument switches it off. Nothing
            // is counted here, and OnShieldAllInput sets the same raycaster, so the latest event
            // of either kind decides.
            if (auto* caster = gameObject()->GetComponent<engine::GraphicRaycaster>()) caster->SetEnabled(a == "open");
        },
        RefreshGroups::kShieldAllTouch);
    ui->RegisterRefreshEvent(
        self, [this](const std::string& a) { OnShieldAllInput(a); }, RefreshGroups::kShieldAllInput);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->RefreshTalentUpgradeTip(*this); }, RefreshGroups::kDefault);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->RefreshTalentUpgradeTip(*this); }, RefreshGroups::kUpGradeTalent);
    ui->RegisterRefreshEvent(
        self,
        [this](const std::string&) {
            if (!mStartTimingFreeBox) StartTimingFreeBox();
        },
        RefreshGroups::kUpdateShopUI_RefreshKeyCount);
    ui->RegisterRefreshEvent(
        self,
        [this](const std::string&) {
            GameManager* gm = GameManager::GetInstance();
            GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
            // The tip is refreshed only when the gold differs from the amount seen last, so
            // default events without a gold change cost little.
            if (!model || model->GoldCount() == mGoldNum) return;
            mGoldNum = model->GoldCount();
            services_->RefreshAssemblyNewTip(*this);
        },
        RefreshGroups::kDefault);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->RefreshAssemblyNewTip(*this); },
        RefreshGroups::kEquipmentDataChangeTip);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->RefreshAssemblyNewTip(*this); }, RefreshGroups::kPlaneUpgrade);
}

void UI_MainMenu::RegisterCheckHandlers() {
    UI_Manager* ui = Ui();
    if (!ui) return;
    engine::GameObject* self = gameObject();
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { OnCheckOpen(); }, RefreshGroups::kCheckOpen);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->CheckLuckyEpicBox(*this); },
        RefreshGroups::kCheckLuckyEpicBoxData);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { PlaceEnterLevelHint(); }, RefreshGroups::kRefreshEnterLevelHint);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->ShockMainMenu(*this); }, RefreshGroups::kShockMainMenu);
    ui->RegisterRefreshEvent(
        self, [this](const std::string&) { services_->RefreshBgShow(*this); }, RefreshGroups::kRefreshStageBgShow);
}

void UI_MainMenu::OnCheckOpen() {
    // Comes before mEquipMenuOpenTag_ is read below, so a tag set during this call takes effect
    // within the same event.
    services_->CheckEquipMenuOpen(*this);
    services_->RefreshTalentUpgradeTip(*this);
    GameManager* gm = GameManager::GetInstance();
    if (!gm) return;
    gm->GeneratorVip20MovieTicket();
    gm->GeneratePayOrderMail();
    gm->GenerateVipMovieTickets();
    if (!gm->mEquipMenuOpenTag_) return;
    if (HVPageView* pager = PageView()) pager->OpenMenu(1);
    services_->RefreshAssemblyNewTip(*this);
    if (!mStartTimingFreeBox) StartTimingFreeBox();
}

void UI_MainMenu::OnShieldAllInput(const std::string& argument) {
    if (!gameObject()) return;
    // Counts the shields in force: "Open" takes one away and any other argument adds one. After
    // two closes a single "Open" leaves 1, so input stays off until the second. The floor of 0
    // keeps a surplus "Open" from cancelling a later close.
    mSheildCount = argument == "Open" ? std::max(0, mSheildCount - 1) : mSheildCount + 1;
    const bool open = mSheildCount == 0;
    if (auto* caster = gameObject()->GetComponent<engine::GraphicRaycaster>()) caster->SetEnabled(open);
    if (InputControl::CheckInstance()) InputControl::Instance()->SetActive(open);
}

// Moves the pager instead of switching it off, so it stays active while out of view. Any argument
// other than "show" parks it, except an empty one, which is ignored.
void UI_MainMenu::OnShowOrHideMainMenu(const std::string& argument) {
    if (argument.empty() || !HVScrollView) return;
    HVScrollView->transform()->SetPosition(EqualsIgnoreCase(argument, "show") ? HVPageInitPosition_ : kParkedPosition);
}

void UI_MainMenu::AttachPager() {
    HVPageView* pager = PageView();
    if (!pager) {
        engine::Log::Warning("UI_MainMenu: no pager under HVScrollView");
        return;
    }
    // The id is kept for DetachPager. Attaching twice without detaching would overwrite it, and
    // the first listener could no longer be removed.
    pageChangeListener_ =
        pager->AddPageChangeListener([this](int page, bool locked) { return OnPageChange(page, locked); });
    pagerSubscriptions_.push_back(
        pager->OnPageEnterEvent.Subscribe([this](int page, engine::GameObject*) { OnPageEnter(page); }));
    pagerSubscriptions_.push_back(pager->OnPageLockEvent.Subscribe([this](int, engine::GameObject*) { OnPageLock(); }));
}

void UI_MainMenu::DetachPager() {
    pagerSubscriptions_.clear();
    if (HVPageView* pager = PageView(); pager && pageChangeListener_ >= 0)
        pager->RemovePageChangeListener(pageChangeListener_);
    // With the id back at -1, a second call removes nothing.
    pageChangeListener_ = -1;
}

// Gives the pager the list that belongs to a page, or null for pages 2 and 3 and for a list that
// cannot be found.
engine::ScrollRect* UI_MainMenu::OnPageChange(int page, bool) {
    switch (page) {
        case 4:
            return HostedList(Page_Activity.get(), "Page_Activity/Scroll_Activity");
        case 1:
            return HostedList(Page_Equip.get(), "Page_Equip/Scroll_View");
        case 0:
            // The shop's list is taken from the holder itself, not from the page made under it as
            // in the other two cases.
            return Page_Shop ? Page_Shop->GetComponent<engine::ScrollRect>() : nullptr;
        default:
            return nullptr;
    }
}

void UI_MainMenu::OnPageLock() {
    UI_Manager* ui = Ui();
    auto* toast = ui ? ui->CreateAndAddWindowByName<UI_Tips_Common>(WindowNames::kUI_Tips_Common, "TopMost",
                                                                    UI_Manager::UIAddType::eSuperposition)
                     : nullptr;
    if (toast) toast->SetTipsText(Localizer::Get("Text_ComingSoon"));
}

void UI_MainMenu::OnPageEnter(int page) {
    UI_Manager* ui = Ui();
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    // Kept aside because mLastMenuIndex is overwritten below, while OnPageEnterEvents still needs
    // the page that was left.
    const int last = mLastMenuIndex;
    if (page == 0) {
        services_->ParsePaymentData(false);
        if (ui) {
            ui->InvokeRefreshEvent("", RefreshGroups::kShopDodot);
            ui->InvokeRefreshEvent("", RefreshGroups::kRefreshPageShop);
        }
        services_->ScrollStageGiftRect();
    }
    // Runs on entering and on leaving page 1, so the click tip shown on the way in is hidden on
    // the way out. Once the equipment menu is open, the tip is left alone here.
    if (page == 1 || last == 1) {
        if (ui && page == 1) ui->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
        if (mPlayMenuClickTip && gm && !gm->mEquipMenuOpenTag_) mPlayMenuClickTip->SetActive(page == 1);
        services_->RefreshAssemblyNewTip(*this);
    }
    if (page == 3 || last == 3) {
        if (mTalentMenuClickTip) mTalentMenuClickTip->SetActive(false);
        // Forgetting the tip means that later visits leave the object alone.
        mTalentMenuClickTip = nullptr;
        if (ui) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshTalentPage);
    }
    // The same tip serves page 4 while the activity menu is closed. Going from 4 to 1 with the
    // equipment menu closed, the block for page 1 has just shown the tip, so it is not hidden
    // here; going from 4 to 2 hides it.
    if ((page == 4 || last == 4) && mPlayMenuClickTip && gm && !gm->mActivityMenuOpenTag_) {
        if (page == 4)
            mPlayMenuClickTip->SetActive(true);
        else if (page != 1 || gm->mEquipMenuOpenTag_)
            mPlayMenuClickTip->SetActive(false);
    }
    // Holds until the first wave of stage 1 is reached: any stage below 1, or stage 1 with wave 0.
    if (model && (model->mAchieveStage_ < 1 || (model->mAchieveStage_ == 1 && model->mAchieveWave_ < 1)))
        PlaceEnterLevelHint();
    mLastMenuIndex = page;
    services_->OnPageEnterEvents(*this, page, last);
    if (page == 4) {
        services_->HideActivityNewUnlockMark();
        services_->RefreshActivityUnlockMark(*this);
    }
    if (page == kPlayPage) services_->CheckPlayPageSpecialOffer(*this);
}

// Only adds the frame time to the two timers; the poll receives the menu and can read them there.
void UI_MainMenu::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    mShopCheckInterval += dt;
    mCheckDailyResetTimer += dt;
    services_->PollDailyResetAndShopBadge(*this);
}

// Takes back what Init and Start set up: the mail check and IsExist go off, the pager's listeners
// are removed, and the timed refresh started in Start is paused. The managers are tested because
// they may already be gone.
void UI_MainMenu::OnDestroy() {
    if (GameManager* gm = GameManager::GetInstance()) gm->IsCanCheckEmail = false;
    IsExist = false;
    UI_MainMenu_Generated::OnDestroy();
    DetachPager();
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RemoveAllAssignTransform();
    services_->TimedRefreshPause();
}

void UI_MainMenu::Reflect(engine::TypeBuilder<UI_MainMenu>& t) {
    t.Base<UI_WindowBase>();
    // The keys are plain strings, so renaming a member does not change the name it is reflected
    // under.
    t.Field("mIconObjList", &UI_MainMenu::mIconObjList);
    t.Field("EndlessPos", &UI_MainMenu::EndlessPos);
}

ENGINE_REGISTER_TYPE(UI_MainMenu);

}  // namespace game
