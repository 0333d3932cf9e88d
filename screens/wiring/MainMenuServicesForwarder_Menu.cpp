// The main menu's own badges, hints, polls and entry offers.
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/TalentUpgradeData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/StageData.h"
#include "model/records/TreasureBox.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/Page_EquipSAComponent.h"
#include "screens/links/IUI_OfferGift_FighterPack_All.h"
#include "screens/links/IUI_OfferGift_PerfectEpic.h"
#include "screens/links/IUI_OfferGift_SpecialGift.h"
#include "screens/links/IUI_OfferGift_SuperValue.h"
#include "screens/links/IUI_SpecialGift_Popup.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/modes/ActivityUIControl.h"
#include "screens/wiring/MainMenuServicesForwarder.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace game {
namespace {

// Charge types that PopSpecialGift checks for an earlier purchase: 25 goes with the payment
// configuration's record, 26 with the product offered in the listed countries.
constexpr int kSpecialGift = 25;
constexpr int kSpecialGift2 = 26;
constexpr int kOfferPriority = 2000;
constexpr float kOfferGap = 1.2f;
constexpr int kLevelFailPriority = 50000;
constexpr float kShopPollSeconds = 2;
// One day in seconds, compared with a difference of timestamps.
constexpr std::int64_t kLoginGiftDay = 86400;
constexpr int kEquipPage = 1;
// Compared with Country() in PopSpecialGift. Keep the size equal to the number of codes: a missing
// entry would be a null pointer, which the string comparison in std::find must not read.
constexpr std::array<const char*, 11> kProductCountries = {"DE", "SE", "AU", "US", "JP", "KR",
                                                           "GB", "FR", "IT", "ES", "TW"};

// Asks IsInstantiated first, so GetInstance is not called when no tutorial manager exists.
bool TutorRunning() {
    UI_TutorManager* tutor = UI_TutorManager::IsInstantiated() ? UI_TutorManager::GetInstance() : nullptr;
    return tutor && tutor->IsTutoring();
}

int WindowCount() {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->GetAllUIWindowCount() : 0;
}

int WindowCountBesidesCurtain() {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->GetUIWindowCountExcept({WindowNames::kUI_LoadingSkelo}) : 0;
}

// Zero and nonzero select different rules for the special offer, in both PopSpecialGift and
// CheckPlayPageSpecialOffer.
int FirstPack() {
    return NimboSdk::Instance().GetRemoteConfigInt("show_first_pack");
}

// Points into the model's payment record, so it must not outlive that record. Producers that run
// later take their own copy.
const KAC* SpecialGiftKac(const GameRunningData& model) {
    return model.mPaymentKAC_ && model.mPaymentKAC_->has_specialgift() ? &model.mPaymentKAC_->specialgift() : nullptr;
}

// A stored count read without making an empty record for an item never stored.
int StoredCount(GameRunningData& model, std::optional<ItemType> type) {
    // No item type counts as no stock.
    if (!type) return 0;
    const auto& items = model.GetAllItemDic();
    const auto it = items.find(static_cast<int>(*type));
    return it != items.end() && it->second ? it->second->mCount_() : 0;
}

UI_WindowBase* BaseOf(engine::GameObject* window) {
    return window ? window->GetComponent<UI_WindowBase>() : nullptr;
}

// Without a UI manager the pop-up is dropped.
void Queue(int priority, UI_Manager::PopUpFactory producer, float gap) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->AddPopUiAction(priority, std::move(producer), gap);
}

