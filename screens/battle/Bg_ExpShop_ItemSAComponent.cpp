/*
 * Runs one item of the battle's experience shop, from filling in its display to charging and
 * granting the goods. InitInfo binds the data and listeners; Buy either goes straight to Purchase
 * or opens a popup whose callback leads there. Purchase takes the price, changes the model first
 * and starts the icon or coin flights afterwards, so the animations carry no goods. The purchased_
 * flag closes the item after one sale, and refresh events keep the price colour in step with the
 * balance.
 */
#include "screens/battle/Bg_ExpShop_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/links/IPlayer.h"
#include "model/links/ItemDataView.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/ExpShopShared.h"
#include "screens/battle/Panel_Item_DescSAComponent.h"
#include "screens/battle/UI_CollectItem.h"
#include "screens/battle/UI_ExpLack_Popup.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

namespace {

constexpr int kBuySound = 43;
constexpr int kGoldSound = 21;
// Handed to the items-obtained dialog as the source of goods bought on the expedition map.
constexpr const char* kExpeditionReason = "gem_InGameExpShop";

// Fires a refresh group for whoever has registered; without a UI manager nothing happens.
void Refresh(const char* group) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", group);
}

// The expedition shop stands on the map: goods go through the items-obtained dialog into storage at once, and
// the expedition's save takes the spent crystals.
void GrantOnExpeditionMap(GameManager& gm, const std::shared_ptr<BaseItemData>& data) {
    // Skills are added by their data index and skip the dialog that other goods go through.
    if (expshop::IsSkill(*data)) {
        gm.AddSkillToPlayerWithOutGameScene(data->mDataIndex_);
    } else if (UI_Manager* ui = UI_Manager::GetInstance()) {
        if (auto* got = ui->CreateAndAddWindowByName<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
                                                                 UI_Manager::UIAddType::eSuperposition))
            got->InitWithData(BaseItemView::Of(data), true, kExpeditionReason);
        // The cast gives null for goods that are not ItemData, such as equipment, so the event is
        // sent for gold alone.
        auto item = std::dynamic_pointer_cast<ItemData>(data);
        if (item && item->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("yzh_shop_coins", "value," + std::to_string(item->mCount_()));
    }
    // Reached from both branches, after Purchase has already lowered the balance that is to be
    // saved.
    gm.SaveExpeditionBattleData(gm.mArchiveData_.get(), true, true);
}

}  // namespace

void Bg_ExpShop_ItemSAComponent::InitInfo(const std::shared_ptr<BaseItemData>& data, Panel_Item_DescSAComponent* parent,
                                          bool isPausePlayer) {
    mData_ = data;
    mParent_ = parent;
    mIsPausePlayer_ = isPausePlayer;
    // With no data the item stays unfilled and unconnected; the later methods check mData_ as
    // well.
    if (!data) return;
    engine::Transform* root = transform();
    expshop::SetText(root, "Text_ItemName", data->mName_());
    expshop::SetText(root, "SrcType/Text_ExpNum", std::to_string(data->mConsumeExpCount_));
    UI_WindowBase::SetShown(root, "SrcType/Text_Purchased", false);
    UI_WindowBase::SetShown(root, "Icon_Recommend", false);
    const bool skill = expshop::IsSkill(*data);
    const bool equipment = data->mBaseItemType_ == BaseItemType::eEquipment;
    // Skills and plain items each use their own image. Equipment hides both, because a pooled
    // ItemEquip widget is placed under "Item" instead.
    UI_WindowBase::SetShown(root, "IconSkill", skill);
    UI_WindowBase::SetShown(root, "IconItem", !skill && !equipment);
    if (!equipment)
        expshop::LoadIcon(ScreenControls::Find<engine::Image>(root, skill ? "IconSkill" : "IconItem"), *data);
    if (equipment) {
        if (auto eq = std::dynamic_pointer_cast<BaseEquipmentData>(data))
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(eq))) {
                icon->transform()->SetParent(root->Find("Item"), false);
                // The widget's own click handling is turned off, leaving details to Btn_Info.
                icon->SetClickEnable(false);
            }
    } else if (!skill) {
        // A count is written for plain items; skills and equipment leave the label as it is.
        expshop::SetText(root, "Text_Num", std::to_string(data->mCount_()));
    }
    if (auto* buy = ScreenControls::Find<engine::Button>(root, "SrcType"))
        buy->onClick().AddListener([this] { Buy(); });
    if (auto* info = ScreenControls::Find<engine::Button>(root, "Btn_Info"))
        info->onClick().AddListener([this] {
            if (mParent_) mParent_->InitInfo(mData_);
        });
    // Registered under this game object, the same key OnDestroy uses to remove it.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshPrice(); }, RefreshGroups::kRefreshExpNumShow);
    // Sets the first colour by hand, since the event comes only with a later refresh.
    RefreshPrice();
}

void Bg_ExpShop_ItemSAComponent::ShowRecommend() {
    UI_WindowBase::SetShown(transform(), "Icon_Recommend", true);
}

