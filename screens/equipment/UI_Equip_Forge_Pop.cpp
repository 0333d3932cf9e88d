/*
 * Stages one equipment operation from start to finish. InitWithData has to run before Init: it
 * performs the operation on the model and parks the input icons, while Init sets up the buttons
 * and titles and starts PlayShow. FillRows writes the result texts, hides them and queues them in
 * fades_, and PlayShow later works through that queue to reveal them. A failed recast has no goal
 * item, so it skips FillRows and takes the other branch of PlayShow. Two flags guard the exit:
 * shown_ unlocks the back key, and left_ lets CloseWindow act a single time.
 */
#include "screens/equipment/UI_Equip_Forge_Pop.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ExtraSkill.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/equipment/Info_Item_Fail_NewSAComponent.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr int kBurstSound = 28;
constexpr int kRevealSound = 33;
// Seconds from the start of PlayShow: the icons move from 0.5 to 1.0, the burst comes at 1.0, the
// reveal sound at 2.0, and on success the first row starts at 2.5. PlayShow adds the first two
// values for its wait, so the burst stays on the moment of arrival if either is changed.
constexpr float kGatherDelay = 0.5f;
constexpr float kGatherTime = 0.5f;
constexpr float kBeforeReveal = 1.0f;
constexpr float kAfterReveal = 0.5f;
constexpr float kBurstScale = 200;
constexpr float kRowFade = 0.3f;
// A canvas at order 99 is left alone; one at 100 drops to kLowSortingOrder, and the manager's
// window numbering is reset to the same value.
constexpr int kMaxSortingOrder = 99;
constexpr int kLowSortingOrder = 2;

// Show-text rows naming the stat a kind adds.
constexpr int kAtkStatLine = 13;
constexpr int kHpStatLine = 12;
constexpr int kMicrochipStatLine = 14;
constexpr int kWingmanStatLine = 15;

// Picks a show-text row, not the text itself. The four listed kinds have a fixed row whatever
// their addition type; other kinds get the attack row for eAtk and the HP row for the rest.
int StatNameLine(const BaseEquipmentData& piece) {
    switch (piece.mGoodType_) {
        case GoodType::eWeapon:
            return kAtkStatLine;
        case GoodType::eAmor:
            return kHpStatLine;
        case GoodType::eMicrochip:
            return kMicrochipStatLine;
        case GoodType::eWingman:
            return kWingmanStatLine;
        default:
            return piece.GetAdditionType() == BaseEquipmentData::AdditionType::eAtk ? kAtkStatLine : kHpStatLine;
    }
}

std::string SkillText(const ExtraSkill& skill) {
    return Format(skill.mDescription_(), skill.mBaseVal_);
}

// Every row text starts hidden by alpha; the reveal fades them in one by one.
void HideForReveal(engine::Component* part) {
    // Optional widgets may be unset. A part without a CanvasGroup can't be hidden here and is
    // visible from the start; PlayShow skips its fade by the same test.
    if (!part) return;
    if (auto* group = part->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}

}  // namespace

void UI_Equip_Forge_Pop::InitWithData(const std::vector<std::shared_ptr<BaseEquipmentData>>& list, OperationType opType,
                                      bool success) {
    GameRunningData* model = LiveRunningData();
    // A refusal only sets the flag. Init reads it later and does the closing, so the model stays
    // untouched and no icons are made.
    if (list.size() != 3 || !model) {
        engine::Log::Error("UI_Equip_Forge_Pop_Init-Err!");
        refused_ = true;
        return;
    }
    mForgePosList = {ForgePos0, ForgePos1, ForgePos2};
    mOpType_ = opType;
    std::optional<std::vector<std::shared_ptr<BaseItemData>>> refund;
    // Evolution and forge may fill refund; a recast never does. mIsSuccess keeps its default of
    // true except for a recast, which takes the caller's verdict.
    switch (opType) {
        case OperationType::eEvolution:
            mGoalEquipData = model->EvolutionEquipments(list, refund, true);
            break;
        case OperationType::eRecast:
            mIsSuccess = success;
            // A failed recast doesn't call the model at all. The goal stays null with mIsSuccess
            // false, and this pair is how Init tells a failed recast from an operation that gave
            // no result.
            if (success) mGoalEquipData = model->RecastEquipments(list, true, true);
            break;
        default:
            mGoalEquipData = model->ForgeEquipments(list, refund, true);
            break;
    }
    if (refund) mReturnItems = *refund;
    for (int i = 0; i < 3; ++i) {
        // In an evolution entry 0 is only the template and gets no icon. Material 1 goes to place
        // 0 and material 2 to place 2, which leaves the middle place empty; PlayShow skips index 1
        // for that reason.
        if (opType == OperationType::eEvolution && i == 0) continue;
        const int place = opType == OperationType::eEvolution ? (i == 1 ? 0 : 2) : i;
        engine::Transform* parent = mForgePosList[static_cast<std::size_t>(place)].get();
        ItemEquip* icon =
            ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(list[static_cast<std::size_t>(i)]));
        if (!icon) continue;
        icon->SetClickEnable(false);
        if (parent) icon->transform()->SetParent(parent, false);
        icon->transform()->SetLocalPosition({0, 0, 0});
        mForgeItemList.emplace_back(icon);
    }
    // The first input supplies the "before" numbers of a forge in FillRows.
    mLastEquipData = list.front();
}

