#include "screens/battle/UI_CollectItem.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenControls.h"
#include "screens/battle/UI_LevelUp_Reward.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/TopMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace game {

namespace {

constexpr float kFlyToCounter = 0.8f;
constexpr double kCloseAfter = 2;
constexpr double kTopSlide = 0.4;
constexpr int kGemSound = 42;
constexpr int kGoldSound = 21;

}  // namespace

UI_CollectItem::Burst UI_CollectItem::Split(ItemType type, int count) {
    if (count <= 0) return {};
    int icons = 0;
    switch (type) {
        case ItemType::eGold:
            icons = count < 11 ? 1 : count <= 500 ? 5 : count <= 2500 ? (count + 99) / 100 : 25;
            break;
        case ItemType::ePower:
            icons = count;
            break;
        case ItemType::eDiamond:
            icons = std::min(count, 25);
            break;
        default:
            icons = std::min(count, 20);
            break;
    }
    return {icons, count / icons, count % icons};
}

void UI_CollectItem::InitWithData(ItemType mType, int tCount, bool needTitle, bool isAddStorage,
                                  const std::string& diamondEventName) {
    itemType = mType;
    topTag = needTitle;
    const Burst burst = Split(mType, tCount);
    showCount = burst.icons;
    averageCount = burst.each;
    tempCount = burst.rest;
    switch (mType) {
        case ItemType::eGold:
            template_ = "FlyCoin";
            break;
        case ItemType::ePower:
            template_ = "FlyPower";
            break;
        case ItemType::eDiamond:
            template_ = "FlyDiamond";
            break;
        default:
            template_ = "FlyExp";
            break;
    }
    // Granted before the burst, so a window closed early loses nothing: the icons only play the display out.
    if (isAddStorage && tCount > 0)
        if (GameManager* gm = LiveGameManager(); gm && gm->GetRunningData())
            gm->GetRunningData()->ChangeGoldOrDiamondWithEventName(mType, tCount, true, diamondEventName);
}

void UI_CollectItem::Init() {
    if (Text_TMP_PlayerLevel) mRankLvStr = Text_TMP_PlayerLevel->text();
    RefreshAvatar();
    RefreshTopInfo();
    if (GameManager* gm = LiveGameManager()) {
        if (Bg_Level_Normal) UI_WindowBase::SetShown(Bg_Level_Normal, gm->IsShowNormalIcon());
        if (Bg_Level_Silver) UI_WindowBase::SetShown(Bg_Level_Silver, gm->IsShowSliverIcon());
        if (Bg_Level_Glod) UI_WindowBase::SetShown(Bg_Level_Glod, gm->IsShowGoldIcon());
    }
    // The copy is designed just above the top edge; its shown place is its height (and the notch) lower.
    if (engine::Transform* bg = transform()->Find("Background")) {
        const engine::RectTransform* rect = engine::RectTransform::Of(bg);
        bgH = rect ? rect->rect().height : 0;
        const float drop = bgH + NotchOffset();
        const engine::Vector3 shown = bg->localPosition() - engine::Vector3(0, drop, 0);
        if (topTag) {
            UI_WindowBase::SetShown(bg, true);
            engine::TransformTweens::LocalMove(bg, shown, static_cast<float>(kTopSlide))
                .SetEase(engine::Ease::OutSine)
                .SetUpdate(true)
                .SetLink(this);
        } else {
            bg->SetLocalPosition(shown);
            UI_WindowBase::SetShown(bg, false);
        }
    }
    StartCoroutine(Fly(this, topTag ? static_cast<float>(kTopSlide) : 0.1f));
}

float UI_CollectItem::NotchOffset() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->mNotchAdaptY_ : 0;
}

void UI_CollectItem::RefreshAvatar() {
    TopMenu::ShowAvatar(Img_Avatar.get());
}

void UI_CollectItem::RefreshTopInfo() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    auto& pending = model->ItemChangeDict();
    const auto shown = [&pending](ItemType type, int value) {
        const auto it = pending.find(type);
        return it == pending.end() ? value : value - it->second;
    };
    const int need = model->GetRankUpgradeExp(model->mRankLevel_);
    if (Bg_Exp) Bg_Exp->SetValue(need > 0 ? static_cast<float>(model->mRankExp_) / static_cast<float>(need) : 0.f);
    if (Text_TMP_PlayerLevel)
        Text_TMP_PlayerLevel->SetText(ScreenControls::FormatOne(mRankLvStr, model->mRankLevel_ + 1));
    if (Text_TMP_SpNum)
        Text_TMP_SpNum->SetText(
            fmt::format("{}/{}", shown(ItemType::ePower, model->mStamina()), model->mMaxStamina_()));
    if (Text_TMP_GemNum) Text_TMP_GemNum->SetText(std::to_string(shown(ItemType::eDiamond, model->DiamondCount())));
    if (Text_TMP_CoinNum) Text_TMP_CoinNum->SetText(std::to_string(shown(ItemType::eGold, model->GoldCount())));
}

