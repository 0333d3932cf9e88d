#pragma once

#include "ui_holders/UI_GameOver_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class GameManager;
class GameRunningData;
class ItemData;
class StageData;

// The results window every battle ends in: it freezes the battle, works out the gold and rank experience, grants
// every reward, records the stage progress and the mode's counters, and leads back to the menu. Everything is
// read from the controller and the model when it opens; the rewards are saved before the interrupted-battle
// record is dropped, so no moment exists at which a crash loses both.
class UI_GameOver : public UI_GameOver_Generated {
public:
    static constexpr int ExpItemDataIndex = 48;

    void Init() override;
    // Battle gold, title, wave count and rank experience.
    void InitUI();
    void NewTeachingRelated();
    // Grants the gold, the proving-ground goods and the battle drops.
    void InitGettedItems();
    // Unspent energy crystals become gold at the stage's rate.
    void ExchangeExpForGold();
    void ExitAndBackToMainMenu();
    // A normal-mode result that beats the best progress stored before this battle.
    bool IsNewBest() const;

    // What this result showed and granted, in grant order.
    int curWave = 0;
    int maxWave = 0;
    int willGetExp = 0;
    int curExp = 0;
    int rankExp = 0;
    int rankLevel = 0;
    int mTempSaveAchieveStage_ = 0;
    int mTempSaveAchieveWave_ = 0;
    bool isNewPass = false;
    bool mIsExit = false;
    bool mIsSkipStatAnim = false;
    int mExchangedGold_ = 0;
    StageData* curStageData = nullptr;
    std::vector<std::shared_ptr<BaseItemData>> mGettedItems_;
    std::vector<std::shared_ptr<BaseEquipmentData>> mGettedEquipments_;

    static void Reflect(engine::TypeBuilder<UI_GameOver>& t);

protected:
    void OnDestroy() override;

private:
    void ModeBookkeeping();
    void GrantStageGoods();
    void GrantBattleDrops();
    bool IsWorldBossStage() const;
    bool IsDayFirstPlay() const;

    GameManager* gm_ = nullptr;
    GameRunningData* model_ = nullptr;
};

}  // namespace game
