#include "screens/equipment/UI_Equip_Forge_Pop.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr int kBurstSound = 28;
constexpr int kRevealSound = 33;
constexpr float kGatherDelay = 0.5f;
constexpr float kGatherTime = 0.5f;
constexpr float kBeforeReveal = 1.0f;
constexpr float kAfterReveal = 0.5f;
constexpr float kBurstScale = 200;

GameManager* Gm() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

}  // namespace

void UI_Equip_Forge_Pop::InitWithData(const std::vector<std::shared_ptr<BaseEquipmentData>>& list, OperationType opType,
                                      bool success) {
    GameManager* gm = Gm();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (list.size() != 3 || !model) {
        engine::Log::Error("UI_Equip_Forge_Pop_Init-Err!");
        refused_ = true;
        return;
    }
    mForgePosList = {ForgePos0, ForgePos1, ForgePos2};
    mOpType_ = opType;
    std::optional<std::vector<std::shared_ptr<BaseItemData>>> refund;
    switch (opType) {
        case OperationType::eEvolution:
            mGoalEquipData = model->EvolutionEquipments(list, refund, true);
            break;
        case OperationType::eRecast:
            mIsSuccess = success;
            if (success) mGoalEquipData = model->RecastEquipments(list, true, true);
            break;
        default:
            mGoalEquipData = model->ForgeEquipments(list, refund, true);
            break;
    }
    if (refund) mReturnItems = *refund;
    for (int i = 0; i < 3; ++i) {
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
    mLastEquipData = list.front();
}

void UI_Equip_Forge_Pop::Init() {
    if (refused_ || (!mGoalEquipData && mIsSuccess)) {
        // Nothing was performed: a window without its show would keep its waiting opener for ever.
        left_ = true;
        UI_WindowBase::Close(true);
        return;
    }
    if (Btn_Next) Btn_Next->onClick().AddListener([this] { CloseWindow(true); });
    // The back key does nothing until the show has ended.
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(gameObject(), [this] {
            if (shown_) CloseWindow(false);
        });
    const bool forge = mOpType_ == OperationType::eForge;
    WidgetSupport::SetActive(Img_Show_Forge.get(), forge);
    WidgetSupport::SetActive(Title_ForgeSuccess.get(), forge && mIsSuccess);
    WidgetSupport::SetActive(Img_Show_Recast.get(), !forge);
    WidgetSupport::SetActive(Title_EvolutionSuccess.get(), mOpType_ == OperationType::eEvolution);
    WidgetSupport::SetActive(Equip_Info_Forge.get(), forge);
    WidgetSupport::SetActive(Equip_Info_Recast.get(), !forge && mIsSuccess);
    if (mGoalEquipData) {
        mGoalItem = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(mGoalEquipData));
        if (mGoalItem) {
            mGoalItem->SetClickEnable(false);
            if (EquipPos) mGoalItem->transform()->SetParent(EquipPos.get(), false);
            mGoalItem->transform()->SetLocalPosition({0, 0, 0});
        }
        WidgetSupport::SetText(Text_TMP_Name.get(), mGoalEquipData->mName_());
    }
    StartCoroutine(PlayShow());
}

void UI_Equip_Forge_Pop::Burst() {
    if (GameManager* gm = Gm()) gm->PlaySound(kBurstSound);
    engine::GameObject* burst = WidgetSupport::TakeFromPool("ForgeParticle");
    if (!burst || !EquipPos) return;
    burst->transform()->SetParent(EquipPos->parent(), false);
    burst->transform()->SetLocalPosition(EquipPos->localPosition());
    burst->transform()->SetLocalScale({kBurstScale, kBurstScale, kBurstScale});
}

engine::Routine UI_Equip_Forge_Pop::PlayShow() {
    const engine::Vector3 centre = EquipPos ? EquipPos->localPosition() : engine::Vector3{};
    std::vector<engine::Vector3> homes;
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
    if (GameManager* gm = Gm()) gm->PlaySound(kRevealSound);
    if (mIsSuccess) {
        WidgetSupport::SetActive(EquipPos.get(), true);
        WidgetSupport::SetActive(Text_TMP_Name.get(), true);
        WidgetSupport::SetActive(Title_RecastSuccess.get(), mOpType_ == OperationType::eRecast);
        for (auto& icon : mForgeItemList)
            if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
        mForgeItemList.clear();
        co_await engine::WaitForSeconds(kAfterReveal);
    } else {
        // The inputs burst and fly back: the recast failed and kept them.
        WidgetSupport::SetActive(Title_RecastFail.get(), true);
        for (std::size_t i = 0; i < mForgePosList.size(); ++i)
            if (mForgePosList[i])
                engine::TransformTweens::LocalMove(mForgePosList[i].get(), homes[i], 0.4f)
                    .SetEase(engine::Ease::OutBack)
                    .SetLink(gameObject());
        co_await engine::WaitForSeconds(0.1);
    }
    shown_ = true;
    WidgetSupport::SetActive(Btn_Next.get(), true);
}

void UI_Equip_Forge_Pop::CloseWindow(bool next) {
    if (left_) return;
    left_ = true;
    GameManager* gm = Gm();
    if (gm) gm->IsClickResponse = false;
    if (mGoalItem) WidgetSupport::ReturnToPool(mGoalItem->gameObject());
    mGoalItem = nullptr;
    if (next) {
        for (auto& icon : mForgeItemList)
            if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
        mForgeItemList.clear();
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    ui->RemoveWindowByName("PopUp", kName, true);
    if (!next || mReturnItems.empty()) return;
    if (auto* got =
            ui->CreateAndAddWindowByName<UI_GotItem>("UI_GotItem", "PopUp", UI_Manager::UIAddType::eSuperposition))
        got->InitWithData(BaseItemView::Of(mReturnItems), true, false, "");  // already stored by the model
    if (mOpType_ != OperationType::eForge || !gm) return;
    for (const auto& item : mReturnItems) {
        auto gold = std::dynamic_pointer_cast<ItemData>(item);
        if (!gold || gold->mItemType_() != ItemType::eGold) continue;
        NimboSdk::Instance().TrackEvent("fuse_coins", "value," + std::to_string(gold->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eGold), "local_equip_forge", gold->mCount_(), false);
    }
}

void UI_Equip_Forge_Pop::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_Equip_Forge_Pop_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Equip_Forge_Pop);

}  // namespace game
