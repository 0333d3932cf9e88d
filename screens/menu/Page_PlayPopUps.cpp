/*
 * Decides which windows the play page pops up on entry and queues them for display. A check tests
 * its conditions, then DelayPagePopUp waits and tests the page again. QueuePagePopUp passes the
 * window to UI_Manager's pop-up queue, whose action looks once more just before opening it. The
 * sign-in reward joins that queue directly, and the equipment supply opens its windows at once.
 * Flags, steps and times on GameManager keep an offer from repeating, so the point at which one is
 * set decides whether a failed or dropped pop-up gets another chance.
 */
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/PlaneType.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "protocol/Plane.pb.h"
#include "screens/links/IComeBackOffer.h"
#include "screens/links/IUI_OfferGift_SpecialGift.h"
#include "screens/links/WindowLink.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>
#include <utility>

namespace game {

namespace {

constexpr float kPopUpWait = 1.2f;
constexpr float kQueueDelay = 0.3f;
constexpr int kDailyGiftPriority = 1000;
constexpr int kOfferPriority = 2000;
// Three days (3 x 86,400) and two days (2 x 86,400), in the unit of NowSeconds.
constexpr std::int64_t kBlueCheckSeconds = 259'200, kPurpleCheckSeconds = 172'800;

// IsInstantiated is asked first, so a tutorial manager that does not exist yet counts as no
// tutorial running.
bool Tutoring() {
    return UI_TutorManager::IsInstantiated() && UI_TutorManager::GetInstance()->IsTutoring();
}

bool OnPopUp(const char* window) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui && ui->GetWindow<engine::GameObject>(window, WidgetSupport::kPopUp) != nullptr;
}

// Gives null without a UI_Manager, so callers test the result before they use the window or mark
// the offer as shown.
UI_WindowBase* Open(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<UI_WindowBase>(name, WidgetSupport::kPopUp,
                                                            UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

// The come-back mark needs a window that offers the link; the event is tracked in either case.
UI_WindowBase* OpenMarked(const char* window, const char* event) {
    UI_WindowBase* opened = Open(window);
    if (auto* offer = WindowLink<IComeBackOffer>(opened, "Page_Play", "SetComeBackTag")) offer->SetComeBackTag();
    NimboSdk::Instance().TrackEvent(event, "");
    return opened;
}

bool Owns(const GameManager& gm, PlaneType plane) {
    return gm.IsPlaneGot(static_cast<int>(plane));
}

// An empty slot arrives as a null piece and counts as not blue.
bool IsBlue(const std::shared_ptr<BaseEquipmentData>& piece) {
    return piece && piece->mQualityType_ == QualityType::eBlue;
}

}  // namespace

// The conditions are tested after the wait because a tutorial, the resume offer or a page change
// can come up within those 1.2 seconds. The callback tests its Ref to the page before touching it,
// and SetLink ties the delayed call to the page's object.
void Page_PlaySAComponent::DelayPagePopUp(PagePopUp popUp) {
    engine::Ref<Page_PlaySAComponent> self(this);
    engine::Tweens::DelayedCall(
        kPopUpWait,
        [self, popUp = std::move(popUp)] {
            // Dropped for this visit: its flag stays clear, a later first visit may offer it again.
            if (!self || Tutoring() || !self->gameObject()->activeInHierarchy()) return;
            // A pop-up that yields to the resume offer is dropped here, not postponed. The flag is
            // up from the moment DelayToPopResume queues that offer, before its window exists.
            if (popUp.waitsForResume && self->isResumeWindowExist) return;
            // An empty stillDue means there is no further condition.
            if (popUp.stillDue && !popUp.stillDue()) return;
            self->QueuePagePopUp(popUp);
        },
        false)
        .SetLink(gameObject());
}

void Page_PlaySAComponent::QueuePagePopUp(const PagePopUp& popUp) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::Ref<Page_PlaySAComponent> self(this);
    // The queue may run this action later, so it owns a copy of open instead of a reference to
    // popUp, and it repeats the page and tutorial tests.
    ui->AddPopUiAction(
        popUp.priority,
        [self, open = popUp.open]() -> UI_WindowBase* {
            if (!self || Tutoring() || OnPopUp(WindowNames::kUI_GotItem) || OnPopUp(WindowNames::kUI_GetNewPlane))
                return nullptr;
            return open ? open() : nullptr;
        },
        kQueueDelay);
}

// ---- come-back ----

void Page_PlaySAComponent::CheckComeBack() {
    GameManager* gm = GM();
    if (!gm || !IsFirstMenuVisit()) return;
    // Steps 0 (with the tag set) and 2 lead to an offer. OpenComeBackOffer then moves 0 to 1 and 2
    // to 3, and neither of those passes here, so a step is not offered twice.
    if (!(gm->mComeBackStateNum_ == 2 || (gm->mComeBackStateNum_ == 0 && gm->mComeBackTag_))) return;
    engine::Ref<Page_PlaySAComponent> self(this);
    DelayPagePopUp({.waitsForResume = false, .open = [self]() -> UI_WindowBase* {
                        if (self) self->OpenComeBackOffer();
                        // The queue does not wait for the come-back window.
                        return nullptr;
                    }});
}

// Picks at most one window from three groups: paying players, others with enough progress, and the
// rest. Stage 2 with wave 50, or stage 3 with any wave, counts as enough progress; stage 2 with
// wave 49 falls to the last group. The first two groups choose by step, the last by missing
// planes.
UI_WindowBase* Page_PlaySAComponent::OpenComeBackOffer() {
    GameManager* gm = GM();
    if (!gm) return nullptr;
    const GameRunningData& model = *gm->GetRunningData();
    const int step = gm->mComeBackStateNum_;
    UI_WindowBase* window = nullptr;
    if (gm->mIsPayPlayer_) {
        if (step == 0) {
            window = OpenMarked(WindowNames::kUI_LoyaltyCard, "back_monthlycard");
        } else if (step == 2) {
            // Without Darkblade the dark pack is offered, with Darkblade but no Grey the plain
            // fighter pack, and with both the reappear offer.
            if (!Owns(*gm, PlaneType::PlaneDarkblade)) {
                window = OpenMarked(WindowNames::kUI_OfferGift_FighterPack_Dark, "back_darkblade");
            } else if (Owns(*gm, PlaneType::PlaneGrey)) {
                window = OpenMarked(WindowNames::kUI_OfferGift_LegendReappear, "back_airdrop");
            } else {
                window = OpenMarked(WindowNames::kUI_OfferGift_FighterPack, "back_grey");
            }
            SaveComeBackSupply(2);
        }
    } else if (model.mAchieveStage_ > 2 || (model.mAchieveStage_ == 2 && model.mAchieveWave_ >= 50)) {
        if (step == 2) {
            const auto& kacs = model.mPaymentKAC_;
            // Gold comes before Comet, and Comet also needs a special gift whose plane index is 2.
            // A player who matches neither gets no window and no supply at this step.
            if (!Owns(*gm, PlaneType::PlaneGold)) {
                window = Open(WindowNames::kUI_ComeBack_GlodFighter);
                NimboSdk::Instance().TrackEvent("bcak_goldgift", "");
                SaveComeBackSupply(1);
            } else if (!Owns(*gm, PlaneType::PlaneComet) && kacs && kacs->has_specialgift() &&
                       kacs->specialgift().planeindexes() == 2) {
                gm->SetIsHaveShowSpecialKAC(true);
                window = Open(WindowNames::kUI_OfferGift_SpecialGift_Comet);
                if (auto* gift = WindowLink<IUI_OfferGift_SpecialGift>(window, "Page_Play", "InitWithKAC"))
                    gift->InitWithKAC(kacs->specialgift(), false);
                SaveComeBackSupply(1);
            }
        } else if (step == 0) {
            window = Open(WindowNames::kUI_ComeBack_ChestKey);
            NimboSdk::Instance().TrackEvent("back_keysgift", "");
        }
    } else {
        // Planes absent from the data are skipped, and the first one not owned ends the search. A
        // player who owns 2 and 3 but lacks 4 and 5 gets one window, on reaching 4.
        const auto& planes = gm->GetRunningData()->mAllPlaneDataDic_;
        for (const int index : {2, 3, 4, 5}) {
            if (planes.count(index) && !gm->IsPlaneGot(index)) {
                window = Open(WindowNames::kUI_ComeBack_Fighter);
                NimboSdk::Instance().TrackEvent("back_planegift", "");
                break;
            }
        }
    }
    // The step moves on even when no window was opened, so a player with nothing left to be
    // offered is not tested at this step again. It has to change before the save and the sync, or
    // they would carry the old step.
    ++gm->mComeBackStateNum_;
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    gm->Sync();
    return window;
}

void Page_PlaySAComponent::SaveComeBackSupply(int tag) {
    GameManager* gm = GM();
    if (!gm) return;
    gm->mComeBackSupplyTag_ = tag;
    gm->mComeBackSupplyTime_ = NowSeconds();
    gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
}

// ---- daily gift, sign-in, lucky epic box ----

void Page_PlaySAComponent::CheckDailyGiftPopUp() {
    GameManager* gm = GM();
    if (!gm || !Btn_GiftShop || !Btn_GiftShop->gameObject()->activeSelf() || !IsFirstMenuVisit()) return;
    // Two flags have to agree: the gift may pop up, and it has not done so yet.
    if (!gm->mCanPopDailyGiftTag_ || gm->mAutoPopDailyGiftTag_) return;
    DelayPagePopUp({.priority = kDailyGiftPriority, .open = []() -> UI_WindowBase* {
                        GameManager* g = LiveGameManager();
                        // Tested again because the flag may have been raised while this action was
                        // waiting. LiveGameManager is used because the action does not capture the
                        // page.
                        if (!g || g->mAutoPopDailyGiftTag_) return nullptr;
                        UI_WindowBase* window = Open(WindowNames::kUI_OfferGift_Shop);
                        if (!window) return nullptr;
                        // Raised after the window is known to exist, so a failed opening leaves
                        // the gift due on a later visit.
                        g->mAutoPopDailyGiftTag_ = true;
                        g->SaveOtherInfo(g->mArchiveData_.get(), true, false);
                        return window;
                    }});
}

// Returns true when the sign-in window was queued, not when it is open. The tag is raised and
// saved at that moment, so a second call before the window appears returns false and queues
// nothing.
bool Page_PlaySAComponent::AutoPopNewComerSign() {
    GameManager* gm = GM();
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!gm || !ui || gm->mAutoPopToSignTag_ || !Mark_Hint_DailyReward ||
        !Mark_Hint_DailyReward->gameObject()->activeInHierarchy())
        return false;
    gm->mAutoPopToSignTag_ = true;
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    engine::Ref<Page_PlaySAComponent> self(this);
    ui->AddPopUiAction(
        kOfferPriority,
        [self]() -> UI_WindowBase* {
            UI_WindowBase* window = Open(WindowNames::kUI_DailyReward);
            if (!window) return nullptr;
            // The window may already have a destroy callback, so the old one is kept and run
            // first. The tutorials follow once the window goes, provided the page still exists.
            auto previous = std::move(window->OnDestroyCallBack);
            window->OnDestroyCallBack = [self, previous] {
                if (previous) previous();
                if (self) self->RunTutorialsAfterSignIn();
            };
            return window;
        },
        kQueueDelay);
    return true;
}

