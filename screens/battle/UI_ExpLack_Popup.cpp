#include "screens/battle/UI_ExpLack_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/ExpShopShared.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

namespace {

constexpr int kTipNoDiamonds = 7;

}  // namespace

void UI_ExpLack_Popup::InitWithData(int count, std::function<void()> action) {
    mCount = count;
    action_ = std::move(action);
}

void UI_ExpLack_Popup::Init() {
    if (Text_Count) Text_Count->SetText(ScreenControls::FormatOne(Text_Count->text(), mCount));
    if (Text_GemNum) Text_GemNum->SetText(std::to_string(mCount * kDiamondsPerCrystal));
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseWindow(); });
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_ExpLack_Popup::CloseWindow() {
    if (done_) return;
    done_ = true;
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance(); !ui || !ui->RemoveWindowByObj(gameObject(), true))
        engine::Object::Destroy(gameObject());
}

void UI_ExpLack_Popup::Buy() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (done_ || !gm || !model || mCount <= 0) return;
    const int price = mCount * kDiamondsPerCrystal;
    if (model->DiamondCount() < price) {
        gm->ShowTips(kTipNoDiamonds);
        return;
    }
    model->ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, -price, false, "gem_BuyStageExp");
    gm->GoodsChangeByTypeDoDot(static_cast<int>(ItemType::eDiamond), "buy_exp", -price, false);
    gm->Sync();
    model->SetmExpInBattle_(model->mExpInBattle_() + mCount);
    if (action_) action_();
    CloseWindow();
    NimboSdk::Instance().TrackEvent(expshop::IsExpedition() ? "yzh_shop_gems" : "Weapon_merchant_gems",
                                    "value," + std::to_string(price));
}

void UI_ExpLack_Popup::Reflect(engine::TypeBuilder<UI_ExpLack_Popup>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_ExpLack_Popup);

}  // namespace game