// Red means the balance is below the price; an exact match is white, in line with the check in
// Buy. Sold items are skipped because their price is hidden.
void Bg_ExpShop_ItemSAComponent::RefreshPrice() {
    GameRunningData* model = LiveRunningData();
    auto* price = ScreenControls::Find<engine::Text>(transform(), "SrcType/Text_ExpNum");
    if (!model || !mData_ || !price || purchased_) return;
    price->SetColor(model->mExpInBattle_() < mData_->mConsumeExpCount_ ? engine::Color::red() : engine::Color::white());
}

// Compares balance and price before anything is charged. With 30 crystals and a price of 50, the
// popup is told that 20 are lacking, and its callback tries the purchase again.
void Bg_ExpShop_ItemSAComponent::Buy() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (purchased_ || !model || !gm || !mData_) return;
    const int crystals = model->mExpInBattle_();
    if (crystals >= mData_->mConsumeExpCount_) {
        Purchase();
        return;
    }
    engine::GameObject* window = gm->CreatePopUp(WindowNames::kUI_ExpLack_Popup);
    auto* popup = window ? window->GetComponent<UI_ExpLack_Popup>() : nullptr;
    if (!popup) return;
    // The popup can outlive this item, so the callback holds a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<Bg_ExpShop_ItemSAComponent> self = this;
    popup->InitWithData(mData_->mConsumeExpCount_ - crystals, [self] {
        if (self) self->Purchase();
    });
}

// Charges and grants in one go. The checks from Buy are repeated because the popup's callback
// comes here directly, at a time when the balance or the item's state may have changed.
void Bg_ExpShop_ItemSAComponent::Purchase() {
    GameRunningData* model = LiveRunningData();
    GameManager* gm = LiveGameManager();
    if (purchased_ || !model || !gm || !mData_) return;
    const int price = mData_->mConsumeExpCount_;
    // Keeps the balance from going negative if the popup's callback runs while crystals are still
    // short.
    if (model->mExpInBattle_() < price) return;
    // Set before charging, so a repeated call cannot take the price twice.
    purchased_ = true;
    model->SetmExpInBattle_(model->mExpInBattle_() - price);
    if (auto* buy = ScreenControls::Find<engine::Button>(transform(), "SrcType")) buy->SetInteractable(false);
    UI_WindowBase::SetShown(transform(), "SrcType/Text_Purchased", true);
    UI_WindowBase::SetShown(transform(), "SrcType/Text_ExpNum", false);

    // Granted here, before any flight: a flight cut short by a scene change loses nothing.
    if (gm->IsExpeditionLevel()) {
        GrantOnExpeditionMap(*gm, mData_);
    } else if (expshop::IsSkill(*mData_)) {
        if (auto skill = std::dynamic_pointer_cast<StageSkill>(mData_))
            model->AddStageSkillToPlayer(skill, false, false);
        if (mIsPausePlayer_)
            if (IPlayer* player = gm->mPlayer_.get()) player->SetEmitterPause(true);
        // The skill already belongs to the player at this point; a missing node costs just the
        // flying icon.
        if (engine::GameObject* node = gm->GetRegisterGameObject("UIShowNodeTest")) {
            engine::GameObject* icon = engine::GameObject::Create("SkillFly");
            icon->transform()->SetParent(node->transform(), false);
            expshop::LoadIcon(icon->AddComponent<engine::Image>(), *mData_);
            FlyToCorner(icon, 1.4f);
        }
    } else if (mData_->mBaseItemType_ == BaseItemType::eEquipment) {
        gm->AddDropItemInBattleScene(mData_, false);
        if (auto eq = std::dynamic_pointer_cast<BaseEquipmentData>(mData_))
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(eq)))
                FlyToCorner(icon->gameObject(), 1.2f);
    } else if (auto it = std::dynamic_pointer_cast<ItemData>(mData_)) {
        // The full amount is credited here, and the coins that follow are display only. Adding
        // gold when they land would count it twice.
        if (it->mItemType_() == ItemType::eGold) {
            mGoldCount_ = it->mCount_();
            model->SetPlayerGoldInBattleScene(model->GetPlayerGoldInBattleScene() + mGoldCount_);
            StartCoroutine(StartFlyCoin(this, mGoldCount_));
        } else {
            // The battle receives a newly created item with the same type, index and count, while
            // the flying icon shows the shop's own data.
            gm->AddDropItemInBattleScene(
                model->CreateBaseItem(it->mDataTypeIndex_, it->mDataIndex_, it->mCount_(), 0, 0), false);
            if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(it)))
                FlyToCorner(icon->gameObject(), 1.2f);
        }
    }
    // The callback captures nothing, so it does not depend on this item still existing a second
    // later.
    engine::Tweens::DelayedCall(1.0f, [] {
        if (SoundManager* sound = SoundManager::GetInstance())
            sound->PlaySoundFromResources("Sounds/CN_Npc/npc03_4", false);
    });
    gm->PlaySound(kBuySound);
    // The first refresh is for the experience count; the second makes registered shop items
    // recolour their prices against the lowered balance.
    Refresh(RefreshGroups::kUpdateBattleUI_ExpCount);
    Refresh(RefreshGroups::kRefreshExpNumShow);
    // One purchase counts as 1, whatever its price or item count.
    model->UpdateWeekTaskProgress(DailyTaskType::eBuyGoodsByExpStone, 1);
    model->UpdateDailyTaskByType(DailyTaskType::eBuyGoodsByExpStone, 1);
}

