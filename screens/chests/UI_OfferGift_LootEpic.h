#pragma once

#include "ui_holders/UI_OfferGift_LootEpic_Generated.h"

#include "model/records/GrandTotalAward.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/chests/Panel_GetRewardSAComponent.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseItemData;

// The epic lottery: a wheel of ten prizes spun once or five times in a row with lotto tickets or diamonds; every
// spin counts towards the grand total, whose milestone chests pay their rewards once reached. A spin is paid,
// counted and granted in one step, when its result is known.
class UI_OfferGift_LootEpic : public UI_OfferGift_LootEpic_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_LootEpic;
    enum class CostType { eOneTicket = 0, eOneGem = 1, eFiveTicket = 2, eFiveGem = 3 };
    using AgainButton = Panel_GetRewardSAComponent::AgainButton;

    std::vector<std::shared_ptr<BaseItemData>> mWheelItemDataList;
    std::vector<int> mWheelItemRatioList;
    int mTotalRatio = 0;
    int mRandIndex = 0;
    CostType mCurCostType = CostType::eOneTicket;
    int mCostGemOnce = 120;
    int mCostGemFiveTimes = 540;
    bool isTurning = false;
    int TurnTimes = 0;
    std::vector<int> FiveRewards;
    int mTempTimes = 0;
    std::vector<GrandTotalAward> mGrandTotalRewards;
    std::vector<engine::Ref<Icon_TurnChestSAComponent>> mGrandTotalRewardItems;
    int mMaxGrandCount = 200;
    std::int64_t mEndTime = 0;  // seconds; -1 once passed
    std::string mTimeStr;
    float mTimeInterval = 1;
    bool isRuleAct = false;
    bool isLootTickestAct = false;
    bool popActOver = true;
    std::vector<engine::Ref<engine::Transform>> mWheelTrans_;

    void Init() override;
    // A spin button: the checks, then the spin (or the five-spin run).
    void Press(AgainButton button, bool hidePop);
    void Skip();
    void RefreshTickets();
    void RefreshGrandProgress(bool act);
    void AddGrandTotalTimes(int times);
    void ShowExpRewardsPop(int index);
    // One frame of the remaining-time label with `dt` seconds.
    void Step(float dt);
    int LastLanding() const { return lastLanding_; }

    static void Reflect(engine::TypeBuilder<UI_OfferGift_LootEpic>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitBtnListener();
    void IintGrandTotalRewards();
    void InitWheelData();
    void InitWheelItems();
    int GetRandIndex() const;
    void StartSpin(bool five);
    engine::Routine Turn(float seconds, int turns);
    engine::Routine Ticks(std::vector<float> gaps);
    void ShowSelectedParticle();
    void SingleResult();
    void FiveStep();
    void DelayToShowAllRewards(float delayTime);
    engine::Routine ShowRunLater(float delayTime);
    void ConsumeCost();
    void TrackWin(int slot) const;
    void HidePop();
    void Toggle(engine::GameObject* panel, engine::Transform* popup, bool& acting, bool open);
    void Leave();

    engine::Coroutine FiveTween;
    engine::Coroutine ticks_;
    int lastLanding_ = 0;
    bool left_ = false;
};

}  // namespace game
