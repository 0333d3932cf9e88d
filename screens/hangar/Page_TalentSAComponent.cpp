/*
 * Runs the talent page: builds the cells, shows the upgrade's state and price, opens descriptions,
 * and carries an upgrade from press to landed badge. OnUpgradePress draws a talent into
 * resultIndex and starts UpgrandTalent, which waits for the roulette window to go, raises the
 * talent, pays, and flies the badge to its cell; Land then refreshes the page and releases input.
 * Refresh events reach the same methods through handlers registered in Start. mTanlentItemList is
 * filled in map order but looked up by talent type, so the map's order and the type values must
 * agree.
 */
#include "screens/hangar/Page_TalentSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/TalentSkill.h"
#include "model/items/TalentUpgradeData.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/hangar/HangarStage.h"
#include "screens/hangar/Talent_ItemSAComponent.h"
#include "screens/hangar/UI_TalentUpgraded.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {
namespace {

constexpr int kLockedTalentText = 48;
constexpr int kGoldShortTip = 4;
constexpr float kCellStep = 150;
constexpr float kLandingParticleScale = 80;

UI_Manager* Ui() {
    return UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
}
void Raise(const std::string& parameter, const std::string& group) {
    if (UI_Manager* ui = Ui()) ui->InvokeRefreshEvent(parameter, group);
}

}  // namespace

// Types 0, 2, 3 and 6 use the left panel; any other index, even one out of range, gets the right
// one.
int Page_TalentSAComponent::PanelOf(int index) {
    return index == 0 || index == 2 || index == 3 || index == 6 ? 0 : 1;
}

void Page_TalentSAComponent::Start() {
    UI_Manager* ui = Ui();
    if (ui) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CostValueChange(); }, RefreshGroups::kDefault);
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& p) {
                int index = 0;
                // The event parameter carries the cell index as text; anything that does not parse
                // is ignored.
                if (engine::StringFormat::TryParseInt(p, index)) ShowTalentPopDes(index);
            },
            RefreshGroups::kTalent_Des_Pop);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckUpgrade(); }, RefreshGroups::kRandLevelUp);
    }
    if (Btn_TalentUpgrade) Btn_TalentUpgrade->onClick().AddListener([this] { OnUpgradePress(); });
    // Both formats are read before the page writes to the labels: CheckUpgrade below puts the
    // formatted level into this one, and BuildCells hands itemLvStr to the cells.
    levelStr = WidgetSupport::LabelFormat(Text_TMP_TalentLevel.get());
    itemLvStr = Talent_Item ? WidgetSupport::LabelFormat(Talent_Item->Text_TMP_Level.get()) : std::string();
    // The badge's rest position, taken before any flight moves it; Land puts it back here.
    if (Talent_Act) ActItemOriginPos = Talent_Act->transform()->localPosition();
    BuildCells();
    CheckUpgrade();
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshPage(); }, RefreshGroups::kRefreshTalentPage);
}

void Page_TalentSAComponent::OnDestroy() {
    // The registered handlers capture this, so they must be gone before the page is.
    if (UI_Manager* ui = Ui()) ui->UnRegisterRefreshEvent(gameObject());
    backKey_.OwnerDestroyed(gameObject());
    Page_TalentSAComponent_Generated::OnDestroy();
}

void Page_TalentSAComponent::BuildCells() {
    Talent_Desc_List = {Talent_Desc_L, Talent_Desc_R};
    GameRunningData* model = LiveRunningData();
    if (!model || !Talent_Item) return;
    int i = 0;
    // The template itself serves as cell 0 and later entries are clones of it: 1 goes to the left
    // list, 2 to 5 to the middle, 6 to 8 to the right, and further ones beside the template.
    for (const auto& [type, talent] : model->mTalentSkillDataMap_) {
        Talent_ItemSAComponent* cell = Talent_Item.get();
        if (i >= 1) {
            engine::Transform* list = i == 1   ? (Talent_List_L ? Talent_List_L->transform() : nullptr)
                                      : i <= 5 ? (Talent_List_M ? Talent_List_M->transform() : nullptr)
                                      : i <= 8 ? (Talent_List_R ? Talent_List_R->transform() : nullptr)
                                               : Talent_Item->transform()->parent();
            engine::GameObject* clone = engine::Object::Instantiate(Talent_Item->gameObject(), list);
            cell = clone ? clone->GetComponent<Talent_ItemSAComponent>() : nullptr;
            // Row within the list: entry 1 takes row 1, entry 2 row 0, entry 7 row 1. Row 1 lies
            // at y = -75 - 150 = -225.
            const int row = i == 1 ? 1 : i <= 5 ? i - 2 : i - 6;
            if (auto* rt = clone ? dynamic_cast<engine::RectTransform*>(clone->transform()) : nullptr)
                rt->SetAnchoredPosition({0, -kCellStep / 2 - kCellStep * static_cast<float>(row)});
        }
        // Counted before the null check, so a cell that could not be made still uses up its place
        // in the layout.
        ++i;
        if (!cell) continue;
        cell->SetLevelStr(itemLvStr);
        cell->InitWithData(talent);
        mTanlentItemList.emplace_back(cell);
    }
}