// The special offer from the payment configuration's record; no window while a tutorial runs.
void QueueKacOffer(const KAC& record, int priority, float gap) {
    // The producer runs after this function has returned, when the model's record may have been
    // replaced, so it owns a copy. The shared pointer lets copies of the lambda share that one
    // record.
    auto kac = std::make_shared<KAC>(record);
    Queue(
        priority,
        [kac]() -> UI_WindowBase* {
            // Tested when the pop-up's turn comes, not when it is queued, so a tutorial started in
            // between still holds the window back.
            if (TutorRunning()) return nullptr;
            if (kac->planeindexes() == 2)
                return BaseOf(OpenWindow<IUI_OfferGift_SpecialGift>(
                    WindowNames::kUI_OfferGift_SpecialGift_Comet, WidgetSupport::kPopUp,
                    [&](IUI_OfferGift_SpecialGift& offer) { offer.InitWithKAC(*kac, false); }));
            return BaseOf(
                OpenWindow<IUI_SpecialGift_Popup>(WindowNames::kUI_SpecialGift_Popup, WidgetSupport::kPopUp,
                                                  [&](IUI_SpecialGift_Popup& offer) { offer.InitWithKAC(*kac); }));
        },
        gap);
}

}  // namespace

// ---- badges ----

void MainMenuServicesForwarder::RefreshTalentUpgradeTip(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    const TalentUpgradeData& talent = model->GetTalentUpgradeData();
    // Levels are stored one below the number they are compared with: a limit of 5 is met from
    // mRankLevel_ 4 and mMaxTalentLevel_ 4, provided the gold covers the cost.
    const bool buyable = model->mRankLevel_ + 1 >= talent.mLvLimit_ &&
                         model->mMaxTalentLevel_ + 1 >= talent.mLvLimit_ && model->GoldCount() >= talent.mCostGold_;
    UI_WindowBase::SetShown(menu.Mark_Upgrade_Talent, buyable);
    // The tutorials below are tried only while the upgrade can be bought, since they lead the
    // player to it.
    if (!buyable) return;
    // A count of 1 is allowed because the menu itself is a window; a second one means something
    // lies over it.
    const bool free = !menu.isHavePopUI && !gm->mNotCallForceTudor_ && WindowCount() <= 1 && !TutorRunning();
    // The two tutorials go with different upgrades: this one with next level 1, the one below with
    // next level 2.
    if (!gm->mTalentTimeCollectTeachTag_ && talent.mNextLv_ == 1 && free) RunTutorAFK();
    if (!menu.isDoTalentTutor && model->mAchieveStage_ <= 0 && !gm->mOpenTreasureBoxTag_ && !gm->mTalentMenuTipsTag_ &&
        talent.mNextLv_ == 2 && gm->mPlaySecondTimesGame_ && !menu.isHavePopUI && free) {
        // Set before the start, so further refreshes of this menu do not start the tutorial again.
        menu.isDoTalentTutor = true;
        RunTutorTalent();
    }
}

