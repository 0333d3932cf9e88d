#pragma once

#include "ui_holders/UI_PvpBattlePass_Generated.h"

#include "screens/social/PB_Bg_Reward_ItemSAComponent.h"
#include "screens/social/PvpPassHeaderView.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class ChargePointInfo;
class GameManager;
class GameRunningData;
class PvpBattlePass;

// The win-count pass: the level in progress, one row per level with its free and token rewards, claim-all and
// the token purchase. A claim is marked and saved before its items are granted, so a second tap finds it taken.
class UI_PvpBattlePass : public UI_PvpBattlePass_Generated {
public:
    int mAutoScrollIndex = -1;
    std::vector<engine::Ref<PB_Bg_Reward_ItemSAComponent>> mPassItemList_;
    std::shared_ptr<ChargePointInfo> mChargeInfo;

    void Init() override;
    void InitUI();
    void InitScrollRect();
    void RefreshUI();
    void RefreshItemState();
    void ClaimAll();
    void ClaimFree(int level);
    void ClaimToken(int level);
    void BuyToken();
    void CloseWindow();
    // The token offer's last-chance flag for a non-holder.
    static bool LastChance(const GameRunningData& m);
    static void Reflect(engine::TypeBuilder<UI_PvpBattlePass>& t);

protected:
    void OnDestroy() override;

private:
    void OnPaymentResult(int chargeType, int payId) override;
    void Save();
    PvpPassHeaderView mPassHeader_;
    std::string mEventNameFormat_;
    bool mClosed_ = false;
};

}  // namespace game