void UI_Equip_Forge_Pop::Init() {
    // A null goal is accepted only together with mIsSuccess false, which is the failed recast;
    // that one still has a show to play.
    if (refused_ || (!mGoalEquipData && mIsSuccess)) {
        // Nothing was performed: a window without its show would keep its waiting opener for ever.
        left_ = true;
        UI_WindowBase::Close(true);
        return;
    }
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && canvas->sortingOrder() > kMaxSortingOrder) {
        canvas->SetSortingOrder(kLowSortingOrder);
        UI_Manager::ResetWindowsSortingOder(kLowSortingOrder);
    }
    // "Next" passes true and the back key false. Only true leads on to the refund window. This
    // button needs no shown_ check, because PlayShow switches it on at the end.
    if (Btn_Next) Btn_Next->onClick().AddListener([this] { CloseWindow(true); });
    // The back key does nothing until the show has ended.
    RegisterBackKey([this] {
        if (shown_) CloseWindow(false);
    });
    const bool forge = mOpType_ == OperationType::eForge;
    UI_WindowBase::SetShown(Img_Show_Forge.get(), forge);
    UI_WindowBase::SetShown(Title_ForgeSuccess.get(), forge && mIsSuccess);
    // Recast and evolution share this picture. The two recast titles aren't touched here: PlayShow
    // shows the right one at the reveal, so the outcome isn't given away early.
    UI_WindowBase::SetShown(Img_Show_Recast.get(), !forge);
    UI_WindowBase::SetShown(Title_EvolutionSuccess.get(), mOpType_ == OperationType::eEvolution);
    UI_WindowBase::SetShown(Equip_Info_Forge.get(), forge);
    UI_WindowBase::SetShown(Equip_Info_Recast.get(), !forge && mIsSuccess);
    if (mGoalEquipData) {
        mGoalItem = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(mGoalEquipData));
        if (mGoalItem) {
            mGoalItem->SetClickEnable(false);
            // The goal icon hangs under EquipPos, so it appears when PlayShow switches EquipPos
            // on.
            if (EquipPos) mGoalItem->transform()->SetParent(EquipPos.get(), false);
            mGoalItem->transform()->SetLocalPosition({0, 0, 0});
        }
        WidgetSupport::SetText(Text_TMP_Name.get(), mGoalEquipData->mName_());
        if (GameRunningData* model = LiveRunningData(); model && Text_TMP_Name)
            Text_TMP_Name->SetColor(
                equipmentsprites::OpaqueRgb(model->GetQualityColorByType(mGoalEquipData->mQualityType_)));
        FillRows();
    }
    // Must come after FillRows, whose hidden parts and filled queue the routine relies on.
    StartCoroutine(PlayShow());
}

void UI_Equip_Forge_Pop::Burst() {
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(kBurstSound);
    engine::GameObject* burst = WidgetSupport::TakeFromPool("ForgeParticle");
    if (!burst || !EquipPos) return;
    // The burst becomes a sibling of EquipPos, not a child. PlayShow shows EquipPos a second after
    // the burst, and a child would be invisible along with it until then.
    burst->transform()->SetParent(EquipPos->parent(), false);
    burst->transform()->SetLocalPosition(EquipPos->localPosition());
    burst->transform()->SetLocalScale({kBurstScale, kBurstScale, kBurstScale});
}