void MainMenuServicesForwarder::RefreshAssemblyNewTip(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Until the equipment menu is open the badges are left as they are, not hidden.
    if (!gm || !model || !gm->mEquipMenuOpenTag_) return;
    const auto& all = model->GetAllEquipmentList();
    // A value of 1 in mSignedPlaneTipsTag_ lights the badge even when no piece is marked new.
    const bool anyNew = gm->mSignedPlaneTipsTag_ == 1 ||
                        std::any_of(all.begin(), all.end(), [](const auto& e) { return e && e->mNew_; });
    // The equipment tab shows one of three badges at most, in this order: new piece, piece that
    // can be equipped, number of possible upgrades. Each branch that wins must hide the ones below
    // it, or an earlier refresh's badge would stay on.
    if (anyNew) {
        UI_WindowBase::SetShown(menu.Mark_New_Equip, true);
        UI_WindowBase::SetShown(menu.Mark_UpgradeNum_Equip, false);
        UI_WindowBase::SetShown(menu.Mark_Can_Equip, false);
        return;
    }
    UI_WindowBase::SetShown(menu.Mark_New_Equip, false);
    const int stage = model->mAchieveStage_;
    // Stage 3 gives 6 slots, stage 4 gives 7 and stage 8 gives 8. The steps match the skill slot
    // tests below (stage > 3 and stage > 7), so change them together.
    const int openSlots = stage >= 8 ? 8 : stage >= 4 ? 7 : 6;
    const auto empty = [&](EquipGoodPos pos) { return !model->GetEquipmentByPos<BaseEquipmentData>(pos); };
    bool canEquip = false;
    // With all open slots filled, no spare piece can go anywhere and the search is skipped.
    if (static_cast<int>(model->GetEquipedEquipents().size()) < openSlots) {
        for (const auto& e : all) {
            if (!e || e->mEquiped_) continue;
            switch (e->mGoodType_) {
                case GoodType::eWeapon:
                    canEquip = empty(EquipGoodPos::eWeapon);
                    break;
                case GoodType::eAmor:
                    canEquip = empty(EquipGoodPos::eArmor);
                    break;
                case GoodType::eMicrochip:
                    // Microchips, wingmen and skills have a left and a right slot; one free slot
                    // of the pair is enough.
                    canEquip = empty(EquipGoodPos::eLeftMicrochip) || empty(EquipGoodPos::eRightMicrochip);
                    break;
                case GoodType::eWingman:
                    canEquip = empty(EquipGoodPos::eLeftWingman) || empty(EquipGoodPos::eRightWingman);
                    break;
                case GoodType::eSkillEq:
                    // An empty skill slot counts only once its stage has opened it: the left from
                    // stage 4, the right from stage 8.
                    canEquip = (empty(EquipGoodPos::eLeftSkill) && stage > 3) ||
                               (empty(EquipGoodPos::eRightSkill) && stage > 7);
                    break;
                default:
                    break;
            }
            // Stops at the first match, because the next piece would overwrite canEquip.
            if (canEquip) break;
        }
    }
    UI_WindowBase::SetShown(menu.Mark_Can_Equip, canEquip);
    if (canEquip) {
        UI_WindowBase::SetShown(menu.Mark_UpgradeNum_Equip, false);
        return;
    }
    const KeshGameData kesh = BaseItemData::GetKeshData();
    const int rows = kesh.GetGameDataCount(GameDataId::GD_TYPE_UpgradeUse);
    // Also kept on the menu, where the comparison below reads it.
    menu.mGoldNum = model->GoldCount();
    int count = 0;
    for (const auto& [pos, piece] : model->GetEquipedEquipents()) {
        // Empty entries and pieces already at their level cap cannot be upgraded.
        if (!piece || piece->mLv_.Value() >= piece->mLvUpMaxLvVal_) continue;
        // Rows start at 0 and levels at 1, so a level 5 piece reads row 4. Level 0 gives row -1,
        // which the range test catches along with levels past the table's end.
        const int row = piece->mLv_.Value() - 1;
        if (row < 0 || row >= rows) {
            // Once per level: the badge refreshes often.
            static std::set<int> reported;
            // The insert reports true only for a level not yet in the set. The set is static, so
            // it lasts for the whole run and is shared by all menus.
            if (reported.insert(piece->mLv_.Value()).second)
                engine::Log::Warning("UI_MainMenu: no upgrade row for level " + std::to_string(piece->mLv_.Value()) +
                                     "; the piece is not counted");
            continue;
        }
        // Material and gold come from the same row, the one for the step up from the current
        // level.
        const int material =
            kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Material_int);
        const int gold =
            kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, row, GameDataId::GD_ID_UpgradeUse_Gold_int);
        // Each piece is measured against the full stock, with nothing set aside for the others.
        // With 100 gold, two pieces costing 80 each count as 2, although the gold pays for one.
        if (StoredCount(*model, GameRunningData::UpgradeMaterialOf(piece->mGoodType_)) >= material &&
            menu.mGoldNum >= gold)
            ++count;
    }
    UI_WindowBase::SetShown(menu.Mark_UpgradeNum_Equip, count > 0);
    // The number is written only while its badge is shown; a hidden badge keeps its old text.
    if (count > 0 && menu.Text_TMP_Num_Equip) menu.Text_TMP_Num_Equip->SetText(std::to_string(count));
}

