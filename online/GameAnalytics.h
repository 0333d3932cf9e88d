#pragma once

#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class GameManager;

// The controller's analytics operations: each reported moment becomes one event through the SDK bridge, built
// from the player model and guarded by the one-shot flags and counters the analytics section saves. Main thread.
class GameAnalytics {
public:
    static void GoodsChangeByTypeDoDot(GameManager& gm, int type, const std::string& action, int changeCount,
                                       bool isAddChangeCount);
    static void doEquipmentAmountDot(GameManager& gm, int billingId, float billingValue, int gold, int diamond);
    static void doPaymentDot(GameManager& gm, int payId);
    static void DoPaymentDotWithHighestLevel(GameManager& gm, const std::string& eventName);
    static void doBattleStartDot(GameManager& gm);
    static void doConsumeStaminaDot(GameManager& gm, int count);
    static void doConsumeStaminaDot(GameManager& gm, const std::string& action, int count);
    static void doGetCoinReachValueDot(GameManager& gm, int coinCount);
    static void doSaveGetDiamondValue(GameManager& gm, int diamondCount);
    static void doEquipmentChangeDot(GameManager& gm, bool isAdd, const std::string& action,
                                     const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments);
    static void doAdPlayDot(GameManager& gm);
    static void DoAFDotPointLogic(GameManager& gm);
    static void DoNormalStageDot(GameManager& gm);
    static void doLevelSuccessDot(GameManager& gm, bool isSuccess);
    static void dotAirSupply(GameManager& gm);
    static void doFirstPassStageDoDotLogic(GameManager& gm);
    static engine::Routine FirstPassStageDoDotLogic();
    static std::string getEquipmentData(GameManager& gm);

    // Gained totals and the owned-item check.
    static void DoSaveGoodsGetValue(GameManager& gm, const BaseItemData& item);
    static int GetSaveGoodsValueByType(const GameManager& gm, int type);
    static bool IsOwnedItem(GameManager& gm, const BaseItemData& item);

    // The end point's first host label (the scheme and "://" dropped); "N" when it holds no ".".
    static std::string EndPointLabel(const std::string& endPoint);
    // "{stage}-{wave}" of the current level: stage -1 in the first-play mode, wave mCurrentWave_ - 1.
    static std::string CurrentLevel(const GameManager& gm);
    static std::string HighestLevel(const GameManager& gm);
    // Shortest text that reads back as the same float.
    static std::string FloatText(float v);
    // Requests the analytics section's save, which only the full save carries out.
    static void RequestSave(GameManager& gm);
};

}  // namespace game
