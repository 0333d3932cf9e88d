#pragma once

#include "ui_holders/UI_TokenBuy_Popup_Generated.h"
#include "ui_holders/UI_Token_Generated.h"

#include "controller/links/IUI_TokenBuy_Popup.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/offers/BattlePassRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BattlePassConfig;

namespace game {

class ChargePointInfo;

// The season's window: its level, the kills to the next, a row per level, claim all and the pass's purchase.
class UI_Token : public UI_Token_Generated {
public:
    static constexpr const char* kName = "UI_Token";
    static constexpr float kRowHeight = 195.0f;
    static constexpr int kMaxSortingOrder = 50;
    static constexpr int kNextSortingOrder = 62;
    static constexpr int kCheckFrames = 60;

    std::shared_ptr<BattlePassConfig> mBattlePassConfig_;
    const std::vector<PassAward>* passDataList = nullptr;
    std::vector<Bg_Reward_ItemSAComponent*> passItemList;
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    int mAutoScrollIndex = -1;
    std::string mRemainingText;

    void Init() override;
    void Update() override;
    void InitUI();
    void RefreshUI();
    void ClaimAll();
    // The once-a-second step of the season's clock: the time label, or the window closed once it has ended.
    void CheckSeason();

    static void Reflect(engine::TypeBuilder<UI_Token>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void InitScrollView();
    void AutoScrollToWillGetItem();
    using UI_WindowBase::OnPaymentResult;  // the base's result by kind; this one takes the raw text
    void OnPaymentResult(const std::string& argument);
    void Back();
    void CloseWindow();
    std::string nameFormat_;
    std::string killFormat_;
    std::string shownTime_;
    std::int64_t shownSecond_ = -1;
    bool built_ = false;
    bool closed_ = false;
};

// The pass's offer: the unlock text, or the max-level text once the free rewards are used up.
class UI_TokenBuy_Popup : public UI_TokenBuy_Popup_Generated, public IUI_TokenBuy_Popup {
public:
    static constexpr const char* kName = "UI_TokenBuy_Popup";

    std::shared_ptr<ChargePointInfo> mChargeInfo;
    bool mLastTag = false;

    void SetmLastTag(bool lastTag) override { mLastTag = lastTag; }
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_TokenBuy_Popup>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void CloseWindow();
    bool closed_ = false;
};

}  // namespace game