void Page_TalentSAComponent::RefreshPage() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    int k = 0;
    for (const auto& [type, talent] : model->mTalentSkillDataMap_) {
        if (k < static_cast<int>(mTanlentItemList.size()) && mTanlentItemList[static_cast<std::size_t>(k)])
            mTanlentItemList[static_cast<std::size_t>(k)]->InitWithData(talent);
        ++k;
    }
    CheckUpgrade();
    CostValueChange();
}

void Page_TalentSAComponent::CheckUpgrade() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const TalentUpgradeData& step = model->GetTalentUpgradeData();
    const int limit = step.mLvLimit_;
    // Tested before the rank, because a limit above both would otherwise ask for a level instead
    // of reporting the maximum.
    if (limit > model->mMaxTalentLevel_ + 1) {
        UI_WindowBase::SetShown(Text_MaxLevel.get(), true);
        UI_WindowBase::SetShown(Btn_TalentUpgrade.get(), false);
        UI_WindowBase::SetShown(NotUpgrade.get(), false);
        return;
    }
    // At rank 4 a limit of 5 passes, while 6 shows the locked notice with the number 6.
    if (limit > model->mRankLevel_ + 1) {
        WidgetSupport::SetText(Text_TMP_NeedLevel.get(), std::to_string(limit));
        UI_WindowBase::SetShown(NotUpgrade.get(), true);
        UI_WindowBase::SetShown(Text_MaxLevel.get(), false);
        UI_WindowBase::SetShown(Btn_TalentUpgrade.get(), false);
        return;
    }
    CostValueChange();
    WidgetSupport::SetText(Text_TMP_TalentLevel.get(), Format(levelStr, step.mNextLv_));
    UI_WindowBase::SetShown(Text_MaxLevel.get(), false);
    UI_WindowBase::SetShown(NotUpgrade.get(), false);
    UI_WindowBase::SetShown(Btn_TalentUpgrade.get(), true);
}

void Page_TalentSAComponent::CostValueChange() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const int price = model->GetTalentUpgradeData().mCostGold_;
    const bool enough = model->GoldCount() >= price;
    // Only the label about to be shown is written. Gold equal to the price counts as enough.
    WidgetSupport::SetText(enough ? Text_TMP_NeedCoinNum.get() : Text_TMP_NeedCoinNum_Red.get(), Format("x{0}", price));
    UI_WindowBase::SetShown(Text_TMP_NeedCoinNum.get(), enough);
    UI_WindowBase::SetShown(Mark_Hint_TalentUpgrade.get(), enough);
    UI_WindowBase::SetShown(Text_TMP_NeedCoinNum_Red.get(), !enough);
}

void Page_TalentSAComponent::BackgroundClick() {
    for (auto& panel : Talent_Desc_List) UI_WindowBase::SetShown(panel.get(), false);
}

void Page_TalentSAComponent::ShowTalentPopDes(int index) {
    GameRunningData* model = LiveRunningData();
    // Requests made while a panel is still popping up are dropped, not queued.
    if (!model || index < 0 || !popActOver || index >= static_cast<int>(mTanlentItemList.size())) return;
    const auto talent = model->GetTalentSkillByKey(static_cast<TalentType>(index));
    const auto& cell = mTanlentItemList[static_cast<std::size_t>(index)];
    if (!talent || !cell) return;
    // Cleared only after the checks above: a return in between would never start ReopenPopUps and
    // would leave descriptions blocked.
    popActOver = false;
    BackgroundClick();
    const bool left = PanelOf(index) == 0;
    engine::Image* panel = (left ? Talent_Desc_L : Talent_Desc_R).get();
    engine::Text* name = (left ? Text_TMP_Name_L : Text_TMP_Name_R).get();
    engine::Text* desc = (left ? Text_TMP_Desc_L : Text_TMP_Desc_R).get();
    if (talent->mLv_ < 1) {
        WidgetSupport::SetText(name, model->GetShowText(kLockedTalentText));
        WidgetSupport::SetText(desc, "");
    } else {
        WidgetSupport::SetText(name, talent->mName_());
        // These two details are shown as written; the others take the value at the current level.
        // With base 10, change 5 and level 3 that is 10 + 5 * 2 = 20.
        const bool plain = talent->mType_ == TalentType::eTimeCollect || talent->mType_ == TalentType::eSelectSkill;
        WidgetSupport::SetText(
            desc, plain ? talent->mDetail_()
                        : Format(talent->mDetail_(), talent->mBaseVal_ + talent->mChangeVal_ * (talent->mLv_ - 1)));
    }
    if (panel) {
        engine::Transform* t = panel->transform();
        // One panel per side is shared by its cells, so it is reparented to the chosen cell and
        // starts at scale zero for the pop-up.
        t->SetParent(cell->transform(), false);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({0, 0, 0});
        UI_WindowBase::SetShown(panel, true);
        engine::TransformTweens::Scale(t, 1.0f, kPopUpTime).SetEase(engine::Ease::OutBack);
    }
    // Started even when there is no panel, or popActOver would stay false for good.
    StartCoroutine(ReopenPopUps());
}