// Puts the icon over this item at the given scale and hands it to FlyIcon. Without the show node,
// the icon keeps the parent it has.
void Bg_ExpShop_ItemSAComponent::FlyToCorner(engine::GameObject* icon, float scale) {
    GameManager* gm = LiveGameManager();
    engine::GameObject* node = gm ? gm->GetRegisterGameObject("UIShowNodeTest") : nullptr;
    if (!icon) return;
    if (node) icon->transform()->SetParent(node->transform(), false);
    // Set after the change of parent, which was made without keeping the world position.
    icon->transform()->SetPosition(transform()->position());
    icon->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    engine::Routines::Start(FlyIcon(engine::Ref<engine::GameObject>(icon), 0.4f));
}

// Waits 0.4 seconds, moves for 0.8 and then destroys the icon, about 1.2 seconds in total. It uses
// no member of the component and tests the icon again after each wait, since a scene change may
// have removed it.
engine::Routine Bg_ExpShop_ItemSAComponent::FlyIcon(engine::Ref<engine::GameObject> icon, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    // Looked up after the wait, so the corner comes from the manager that is live now.
    GameManager* gm = LiveGameManager();
    if (icon && gm) {
        const engine::Vector3 corner(gm->mMinLeftScreenX_, gm->mMaxScreenY_, 0);
        engine::TransformTweens::Move(icon->transform(), corner, 0.8f).SetEase(engine::Ease::InOutSine).SetUpdate(true);
    }
    // Matches the length of the move; a shorter wait would remove the icon in mid-flight.
    co_await engine::WaitForSecondsRealtime(0.8);
    if (icon) engine::Object::Destroy(icon.get());
}

// Shows the gold as a burst of coins that scatter around the item and then fly to the counter.
// Split decides how many icons stand for the amount, so their number need not equal the gold.
engine::Routine Bg_ExpShop_ItemSAComponent::StartFlyCoin(Bg_ExpShop_ItemSAComponent* self, int gold) {
    co_await engine::NextFrame();
    const UI_CollectItem::Burst burst = UI_CollectItem::Split(ItemType::eGold, gold);
    self->mFlyingCoins_ = burst.icons;
    GameManager* gm = LiveGameManager();
    engine::GameObject* proto = gm ? gm->GetProtoTypeObject("FlyCoin") : nullptr;
    engine::GameObject* node = gm ? gm->GetRegisterGameObject("UIShowNodeTest") : nullptr;
    engine::GameObject* counter = gm ? gm->GetRegisterGameObject("BattleCoin") : nullptr;
    for (int i = 0; i < burst.icons; ++i) {
        const float d = engine::Random::Range(0.3f, 0.7f);
        const float x = static_cast<float>(engine::Random::Range(-70, 70));
        const float y = static_cast<float>(engine::Random::Range(-70, 70));
        // The random values are drawn before this check, so the number of draws is the same
        // whether or not coins can be shown.
        if (!proto || !node) continue;
        engine::GameObject* coin = engine::Object::Instantiate(proto, node->transform());
        engine::Transform* t = coin->transform();
        // Coins start at the item with zero scale and grow to full size while they drift up to
        // about 70 units along each axis.
        t->SetPosition(self->transform()->position());
        t->SetRotation(self->transform()->rotation());
        t->SetLocalScale(engine::Vector3::zero());
        engine::TransformTweens::Scale(t, 1.0f, d).SetEase(engine::Ease::OutSine).SetUpdate(true);
        engine::TransformTweens::LocalMove(t, t->localPosition() + engine::Vector3(x, y, 0), d)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true);
        // The target is fixed when the coin is created. Without a counter it is the coin's current
        // position, so the coin drifts out and returns.
        const engine::Vector3 to = counter ? counter->transform()->position() : t->position();
        engine::Ref<engine::GameObject> ref = coin;
        // The delay d equals the scatter time, so the flight begins as the scatter ends; a coin
        // lives between 1.1 and 1.5 seconds.
        engine::Tweens::DelayedCall(d, [ref, to] {
            if (ref)
                engine::TransformTweens::Move(ref->transform(), to, 0.8f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetUpdate(true)
                    .OnComplete([ref] {
                        // Each arrival removes its coin, plays the sound and refreshes the gold
                        // display, whose value was already raised in Purchase.
                        if (ref) engine::Object::Destroy(ref.get());
                        if (GameManager* g = LiveGameManager()) g->PlaySound(kGoldSound);
                        Refresh(RefreshGroups::kUpdateBattleUI_GoldAndExp);
                    });
        });
    }
}

void Bg_ExpShop_ItemSAComponent::OnDestroy() {
    // Asks whether the manager exists first, because during shutdown it may be gone before this
    // item.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(Bg_ExpShop_ItemSAComponent);

}  // namespace game