// A forge fills before/now rows and returns early; a successful recast or an evolution fills the
// single-value rows further down. The order of the push_back calls is the order of the reveal, and
// each part is hidden before the show starts.
void UI_Equip_Forge_Pop::FillRows() {
    GameRunningData* model = LiveRunningData();
    if (!model || !mGoalEquipData) return;
    const BaseEquipmentData& goal = *mGoalEquipData;
    const std::string statName = model->GetShowText(StatNameLine(goal));
    const auto number = [](engine::Text* label, int value) { WidgetSupport::SetText(label, std::to_string(value)); };
    if (mOpType_ == OperationType::eForge) {
        const BaseEquipmentData* last = mLastEquipData.get();
        auto* level = Info_Item_Forge_Level.get();
        auto* base = Info_Item_Forge_Base.get();
        if (level) {
            number(level->Text_TMP_Before.get(), last ? last->mLvUpMaxLvVal_ : 0);
            number(level->Text_TMP_Now.get(), goal.mLvUpMaxLvVal_);
        }
        if (base) {
            WidgetSupport::SetText(base->Text_TMP_Name.get(), statName);
            number(base->Text_TMP_Before.get(), last ? last->GetBaseValue() : 0);
            number(base->Text_TMP_Now.get(), goal.GetBaseValue());
        }
        // Each row: name 0.3 s, before 0.2 s, arrow 0.2 s, now 0.3 s before the next step.
        const auto queueRow = [this](auto* row) {
            // A missing row queues nothing and costs no time, whereas a missing part inside an
            // existing row still queues its wait. A full row takes 0.3 + 0.2 + 0.2 + 0.3 = 1.0
            // second.
            if (!row) return;
            const std::pair<engine::Component*, float> steps[] = {{row->Text_TMP_Name.get(), 0.3f},
                                                                  {row->Text_TMP_Before.get(), 0.2f},
                                                                  {row->Img_Arrow.get(), 0.2f},
                                                                  {row->Text_TMP_Now.get(), 0.3f}};
            for (const auto& [part, wait] : steps) {
                HideForReveal(part);
                fades_.push_back({part, wait});
            }
        };
        queueRow(level);
        queueRow(base);
        auto* added = Info_Item_Forge_New.get();
        // Compares counts only. Going from 2 skills to 3 shows the last one in the goal's list; 2
        // to 2 hides the row.
        const bool more = last && goal.mExtraSkillList_.size() > last->mExtraSkillList_.size();
        if (added) UI_WindowBase::SetShown(added->gameObject(), more);
        if (added && more) {
            WidgetSupport::SetText(added->Text_TMP_Skill.get(), SkillText(goal.mExtraSkillList_.back()));
            HideForReveal(added->Text_TMP_Name.get());
            HideForReveal(added->Text_TMP_Skill.get());
            fades_.push_back({added->Text_TMP_Name.get(), kRowFade});
            fades_.push_back({added->Text_TMP_Skill.get(), kRowFade});
        }
        return;
    }
    // Despite "Fail" in their names, these rows show the goal of a successful recast or an
    // evolution. A failed recast has no goal and never reaches this point.
    auto* level = Info_Item_Fail_Level.get();
    auto* base = Info_Item_Fail_Base.get();
    if (level) {
        number(level->Text_Fail_Before.get(), goal.mLvUpMaxLvVal_);
        HideForReveal(level->Text_Fail_Name.get());
        HideForReveal(level->Text_Fail_Before.get());
        fades_.push_back({level->Text_Fail_Name.get(), 0.3f});
        fades_.push_back({level->Text_Fail_Before.get(), 0.2f});
    }
    if (base) {
        WidgetSupport::SetText(base->Text_Fail_Name.get(), statName);
        number(base->Text_Fail_Before.get(), goal.GetBaseValue());
        HideForReveal(base->Text_Fail_Name.get());
        HideForReveal(base->Text_Fail_Before.get());
        fades_.push_back({base->Text_Fail_Name.get(), 0.2f});
        fades_.push_back({base->Text_Fail_Before.get(), 0.3f});
    }
    auto* first = Info_Item_Fail_New.get();
    if (!first) return;
    // With no extra skills the template row is hidden and the loop does nothing. With three, the
    // template takes the first and two copies take the others, which queues six steps of 0.3 s, or
    // 1.8 s.
    UI_WindowBase::SetShown(first->gameObject(), !goal.mExtraSkillList_.empty());
    for (std::size_t i = 0; i < goal.mExtraSkillList_.size(); ++i) {
        Info_Item_Fail_NewSAComponent* row = first;
        if (i > 0) {
            // Further skills take copies of the first row, under the same parent.
            engine::GameObject* copy = engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
            row = copy ? copy->GetComponent<Info_Item_Fail_NewSAComponent>() : nullptr;
            // A copy that can't be made drops that one skill; the later ones still get their rows.
            if (!row) continue;
            mDecribtion_.emplace_back(row);
        }
        WidgetSupport::SetText(row->Text_Fail_Skill.get(), SkillText(goal.mExtraSkillList_[i]));
        HideForReveal(row->Text_Fail_Name.get());
        HideForReveal(row->Text_Fail_Skill.get());
        fades_.push_back({row->Text_Fail_Name.get(), kRowFade});
        fades_.push_back({row->Text_Fail_Skill.get(), kRowFade});
    }
}

