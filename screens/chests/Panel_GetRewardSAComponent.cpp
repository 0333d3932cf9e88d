/*
 * Grants the rewards of a spin and shows them as icons that pop in one after another, with buttons
 * to close or spin again. Rewards enter through Grant, which splits them into item and equipment
 * lists and stores them before anything is drawn; DealData then turns the lists into icons at
 * scale zero, and the ShowEffect coroutine scales them up. Closing stops that coroutine, shrinks
 * the popup, then starts the fly effects and returns the icons to the pool. open_ marks the span
 * in which a close or spin-again press is accepted.
 */
#include "screens/chests/Panel_GetRewardSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Coroutine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiTweens.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/LootEpicPrize.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

namespace {

constexpr const char* kReason = "gem_LootEpic";
// Serves as both the pause between icons and the length of an icon's pop, so one icon ends as the
// next begins: the fifth starts 4 * 0.3 = 1.2 seconds after the first.
constexpr float kRevealStep = 0.3f;
constexpr float kGlowScale = 0.8f;
constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.3f;
constexpr float kPop = 0.25f;
constexpr int kSoundReveal = 29;

// Grant queues these types in flights_ for the collect animation that follows the close; other
// types are stored without one.
bool Flies(ItemType type) {
    return type == ItemType::eGold || type == ItemType::eDiamond || type == ItemType::ePower || type == ItemType::eExp;
}

void ScaleTo(engine::Transform* t, float scale) {
    if (t) t->SetLocalScale({scale, scale, scale});
}

}  // namespace

void Panel_GetRewardSAComponent::Start() {
    Panel_GetRewardSAComponent_Generated::Start();
    // A repeated Start would otherwise add a second listener to the same button.
    if (wired_) return;
    wired_ = true;
    if (auto* bg = GetComponent<engine::Button>()) bg->onClick().AddListener([this] { CloseRewardsUI(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseRewardsUI(); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { CloseRewardsUI(); });
    if (Btn_Turn_1) Btn_Turn_1->onClick().AddListener([this] { Again(AgainButton::eOnce); });
    if (Btn_Turn_1_Gem) Btn_Turn_1_Gem->onClick().AddListener([this] { Again(AgainButton::eOnceGem); });
    if (Btn_Turn_5) Btn_Turn_5->onClick().AddListener([this] { Again(AgainButton::eFive); });
    if (Btn_Turn_5_Gem) Btn_Turn_5_Gem->onClick().AddListener([this] { Again(AgainButton::eFiveGem); });
}

// Drops the lists of an earlier showing first. Without a manager or model it returns with those
// lists empty and nothing stored, so a following DealData lays out no icons.
void Panel_GetRewardSAComponent::Grant(const std::vector<std::shared_ptr<BaseItemData>>& rewards) {
    Clear();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // A null reward fails both casts and the last test, so it is dropped silently.
    const auto sort = [this, model](const std::shared_ptr<BaseItemData>& reward) {
        if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(reward)) {
            mEquipDataList.push_back(std::move(piece));
        } else if (auto item = std::dynamic_pointer_cast<ItemData>(reward)) {
            mItemDataList.push_back(std::move(item));
        } else if (reward) {
            // Planes, skills and timed chests are not shown here, but they are won all the same.
            model->AddBaseItemToStorage(reward, false, kReason);
        }
    };
    // A random item is replaced by what it draws and is not stored itself. The drawn rewards go
    // straight to sort, so a random item among them would not be drawn again.
    for (const auto& reward : rewards) {
        auto* item = dynamic_cast<ItemData*>(reward.get());
        if (item && item->IsRandomItem()) {
            for (const auto& drawn : item->GetRandomList()) sort(drawn);
        } else {
            sort(reward);
        }
    }
    for (const auto& item : mItemDataList) {
        const ItemType type = item->mItemType_();
        // The count is rewritten before storing, so the storage call, flights_ and the icon work
        // from one number. The object is shared, so other holders of the pointer see the change
        // too.
        if (type == ItemType::eExp) item->SetmCount_(lootepic::ShownCount(*item));
        if (type == ItemType::ePower) {
            model->AddBaseItemToStorage(item, false, "");
        } else {
            model->AddBaseItemToStorage(item, false, kReason);
            gm->GoodsChangeByTypeDoDot(static_cast<int>(type), "loopEpic", item->mCount_(), false);
            if (type == ItemType::eGold)
                NimboSdk::Instance().TrackEvent("EpicTreasure_get_coins", "value," + std::to_string(item->mCount_()));
            if (type == ItemType::eLottoTicket)
                if (UI_Manager* ui = UI_Manager::GetInstance())
                    ui->InvokeRefreshEvent("", RefreshGroups::kLootEpic_RefreshTickets);
        }
        // Plain copies, so the flights do not depend on mItemDataList, which Clear empties.
        if (Flies(type)) flights_.emplace_back(type, item->mCount_());
    }
    for (const auto& piece : mEquipDataList) model->AddEquipmentToStorage(piece, false);
    // One sync and one upload after the last reward cover the whole grant.
    gm->Sync();
    gm->UpLoadUserData(false);
}

void Panel_GetRewardSAComponent::DealData() {
    // The layout follows the number of rewards, not of icons made. Four rewards use the single
    // row; ten use the other list, with rows of 4, 4 and 2.
    const std::size_t total = mItemDataList.size() + mEquipDataList.size();
    constexpr std::size_t kRow = kRowIcons;
    const bool oneRow = total <= kRow;
    UI_WindowBase::SetShown(GetReward_List_0, oneRow);
    UI_WindowBase::SetShown(GetReward_List_1, !oneRow);
    if (GetReward_List_12) UI_WindowBase::SetShown(GetReward_List_12, total > kRow);
    if (GetReward_List_13) UI_WindowBase::SetShown(GetReward_List_13, total > 2 * kRow);
    std::size_t placed = 0;
    const auto rowFor = [&]() -> engine::Transform* {
        if (oneRow) return GetReward_List_01.get();
        // placed counts the icons already parented, so an icon that could not be made leaves no
        // gap. Indexes 0 to 3 go to the first row, 4 to 7 to the second and 8 onwards to the
        // third, which also takes whatever exceeds twelve.
        const std::size_t row = placed / kRow;
        return row == 0 ? GetReward_List_11.get() : row == 1 ? GetReward_List_12.get() : GetReward_List_13.get();
    };
    const auto place = [&](engine::Component* icon) {
        if (!icon) return;
        icon->transform()->SetParent(rowFor(), false);
        // Zero is the starting point for the pop in ShowEffect.
        ScaleTo(icon->transform(), 0);
        ++placed;
    };
    for (const auto& item : mItemDataList) {
        auto* icon = dynamic_cast<ItemNormal*>(GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item)));
        if (!icon) continue;
        icon->SetClickEnable(false);
        place(icon);
        mItemList.emplace_back(icon);
    }
    for (const auto& piece : mEquipDataList) {
        auto* icon = dynamic_cast<ItemEquip*>(GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(piece)));
        if (!icon) continue;
        icon->JustShowEquipment();
        place(icon);
        mEquipList.emplace_back(icon);
    }
}