engine::Routine UI_CollectItem::Fly(UI_CollectItem* self, float delay) {
    if (self->topTag) co_await engine::WaitForSecondsRealtime(delay);
    GameManager* gm = LiveGameManager();
    engine::GameObject* proto = gm ? gm->GetProtoTypeObject(self->template_) : nullptr;
    engine::Transform* start = self->transform()->Find("StartPos");
    while (self->showCount > 0) {
        --self->showCount;
        const int amount = self->averageCount + (self->showCount == 0 ? self->tempCount : 0);
        engine::GameObject* icon = proto && start ? PoolManager::GetInstance()->GetPoolObject(proto, true) : nullptr;
        // The burst's look draws from the window's own stream, so a fly-in leaves the seeded game stream alone.
        const float x = static_cast<float>(self->NextDraw() % 140) - 70;
        const float y = static_cast<float>(self->NextDraw() % 140) - 70;
        const float d = 0.3f + 0.4f * static_cast<float>(self->NextDraw() % 1001) / 1000.0f;
        if (icon) {
            engine::Transform* t = icon->transform();
            t->SetParent(start, false);
            self->mFlying_.emplace_back(icon);
            t->SetLocalPosition(engine::Vector3::zero());
            t->SetLocalScale(engine::Vector3::zero());
            engine::TransformTweens::Scale(t, 1, d).SetEase(engine::Ease::OutSine).SetUpdate(true);
            engine::TransformTweens::LocalMove(t, engine::Vector3(x, y, 0), d)
                .SetEase(engine::Ease::OutSine)
                .SetUpdate(true);
        }
        self->StartCoroutine(Launch(self, engine::Ref<engine::GameObject>(icon), d, amount));
    }
    if (gm && gm->GetRunningData()) gm->GetRunningData()->ResetGoldAndDiamondShow(static_cast<float>(kCloseAfter));
    co_await engine::WaitForSecondsRealtime(kCloseAfter);
    if (self->topTag) {
        if (engine::Transform* bg = self->transform()->Find("Background"))
            engine::TransformTweens::LocalMove(bg,
                                               bg->localPosition() + engine::Vector3(0, self->bgH + NotchOffset(), 0),
                                               static_cast<float>(kTopSlide))
                .SetEase(engine::Ease::OutSine)
                .SetUpdate(true)
                .SetLink(self);
        co_await engine::WaitForSecondsRealtime(kTopSlide);
    }
    if (UI_Manager* ui = UI_Manager::GetInstance();
        !ui || !ui->RemoveWindowByName("TopMost", WindowNames::kUI_CollectItem, true))
        engine::Object::Destroy(self->gameObject());
}

engine::Routine UI_CollectItem::Launch(UI_CollectItem* self, engine::Ref<engine::GameObject> icon, float duration,
                                       int amount) {
    co_await engine::WaitForSecondsRealtime(duration);
    const char* target = self->itemType == ItemType::eGold      ? "Background/Icon_Coin"
                         : self->itemType == ItemType::ePower   ? "Background/Icon_Sp"
                         : self->itemType == ItemType::eDiamond ? "Background/Icon_Gem"
                                                                : "Background/Bg_Level/Bg_Level_Normal";
    if (engine::Transform* to = self->transform()->Find(target); icon && to)
        engine::TransformTweens::Move(icon->transform(), to->position(), kFlyToCounter)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(kFlyToCounter);
    self->StoreIcon(icon);
    self->Arrive(amount);
}

void UI_CollectItem::Arrive(int amount) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    if (itemType == ItemType::eExp) {
        const int before = model->mRankLevel_;
        model->AddRankExp(amount);
        // One window for the final rank; the model granted each rank's diamonds as it was reached.
        if (model->mRankLevel_ > before)
            if (engine::GameObject* w = gm->CreatePopUp(WindowNames::kUI_LevelUp_Reward))
                if (auto* reward = w->GetComponent<UI_LevelUp_Reward>()) reward->InitWithData(model->mRankLevel_ + 1);
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent("", RefreshGroups::kTopBar_RefreshRankInfo);
    } else {
        model->ChangeGoldOrDiamondShow(itemType, amount);
        if (itemType == ItemType::eDiamond) gm->PlaySound(kGemSound);
        if (itemType == ItemType::eGold) gm->PlaySound(kGoldSound);
    }
    if (topTag) RefreshTopInfo();
}

std::uint32_t UI_CollectItem::NextDraw() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

void UI_CollectItem::StoreIcon(const engine::Ref<engine::GameObject>& icon) {
    if (!icon) return;
    std::erase(mFlying_, icon);
    if (PoolManager::IsInstantiated()) PoolManager::GetInstance()->StoreObject(icon, true);
}

void UI_CollectItem::OnClose() {
    // Icons still on their way go back to their pool rather than with the window.
    const std::vector<engine::Ref<engine::GameObject>> flying = mFlying_;
    for (const auto& icon : flying) StoreIcon(icon);
}

void UI_CollectItem::Reflect(engine::TypeBuilder<UI_CollectItem>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_CollectItem);

}  // namespace game