void MainMenuServicesForwarder::CheckLuckyEpicBox(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Stays false without a manager, a model or box data, so the hint is then hidden and not left
    // as it was.
    bool on = false;
    if (gm && model && model->mLuckyEpicBoxData) {
        const std::uint64_t now = gm->GetTimeStamp(true);
        // The start belongs to the period and the end does not: from 100 to 200, the hint shows at
        // 100 and is gone at 200.
        on = model->mLuckyEpicBoxData->starttime() <= now && now < model->mLuckyEpicBoxData->endtime();
    }
    UI_WindowBase::SetShown(menu.Mark_Hint_EpicUp, on);
}

void MainMenuServicesForwarder::RefreshActivityUnlockMark(UI_MainMenu& menu) {
    if (!menu.Mark_Hint_Activity) return;
    GameRunningData* model = LiveRunningData();
    // Any one of the three sources lights the mark.
    const bool on = ActivityUIControl::IsShowNewUnlockMark || ActivityUIControl::IsShowActivityMark() ||
                    (model && model->GetAllSweepIsHaveOneComplete());
    UI_WindowBase::SetShown(menu.Mark_Hint_Activity, on);
}

void MainMenuServicesForwarder::HideActivityNewUnlockMark() {
    // Clears one of the mark's three sources and does not touch the mark itself. The next
    // RefreshActivityUnlockMark applies the change, and the mark stays lit if another source
    // holds.
    ActivityUIControl::IsShowNewUnlockMark = false;
}

void MainMenuServicesForwarder::RefreshBgShow(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Without stage data both backgrounds keep their present state.
    const StageData* stage = gm && model ? model->GetStageData(gm->mCurrentStageIndex_) : nullptr;
    if (!stage) return;
    // For a difficulty that is neither hard nor hell, both are hidden.
    UI_WindowBase::SetShown(menu.Bg_StageHard, stage->mStageDf_ == StageDifficulty::eHard);
    UI_WindowBase::SetShown(menu.Bg_StageHell, stage->mStageDf_ == StageDifficulty::eHell);
}

// ---- tutorials, timing, shake ----

void MainMenuServicesForwarder::CheckEquipMenuOpen(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    HVPageView* pager = menu.PageView();
    if (!gm || !pager) return;
    // The size is tested before the index. A flag list too short to hold the page counts as not
    // locked, and nothing is opened.
    const bool locked = static_cast<std::size_t>(kEquipPage) < pager->LockFlags.size() && pager->LockFlags[kEquipPage];
    // Goes on only when the controller has opened the equipment menu but the pager still holds the
    // page locked.
    if (!locked || !gm->mEquipMenuOpenTag_) return;
    pager->OpenMenu(kEquipPage);
    RefreshAssemblyNewTip(menu);
    if (menu.Page_Equip)
        if (auto* page = menu.Page_Equip->GetComponentInChildren<Page_EquipSAComponent>(true)) page->CheckEquipOpen();
    // The open-box tutorial comes first. If it is still due but a window or another tutorial
    // blocks it, the fuse check below also gives up, because that needs mOpenTreasureBoxTag_ to be
    // set.
    if (!gm->mOpenTreasureBoxTag_ && !menu.isHavePopUI && !gm->mNotCallForceTudor_ && WindowCount() <= 1 &&
        !TutorRunning()) {
        CheckAndPopOpenBoxTutor();
        return;
    }
    // The fuse tutorial, under the same rules as the entry's check.
    if (gm->mEquipComposeTeachTag_ || !gm->mOpenTreasureBoxTag_ || !gm->mIsCanOpenIllegalWarZoneTag_ ||
        menu.isHavePopUI || gm->mNotCallForceTudor_ || WindowCount() > 1 || TutorRunning())
        return;
    // Marked and saved before the tutorial starts, so it is not started again from here even if it
    // is broken off.
    gm->mEquipComposeTeachTag_ = true;
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    gm->Sync();
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->RunTutorWithName("Fuse");
}