// Starts the teaching that fits the player's progress after the sign-in window closes. The box,
// talent and fuse tutorials exclude one another through started, checked in that order.
void Page_PlaySAComponent::RunTutorialsAfterSignIn() {
    GameManager* gm = GM();
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!gm || !ui) return;
    const GameRunningData& model = *gm->GetRunningData();
    const TalentUpgradeData& next = model.mTalentUpgradeData;
    const bool gold = model.GoldCount() >= next.mCostGold_;
    // The sign-in window is on its way out: only the others count.
    const bool busy = ui->GetUIWindowCountExcept({WindowNames::kUI_DailyReward}) > 1;
    const bool forced = !gm->mNotCallForceTudor_;
    // Does not set started. It needs next level 1 while the talent tutorial needs level 2, and the
    // box and fuse branches ask Tutoring() again.
    if (gold && !gm->mTalentTimeCollectTeachTag_ && !busy && next.mNextLv_ == 1 && forced) gm->RunTutorAFK();
    bool started = false;
    if (!gm->mOpenTreasureBoxTag_ && gm->mEquipMenuOpenTag_ && !busy && forced && !Tutoring()) {
        gm->CheckAndPopOpenBoxTutor();
        started = true;
    }
    if (gold && model.mAchieveStage_ == 0 && !gm->mOpenTreasureBoxTag_ && !started && !gm->mTalentMenuTipsTag_ &&
        next.mNextLv_ == 2 && !busy && gm->mPlaySecondTimesGame_ && forced) {
        gm->RunTutorTalent();
        started = true;
    }
    if (!gm->mEquipComposeTeachTag_ && gm->mOpenTreasureBoxTag_ && gm->mIsCanOpenIllegalWarZoneTag_ && !started &&
        !busy && forced && !Tutoring()) {
        // Saved before the tutorial runs, so one that is broken off does not start over on the
        // next visit.
        gm->mEquipComposeTeachTag_ = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
        if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RunTutorWithName("Fuse");
    }
}