engine::Routine Page_TalentSAComponent::ReopenPopUps() {
    co_await engine::WaitForSeconds(kPopUpTime);
    popActOver = true;
}

void Page_TalentSAComponent::OnUpgradePress() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    BackgroundClick();
    const int price = model->GetTalentUpgradeData().mCostGold_;
    if (model->GoldCount() < price) {
        model->ShowTips(kGoldShortTip, gm->CheckGoldSupply(), "");
        return;
    }
    // Drawn before the roulette opens, so a press with nothing to raise pays and shows nothing.
    UI_TalentUpgraded::sDrawPending = true;
    resultIndex = model->GetRandTalentResult();
    UI_TalentUpgraded::sDrawPending = false;
    if (resultIndex < 0) {
        engine::Log::Warning("Page_Talent: no talent can be raised on this step; the press is refused");
        return;
    }
    gm->mTalentRandResult = resultIndex;
    // Stays off until UpgrandTalent gives up or Land finishes, so a second press cannot replace
    // resultIndex while the first is still playing.
    if (Btn_TalentUpgrade) Btn_TalentUpgrade->SetInteractable(false);
    StartCoroutine(UpgrandTalent());
    ++gm->mFirstPassStageUpgradeTalentTimes_;
    if (!gm->mTutorialTalentMenu_) {
        gm->mTutorialTalentMenu_ = true;
        NimboSdk::Instance().TrackEvent("tutorial_talent_menu", "");
    }
    gm->saveDotData(gm->mArchiveData_.get(), true, false);
    gm->DoFirstTimeDotLogic("FirstTime33_TalentButtonClick");
}