void MainMenuServicesForwarder::StartTimingFreeBox(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // The tag is saved on the first call only; later calls just refresh the times below.
    if (!gm->mShopClickTipsTag_) {
        gm->mShopClickTipsTag_ = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
    }
    // A missing box leaves the menu's previous time in place.
    if (const TreasureBox* gold = model->GetTreasureBoxDataByType(TreasureType::eTreasureGold))
        menu.mGoldBoxCostTime = gold->mTimimg;
    if (const TreasureBox* legend = model->GetTreasureBoxDataByType(TreasureType::eTreasureLegend))
        menu.mLegendBoxCostTime = legend->mTimimg;
    // PollShopBadge compares the box times only once this is up, so it is raised after they are
    // filled in.
    menu.mStartTimingFreeBox = true;
}

void MainMenuServicesForwarder::ShockMainMenu(UI_MainMenu& menu) {
    HVPageView* pager = menu.PageView();
    if (!pager) return;
    engine::Transform* t = pager->transform();
    // The shake moves the pager about, so completion puts it back at local zero. The callback
    // holds a Ref and tests it, as the transform may be gone by then; SetLink ties the tween to
    // the same transform.
    engine::TransformTweens::ShakePosition(t, 0.5f, engine::Vector3(16, 18, 0), 10, 90, false, true)
        .OnComplete([ref = engine::Ref<engine::Transform>(t)] {
            if (ref) ref->SetLocalPosition({0, 0, 0});
        })
        .SetLink(t);
}

namespace {

// One routine waits out the windows over the menu, rather than a fresh delay each 2.5 s: a menu left under a
// battle would otherwise allocate a routine every wait.
engine::Routine EnterLevelHintLoop(engine::Ref<UI_MainMenu> menu) {
    // The wait comes before the first count, so the hint never appears sooner than 2.5 s after the
    // start, even with nothing over the menu.
    do {
        co_await engine::WaitForSecondsRealtime(2.5f);
        // The menu can be destroyed while the routine is suspended, so it is tested after each
        // wait.
        if (!menu) co_return;
    } while (WindowCount() > 1);
    // Raised once and then the routine ends; another hint needs a new StartEnterLevelHintLoop
    // call.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kRefreshEnterLevelHint);
}

}  // namespace

void MainMenuServicesForwarder::StartEnterLevelHintLoop(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // Started on the game manager and not on the menu, which is why the routine carries a Ref to
    // the menu and tests it.
    gm->StartCoroutine(EnterLevelHintLoop(engine::Ref<UI_MainMenu>(&menu)));
}

// ---- the shop badge ----