engine::Routine UI_Equip_Forge_Pop::PlayShow() {
    // The places are moved to this local position directly, so they and EquipPos must share one
    // parent space.
    const engine::Vector3 centre = EquipPos ? EquipPos->localPosition() : engine::Vector3{};
    std::vector<engine::Vector3> homes;
    // Taken before the tweens change the positions, for the flight back after a failure. A missing
    // place adds a zero entry, so homes keeps the same indexes as mForgePosList.
    for (const auto& pos : mForgePosList) homes.push_back(pos ? pos->localPosition() : engine::Vector3{});
    for (std::size_t i = 0; i < mForgePosList.size(); ++i) {
        if (mOpType_ == OperationType::eEvolution && i == 1) continue;
        if (mForgePosList[i])
            engine::TransformTweens::LocalMove(mForgePosList[i].get(), centre, kGatherTime)
                .SetEase(engine::Ease::OutSine)
                .SetDelay(kGatherDelay)
                .SetLink(gameObject());
    }
    co_await engine::WaitForSeconds(kGatherDelay + kGatherTime);
    Burst();
    co_await engine::WaitForSeconds(kBeforeReveal);
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(kRevealSound);
    if (mIsSuccess) {
        UI_WindowBase::SetShown(EquipPos.get(), true);
        UI_WindowBase::SetShown(Text_TMP_Name.get(), true);
        UI_WindowBase::SetShown(Title_RecastSuccess.get(), mOpType_ == OperationType::eRecast);
        // The inputs go back to the pool at the reveal on success, so CloseWindow then finds the
        // list empty. After a failure they stay on screen and "Next" returns them.
        for (auto& icon : mForgeItemList)
            if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
        mForgeItemList.clear();
        co_await engine::WaitForSeconds(kAfterReveal);
        // A missing part still takes its time, so the rhythm of the others stays.
        for (const RowFade& step : fades_) {
            // The fade takes 0.3 s but a step may wait only 0.2 s, so the next part can start to
            // appear 0.1 s before this one is fully visible.
            if (auto* part = step.part.get()) {
                if (auto* group = part->GetComponent<engine::CanvasGroup>())
                    engine::UiTweens::Fade(group, 1.0f, kRowFade).SetLink(gameObject());
            }
            co_await engine::WaitForSeconds(step.wait);
        }
    } else {
        // The inputs burst and fly back: the recast failed and kept them.
        UI_WindowBase::SetShown(Title_RecastFail.get(), true);
        for (std::size_t i = 0; i < mForgePosList.size(); ++i)
            if (mForgePosList[i])
                engine::TransformTweens::LocalMove(mForgePosList[i].get(), homes[i], 0.4f)
                    .SetEase(engine::Ease::OutBack)
                    .SetLink(gameObject());
        // Shorter than the 0.4 s flight, so "Next" appears while the icons are still on their way
        // back.
        co_await engine::WaitForSeconds(0.1);
    }
    // Both branches end here. Until this point the back key is ignored.
    shown_ = true;
    UI_WindowBase::SetShown(Btn_Next.get(), true);
}

void UI_Equip_Forge_Pop::CloseWindow(bool next) {
    // "Next" and the back key can both arrive; the second call must not return the goal icon to
    // the pool or remove the window again.
    if (left_) return;
    left_ = true;
    GameManager* gm = LiveGameManager();
    if (gm) RefuseClicksUntilDestroyed();
    if (mGoalItem) WidgetSupport::ReturnToPool(mGoalItem->gameObject());
    mGoalItem = nullptr;
    if (next) {
        for (auto& icon : mForgeItemList)
            if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
        mForgeItemList.clear();
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
    // Leaving by the back key only skips the display and the tracking below, as the refund is
    // already in the model.
    if (!next || mReturnItems.empty()) return;
    if (auto* got = ui->CreateAndAddWindowByName<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
                                                             UI_Manager::UIAddType::eSuperposition))
        got->InitWithData(BaseItemView::Of(mReturnItems), true, false, "");  // already stored by the model
    // Only a forge reports its refunded gold; an evolution's refund is shown but not tracked.
    if (mOpType_ != OperationType::eForge || !gm) return;
    for (const auto& item : mReturnItems) {
        // Entries that aren't ItemData, or aren't gold, are passed over. Each gold entry sends its
        // own event.
        auto gold = std::dynamic_pointer_cast<ItemData>(item);
        if (!gold || gold->mItemType_() != ItemType::eGold) continue;
        NimboSdk::Instance().TrackEvent("fuse_coins", "value," + std::to_string(gold->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "local_equip_forge", gold->mCount_(), false);
    }
}

ENGINE_REGISTER_TYPE(UI_Equip_Forge_Pop);

}  // namespace game