// The Ref tests false once the window is destroyed, which ends the frame-by-frame wait. If no
// window was created the wait is skipped and the upgrade goes straight on.
engine::Routine Page_TalentSAComponent::UpgrandTalent() {
    engine::Ref<engine::GameObject> roulette;
    if (UI_Manager* ui = Ui())
        roulette = ui->CreateAndAddWindowByName<engine::GameObject>(UI_TalentUpgraded::kName, WidgetSupport::kPopUp,
                                                                    UI_Manager::UIAddType::eSuperposition);
    while (roulette) co_await engine::NextFrame();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    const auto drawn = model ? model->GetTalentSkillByKey(static_cast<TalentType>(resultIndex)) : nullptr;
    // Price and level are read before the raise, which may change both the current step and the
    // talent object itself.
    const int price = model ? model->GetTalentUpgradeData().mCostGold_ : 0;
    const int before = drawn ? drawn->mLv_ : 0;
    // Paid only for a level gained: the gold is checked again, the roulette may have taken long.
    std::shared_ptr<TalentSkill> talent;
    if (gm && model && drawn && model->GoldCount() >= price) talent = model->UpgaradeTalentSkill(drawn->mType_);
    // A talent at level 2 before and after costs nothing; it has to reach 3 for the code to go on
    // to payment.
    if (!talent || talent->mLv_ <= before) {
        engine::Log::Warningf("Page_Talent: talent {} was not raised; nothing is paid", resultIndex);
        if (Btn_TalentUpgrade) Btn_TalentUpgrade->SetInteractable(true);
        CheckUpgrade();
        co_return;
    }
    model->ConsumeStorageItem(ItemType::eGold, price, true, "");
    NimboSdk::Instance().TrackEvent("talent_coins", "value," + std::to_string(price));
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "upgrade_talent", -price, false);
    // From here both ways on lead to Land, which raises the matching Open and leaves the back key
    // entry.
    Raise("Close", RefreshGroups::kShieldAllInput);
    backKey_.Join(gameObject(), [] {});  // the back key waits while the upgrade plays
    if (Talent_Act) UI_WindowBase::SetShown(Talent_Act, true);
    // Called before the badge flies, so neither call depends on the animation reaching its end.
    gm->Sync();
    gm->UpLoadUserData(false);
    talent->GetBackIcon(WidgetSupport::IntoImage(Talent_Act.get()));
    talent->GetIcon(
        WidgetSupport::IntoImage(Icon_Talent_Act.get(), [](engine::Image& image) { image.SetNativeSize(); }));
    WidgetSupport::SetText(Text_Talent_Act_Level.get(),
                           Talent_ItemSAComponent::LevelText(itemLvStr, talent->mLv_, talent->mMaxLv_));
    const int cellIndex = static_cast<int>(talent->mType_);
    engine::Transform* act = Talent_Act ? Talent_Act->transform() : nullptr;
    engine::Transform* cell = cellIndex >= 0 && cellIndex < static_cast<int>(mTanlentItemList.size()) &&
                                      mTanlentItemList[static_cast<std::size_t>(cellIndex)]
                                  ? mTanlentItemList[static_cast<std::size_t>(cellIndex)]->transform()
                                  : nullptr;
    // Without a badge or a target cell there is nothing to animate, but Land must still run to
    // release what was held above.
    if (!act || !cell) {
        Land(talent);
        co_return;
    }
    // The page may be destroyed during the flight, so the callback goes through a Ref and skips
    // Land when it is empty.
    engine::Ref<Page_TalentSAComponent> self(this);
    // Grows for 0.4 s, holds until 0.7, then shrinks and moves together, ending at 0.9 s. The
    // target position is read once, here.
    engine::Tweens::Sequence()
        .Append(engine::TransformTweens::Scale(act, 1.2f, 0.4f).SetEase(engine::Ease::OutSine))
        .Insert(0.7f, engine::TransformTweens::Scale(act, 1.0f, 0.2f).SetEase(engine::Ease::InOutSine))
        .Insert(0.7f, engine::TransformTweens::Move(act, cell->position(), 0.2f).SetEase(engine::Ease::InOutSine))
        .OnComplete([self, talent] {
            if (self) self->Land(talent);
        });
}

void Page_TalentSAComponent::Land(const std::shared_ptr<TalentSkill>& talent) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    gm->PlaySound(kLandingSound);
    const int index = static_cast<int>(talent->mType_);
    const bool hasCell = index >= 0 && index < static_cast<int>(mTanlentItemList.size()) &&
                         mTanlentItemList[static_cast<std::size_t>(index)];
    if (hasCell) {
        Talent_ItemSAComponent& cell = *mTanlentItemList[static_cast<std::size_t>(index)];
        if (engine::GameObject* burst = WidgetSupport::TakeFromPool("TalentShowParticle")) {
            burst->transform()->SetParent(cell.transform(), false);
            burst->transform()->SetLocalPosition({0, 0, 0});
            burst->transform()->SetLocalScale({kLandingParticleScale, kLandingParticleScale, kLandingParticleScale});
        }
        // The cell takes the new level only now, so the number changes as the badge arrives.
        cell.InitWithData(talent);
    }
    if (talent->mType_ == TalentType::eTimeCollect) {
        // Raising this talent sets the offline reward time to the present before the play page is
        // told to check it.
        gm->mOfflineRewardSeconds_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
        Raise("", RefreshGroups::kPage_Play_CheckTimeReward);
    }
    CheckUpgrade();
    if (Btn_TalentUpgrade) Btn_TalentUpgrade->SetInteractable(true);
    if (Talent_Act) {
        UI_WindowBase::SetShown(Talent_Act, false);
        // The tween left the badge on the cell; it goes back while hidden so the next flight
        // starts from its rest position.
        Talent_Act->transform()->SetLocalPosition(ActItemOriginPos);
    }
    Raise("", RefreshGroups::kShockMainMenu);
    Raise("Open", RefreshGroups::kShieldAllInput);
    Raise("", RefreshGroups::kUpGradeTalent);
    const int next = model->GetTalentUpgradeData().mNextLv_;
    const auto flag = [gm](bool& tag) {
        if (tag) return;
        tag = true;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
        gm->Sync();
    };
    if (next == 2) flag(gm->mTalentTimeCollectTeachTag_);
    if (next == 3) flag(gm->mTalentMenuTipsTag_);
    // Pairs with the Join in UpgrandTalent; if the page goes first, OnDestroy tells the entry
    // instead.
    backKey_.Leave();
}

ENGINE_REGISTER_TYPE(Page_TalentSAComponent);

}  // namespace game