void MainMenuServicesForwarder::PollShopBadge(UI_MainMenu& menu) {
    // The interval is advanced elsewhere. It is reset before the null tests, so a poll without a
    // model waits a full interval before the next try.
    if (menu.mShopCheckInterval <= kShopPollSeconds) return;
    menu.mShopCheckInterval = 0;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    bool on = false;
    const bool loginGift = menu.netGiftData && menu.netGiftData->has_logingift();
    if (loginGift) {
        // A start of 0 lights the badge at once. Otherwise a full day must have passed: a
        // difference of 86400 lights it, 86399 does not.
        const std::uint64_t start = menu.netGiftData->logingift().starttime();
        // Unsigned, as the record is: a start in the future is a very large difference.
        on = start == 0 || static_cast<std::uint64_t>(now) - start >= static_cast<std::uint64_t>(kLoginGiftDay);
    }
    // The login gift settles the matter alone; the box times and keys are looked at only when it
    // gives no reason.
    if (!on && menu.mStartTimingFreeBox) {
        // The times are halved once, under this tag. Without it each poll would halve them again:
        // 600, 300, 150 and so on.
        if (!menu.checkMedalBoxTimeTag) {
            menu.checkMedalBoxTimeTag = true;
            if (gm->IsGoldVip()) {
                menu.mGoldBoxCostTime /= 2;
                menu.mLegendBoxCostTime /= 2;
            }
        }
        const auto stored = [&](ItemType type) { return StoredCount(*model, type); };
        // A timestamp of 0 means no ad time is recorded and does not light the badge. With a stamp
        // of 1000 and a wait of 300, the box counts from 1301 on. Either key in stock, or an epic
        // reward that can be collected, is also enough.
        on = (gm->mLastGoldBoxAdTimestamp_ > 0 && gm->mLastGoldBoxAdTimestamp_ + menu.mGoldBoxCostTime < now) ||
             (gm->mLastLegendBoxAdTimestamp_ > 0 && gm->mLastLegendBoxAdTimestamp_ + menu.mLegendBoxCostTime < now) ||
             stored(ItemType::eKeyGood) > 0 || stored(ItemType::eKeyEpic) > 0 || gm->CanEpicBoxRewardGet();
    } else if (!on) {
        // Before StartTimingFreeBox the box times are not filled in, so only the epic reward is
        // asked about.
        on = gm->CanEpicBoxRewardGet();
    }
    // Whatever the reason, the badge stays hidden up to mAchieveStage_ 1.
    UI_WindowBase::SetShown(menu.Mark_Hint_Shop, on && model->mAchieveStage_ > 1);
}

// ---- entry offers ----

void MainMenuServicesForwarder::PopSpecialGift(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // With a nonzero setting the offer follows a failure: it needs failTimeThisTurn at exactly 1,
    // no first purchase and a record not yet bought.
    if (FirstPack() != 0) {
        const KAC* kac = SpecialGiftKac(*model);
        if (gm->failTimeThisTurn != 1 || gm->mFirstPurchase_ || model->IsPayedByChargeType(kSpecialGift) || !kac)
            return;
        // Moving on from 1 keeps the offer from being queued twice. It also lifts the early return
        // in DoPopGiftUIByLevelFail, which leaves the value 1 to this offer.
        gm->failTimeThisTurn = 2;
        QueueKacOffer(*kac, kOfferPriority, kOfferGap);
        return;
    }
    // With the setting at 0 the offer needs the shop page and is made only while
    // mIsHaveShowSpecial is clear.
    if (!menu.Page_Shop || gm->mIsHaveShowSpecial) return;
    gm->IsShowSpecialKAC2 = false;
    // Marked shown even when nothing is queued below: a missing record is not offered again.
    gm->SetIsHaveShowSpecialKAC(true);
    const std::string country = Country();
    const bool listed =
        std::find(kProductCountries.begin(), kProductCountries.end(), country) != kProductCountries.end();
    if (listed) {
        const auto product = model->GetChargeInfoByType(kSpecialGift2);
        // A listed country does not fall back to the payment configuration's record: if the
        // product is bought or missing, nothing is offered.
        if (model->IsPayedByChargeType(kSpecialGift2) || !product) return;
        // The product is captured by value, because the producer runs after this function's locals
        // are gone.
        Queue(
            kOfferPriority,
            [product]() -> UI_WindowBase* {
                if (TutorRunning()) return nullptr;
                return BaseOf(OpenWindow<IUI_SpecialGift_Popup>(
                    WindowNames::kUI_SpecialGift_Popup, WidgetSupport::kPopUp,
                    [&](IUI_SpecialGift_Popup& offer) { offer.InitWithChargeInfo(*product); }));
            },
            kOfferGap);
        return;
    }
    // Countries outside the list get the offer from the payment configuration's record, under its
    // own charge type.
    const KAC* kac = SpecialGiftKac(*model);
    if (model->IsPayedByChargeType(kSpecialGift) || !kac) return;
    QueueKacOffer(*kac, kOfferPriority, kOfferGap);
}