void Page_PlaySAComponent::CheckLuckyEpicBoxPopUp() {
    GameManager* gm = GM();
    if (!gm || gm->mAutoPopLuckyEpicBoxTag) return;
    const GameRunningData& model = *gm->GetRunningData();
    const auto& box = model.mLuckyEpicBoxData;
    const std::uint64_t now = NowMs();
    // The start is inclusive and the end exclusive, in milliseconds: with a box from 1000 to 5000,
    // 1000 passes and 5000 does not.
    if (model.mAchieveStage_ < 2 || !box || now < box->starttime() || now >= box->endtime()) return;
    // The flag is raised once the window opens, so an offer dropped behind the stage-unlocked
    // window can return with the next check.
    DelayPagePopUp({.stillDue = [] { return !OnPopUp(WindowNames::kUI_StageUnlocked); },
                    .open = []() -> UI_WindowBase* {
                        UI_WindowBase* window = Open(WindowNames::kUI_Tips_MainShop_EpicChest);
                        if (GameManager* g = LiveGameManager(); g && window) g->mAutoPopLuckyEpicBoxTag = true;
                        return window;
                    }});
}

// ---- equipment supply at entry ----

void Page_PlaySAComponent::CheckEquipSupply() {
    // Runs two independent timers, blue and purple, that share one supply slot: mEquipSupplyType_
    // below 1 is free, 1 is blue, 2 is purple. Nothing happens while a battle is marked as
    // running, which includes one waiting to be resumed.
    GameManager* gm = GM();
    if (!gm) return;
    GameRunningData& model = *gm->GetRunningData();
    if (model.mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine || gm->mInBattleTag_) return;
    const std::int64_t now = NowSeconds();
    bool checked = false;
    // Exactly three days is not enough, one second more is. The timer restarts below even if no
    // offer follows.
    if (now - gm->mWeaponEquipedTime_ > kBlueCheckSeconds || gm->mBlueWeaponUpdateMaxTag_ == 2) {
        checked = true;
        gm->mReadyShowEquipSupplyTag = false;
        gm->mWeaponEquipedTime_ = now;
        gm->mBlueWeaponUpdateMaxTag_ = 0;
        if (gm->mEquipSupplyType_ < 1 && (IsBlue(model.GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eWeapon)) ||
                                          IsBlue(model.GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eArmor)))) {
            // Taking the slot here also stops the purple check further down from opening a second
            // window in the same call.
            gm->mEquipSupplyTime_ = now;
            gm->mEquipSupplyType_ = 1;
            gm->SetBlueEquipSupplyData();
            if (auto* offer = WindowLink<IUI_OfferGift_YouNeed>(Open(WindowNames::kUI_OfferGift_YouNeed), "Page_Play",
                                                                "UI_OfferGift_YouNeed.ShowBlueEquipSupply"))
                offer->ShowBlueEquipSupply();
        }
    }
    if (now - gm->mPurpleSupplyCheckTime_ > kPurpleCheckSeconds) {
        checked = true;
        gm->mPurpleSupplyCheckTime_ = now;
        // The slot is tested first, so the purple data is not built while another supply holds it.
        // A false result leaves the slot free until the next check, more than two days on.
        if (gm->mEquipSupplyType_ < 1 && gm->SetPurpleEquipSupplyData()) {
            gm->mEquipSupplyTime_ = now;
            gm->mEquipSupplyType_ = 2;
            if (auto* offer = WindowLink<IUI_OfferGift_YouNeed>(Open(WindowNames::kUI_OfferGift_YouNeed), "Page_Play",
                                                                "UI_OfferGift_YouNeed.ShowPurpleEquipSupply"))
                offer->ShowPurpleEquipSupply();
        }
    }
    // One save covers both checks. It is needed without an offer too, because the restarted timers
    // would otherwise be lost.
    if (checked) gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
}

}  // namespace game