// Neither opens the panel nor starts the reveal, so the icons stay at scale zero until PlayEffect
// runs.
void Panel_GetRewardSAComponent::RefreshRewards(const std::vector<std::shared_ptr<BaseItemData>>& rewards) {
    Grant(rewards);
    DealData();
}

void Panel_GetRewardSAComponent::GetRewards(const std::vector<std::shared_ptr<BaseItemData>>& rewards, bool fiveDraw) {
    Grant(rewards);
    ShowGranted(fiveDraw);
}

// Expects Grant to have run already: the spin-again button is chosen from the ticket count after
// the grant, so tickets just won count towards the next spin.
void Panel_GetRewardSAComponent::ShowGranted(bool fiveDraw) {
    CheckAgainBtn(fiveDraw);
    DealData();
    open_ = true;
    UI_WindowBase::SetShown(gameObject(), true);
    // Input stays off until the popup has finished growing; with no Popup it is turned back on at
    // once below.
    SetRewardsUIEnable(false);
    PlayEffect();
    engine::Ref<Panel_GetRewardSAComponent> self(this);
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        // Closing fades the group out, so an opening has to bring alpha back up from zero.
        group->SetAlpha(0);
        engine::UiTweens::Fade(group, 1, kFadeIn).SetLink(gameObject());
    }
    if (Popup) {
        ScaleTo(Popup.get(), 0);
        engine::TransformTweens::Scale(Popup.get(), 1.0f, kPop)
            .SetEase(engine::Ease::OutBack)
            .SetLink(gameObject())
            .OnComplete([self] {
                if (self) self->SetRewardsUIEnable(true);
            });
    } else {
        SetRewardsUIEnable(true);
    }
}

// The two conditions leave one button of the four to show. With 3 tickets a single draw offers
// Btn_Turn_1, while a five draw offers Btn_Turn_5_Gem because 3 is below 5.
void Panel_GetRewardSAComponent::CheckAgainBtn(bool fiveDraw) {
    const int tickets = chests::StorageCount(ItemType::eLottoTicket);
    UI_WindowBase::SetShown(Btn_Turn_1, !fiveDraw && tickets >= 1);
    UI_WindowBase::SetShown(Btn_Turn_1_Gem, !fiveDraw && tickets < 1);
    UI_WindowBase::SetShown(Btn_Turn_5, fiveDraw && tickets >= 5);
    UI_WindowBase::SetShown(Btn_Turn_5_Gem, fiveDraw && tickets < 5);
}

void Panel_GetRewardSAComponent::SetRewardsUIEnable(bool on) {
    if (auto* bg = GetComponent<engine::Button>()) bg->SetInteractable(on);
    for (const auto* b : {&Btn_Close, &Btn_Confirm, &Btn_Turn_1, &Btn_Turn_5})
        if (*b) (*b)->SetInteractable(on);
}