void MainMenuServicesForwarder::CheckPlayPageSpecialOffer(UI_MainMenu& menu) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || TutorRunning()) return;
    if (FirstPack() == 0) {
        // Stage 1 with wave 20 is far enough, stage 1 with wave 19 is not; from stage 2 the wave
        // does not matter.
        const bool far = model->mAchieveStage_ >= 2 || (model->mAchieveStage_ == 1 && model->mAchieveWave_ >= 20);
        // The menu itself is a window besides the curtain, so this never offers; the entry check does.
        if (!gm->mIsHaveShowSpecial && far && WindowCountBesidesCurtain() == 0) PopSpecialGift(menu);
        return;
    }
    // A first filter only; PopSpecialGift tests the purchase and the record itself.
    if (gm->failTimeThisTurn == 1 && !gm->mFirstPurchase_) PopSpecialGift(menu);
}

void MainMenuServicesForwarder::DoPopGiftUIByLevelFail(UI_MainMenu&) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // This case belongs to the special offer, which waits for the same two values, so the two
    // offers do not compete for one failure.
    if (gm->failTimeThisTurn == 1 && !gm->mFirstPurchase_) return;
    UI_Manager::PopUpFactory producer;
    const int kind = gm->mPopUITypeIndex_;
    if (kind == 3 || kind == 2) {
        // The numbers cross over: kind 3 becomes gift type 1, and kind 2 becomes gift type 2.
        const int giftType = kind == 3 ? 1 : 2;
        producer = [giftType]() -> UI_WindowBase* {
            return BaseOf(OpenWindow<IUI_OfferGift_PerfectEpic>(
                WindowNames::kUI_OfferGift_PerfectEpic, WidgetSupport::kPopUp,
                [&](IUI_OfferGift_PerfectEpic& offer) { offer.SetGiftType(giftType); }));
        };
    } else if (kind == 1) {
        const int cycle = gm->mPopUICycleIndex_;
        // Cycle 1 asks for the gift with false and cycle 2 with true. When there is no gift, no
        // later branch matches these cycles, so nothing is queued.
        if ((cycle == 1 || cycle == 2) && GiftPacks::GetSuperValueGift(*model, cycle == 2)) {
            producer = [cycle]() -> UI_WindowBase* {
                return BaseOf(OpenWindow<IUI_OfferGift_SuperValue>(
                    WindowNames::kUI_OfferGift_SuperValue, WidgetSupport::kPopUp,
                    [&](IUI_OfferGift_SuperValue& offer) { offer.SetSuperGiftType(cycle); }));
            };
        } else if (cycle == 3) {
            producer = []() -> UI_WindowBase* {
                return BaseOf(OpenWindow<IUI_OfferGift_FighterPack_All>(
                    WindowNames::kUI_OfferGift_FighterPack_All, WidgetSupport::kPopUp,
                    [](IUI_OfferGift_FighterPack_All& offer) { offer.SetPopByLevelFail(true); }));
            };
        } else if (const KAC* kac = SpecialGiftKac(*model); cycle == 4 && kac && kac->planeindexes() == 2) {
            // Copied for the same reason as in QueueKacOffer: the window opens later than this
            // call.
            auto record = std::make_shared<KAC>(*kac);
            producer = [record]() -> UI_WindowBase* {
                return BaseOf(OpenWindow<IUI_OfferGift_SpecialGift>(
                    WindowNames::kUI_OfferGift_SpecialGift_Comet, WidgetSupport::kPopUp,
                    [&](IUI_OfferGift_SpecialGift& offer) { offer.InitWithKAC(*record, false); }));
            };
        }
    }
    // Without an offer the kind is kept and nothing is saved, so a later call can try again.
    if (!producer) return;
    Queue(kLevelFailPriority, std::move(producer), 0);
    // Cleared and saved once the offer is queued, so one recorded kind leads to one pop-up, even
    // if the window itself does not open.
    gm->mPopUITypeIndex_ = 0;
    gm->SaveSection("SaveOtherInfo2", gm->mArchiveData_.get(), true, false);
}

}  // namespace game