void Panel_GetRewardSAComponent::CloseRewardsUI() {
    if (!open_) return;
    // Reset before the tweens start, so a second press during the shrink returns at the check
    // above.
    open_ = false;
    SetRewardsUIEnable(false);
    // Stops the reveal and removes the glows now, while the icons stay to shrink with the popup.
    ClearImmediately();
    engine::Ref<Panel_GetRewardSAComponent> self(this);
    // Runs when the shrink ends, or at once without a Popup; the fade does not decide it. The
    // icons are returned last, after the panel is hidden, so they do not vanish in view.
    const auto done = [self] {
        if (!self) return;
        UI_WindowBase::SetShown(self, false);
        self->ShowFlyEffect();
        self->Clear();
    };
    if (auto* group = GetComponent<engine::CanvasGroup>())
        engine::UiTweens::Fade(group, 0, kFadeOut).SetLink(gameObject());
    if (Popup)
        engine::TransformTweens::Scale(Popup.get(), 0.0f, kPop)
            .SetEase(engine::Ease::InBack)
            .SetLink(gameObject())
            .OnComplete(done);
    else
        done();
}

void Panel_GetRewardSAComponent::Again(AgainButton button) {
    // CloseRewardsUI resets open_, so after the first press further ones end here and onAgain runs
    // once per showing.
    if (!open_) return;
    CloseRewardsUI();
    if (onAgain) onAgain(button);
}

void Panel_GetRewardSAComponent::PlayEffect() {
    // Two reveals running together would walk the same icon lists, so the old one is stopped
    // first.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(ShowEffect());
}

engine::Routine Panel_GetRewardSAComponent::ShowEffect() {
    // Icon positions are read below to place the particles, so a frame passes and the layout is
    // rebuilt before the first icon is revealed.
    co_await engine::NextFrame();
    if (Popup) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Popup.get());
    GameManager* gm = LiveGameManager();
    const auto reveal = [this, gm](engine::Component* icon) {
        if (ShowParticle) {
            ShowParticle->transform()->SetPosition(icon->transform()->position());
            if (auto* fx = ShowParticle->GetComponent<engine::ParticleSystem>()) fx->Play();
        }
        if (gm) gm->PlaySound(kSoundReveal);
        engine::TransformTweens::Scale(icon->transform(), 1.0f, kRevealStep)
            .SetEase(engine::Ease::OutBack)
            .SetLink(icon->gameObject());
    };
    const engine::WaitForSeconds step(kRevealStep);
    for (std::size_t i = 0; i < mItemList.size(); ++i) {
        // The Ref is tested on each turn because the icon may be gone after a wait; the pause is
        // kept even for an empty one.
        if (mItemList[i]) reveal(mItemList[i].get());
        co_await step;
    }
    for (std::size_t i = 0; i < mEquipList.size() && i < mEquipDataList.size(); ++i) {
        if (ItemEquip* icon = mEquipList[i].get()) {
            reveal(icon);
            engine::GameObject* glow =
                chests::PlaceEffect(chests::QualityGlow(mEquipDataList[i]->mQualityType_), transform(), {}, kGlowScale);
            if (glow) {
                // The glow is created with the panel's transform and then moved onto the icon. It
                // is recorded so that ClearImmediately can return it apart from the icons.
                glow->transform()->SetPosition(icon->transform()->position());
                mEquipBgPtcList.emplace_back(glow);
            }
        }
        co_await step;
    }
}

void Panel_GetRewardSAComponent::ShowFlyEffect() {
    GameManager* gm = LiveGameManager();
    if (gm)
        for (const auto& [type, count] : flights_) gm->ShowItemCollectEffect(type, count, false, false, kReason);
    // Emptied even without a manager, so a later close does not replay these flights.
    flights_.clear();
}

void Panel_GetRewardSAComponent::ClearImmediately() {
    // The coroutine stops first, since it would otherwise go on adding glows to the list emptied
    // here.
    StopCoroutine(reveal_);
    for (auto& glow : mEquipBgPtcList)
        if (glow) WidgetSupport::ReturnToPool(glow.get());
    mEquipBgPtcList.clear();
}

// Leaves flights_ untouched; ShowFlyEffect is what empties that list.
void Panel_GetRewardSAComponent::Clear() {
    for (auto& icon : mItemList)
        if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
    for (auto& icon : mEquipList)
        if (icon) WidgetSupport::ReturnToPool(icon->gameObject());
    mItemList.clear();
    mEquipList.clear();
    mItemDataList.clear();
    mEquipDataList.clear();
}

void Panel_GetRewardSAComponent::OnDestroy() {
    // Pooled glows and icons are handed back before the base class runs its own teardown.
    ClearImmediately();
    Clear();
    Panel_GetRewardSAComponent_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(Panel_GetRewardSAComponent);

}  // namespace game
