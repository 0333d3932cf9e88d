#pragma once

#include "framework/ConfusionInt.h"
#include "framework/Singleton.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "platform/engine/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ArchiveData;
class BaseItemData;
class IPlayer;
class GameDataContainer;
class GameRunningData;
class StageData;

// The kind of a floating battle text.
enum class BeAttackEffectType {
    ePlayerBeAttack = 0,
    eEnemyBeAttack = 1,
    eEnemyCritBeAttack = 2,
    eDropGold = 3,
    eWeak = 4,
    eItemName = 5,
    eMiss = 6,
};

// The game controller: one per process, kept across scene loads, owner of the player model.
class GameManager : public Singleton<GameManager> {
public:
    enum class GameState { eNormal = 0, eReadyPlay = 1, ePlaying = 2, ePlayingNotControl = 3, eEndPlay = 4 };
    enum class GameModeType {
        eNormalMode = 0,
        eDefendMode = 1,
        eBossMode = 2,
        eActivityMode = 3,
        eFirstPlayMode = 4,
        eEndlessMode = 5,
        eHonorRoadMode = 6,
    };
    enum class ActivityType { eWorldBoss = 0, eBossRush = 1, eExpedition = 2, ePvp = 3, eEndless = 4, eNormal = 5 };

    GameManager();
    ~GameManager() override;

    // The two data-table containers, loaded by the start-up chain before the player model reads them.
    engine::Ref<GameDataContainer> GetKeshEditorData() const { return mEditorDataKesh_; }
    engine::Ref<GameDataContainer> GetVornEditorData() const { return mEditorDataVorn_; }
    // The same, typed by their table and column names. A read through a missing container throws.
    KeshGameData GetKeshData() const { return KeshGameData(mEditorDataKesh_); }
    VornGameData GetVornData() const { return VornGameData(mEditorDataVorn_); }

    std::unique_ptr<GameRunningData> mRunningData_;
    engine::Ref<GameDataContainer> mEditorDataKesh_;
    engine::Ref<GameDataContainer> mEditorDataVorn_;

    // Members the model calls
    enum class StageType { eNormalWave = 0, eScrollMap = 1 };
    enum class StageDifficulty { eNone = -1, eSimple = 0, eHard = 1, eHell = 2 };

    struct EndlessDropData {
        int mDataTypeIndex = 0;
        int mDataIndex = 0;
        int mDropRate = 0;
    };
    struct EndlessWaveData {
        std::string mWaveIndexStr;
        float mAtkRatio_ = 0;
        float mHpRatio_ = 0;
        int mWaveExp_ = 0;
        int mRecoveryDropRate_ = 0;
        int mRecoveryDropMaxCount_ = 0;
        int mGoldTotalValue_ = 0;
        int mLinkShopIndex_ = -1;
        std::optional<std::vector<EndlessDropData>> mEndlessDropList_;
    };

    static inline int UL_Tanlent_TimeCollect = 4;
    static inline int UL_PlaneUpgrade = 5;
    static bool IsChina();

    std::shared_ptr<ArchiveData> mArchiveData_;
    GameState mGameStateV_ = GameState::eNormal;
    GameModeType mGameModeType_ = GameModeType::eNormalMode;
    int mCurrentStageIndex_ = 0;
    int mCurrentWave_ = 0;
    bool IsInFightScene = false;
    bool mFirstPlayTag_ = false;
    bool mTrialPlaneRevivedTag_ = false;
    int mCurSelectedPlaneIndex_ = 0;
    int EndlessRunningPlaneIndex = -1;
    std::shared_ptr<StageData> mEndlessFakeStageData_;
    bool mGetTreasureKeyTag_ = false;
    int mConsumeDiamondCount_ = 0;
    bool mGemSpent500_ = false;
    bool mGemSpent1000_ = false;
    bool mGemSpent2000_ = false;
    bool IsShowRecastMark = true;
    bool IsChestItemDirty = true;
    std::vector<std::array<int, 3>> mDropItemList_;
    std::vector<int> mGettedStageSkillIndexList_;
    std::vector<EndlessWaveData> mAllEndlessWaveDataList_;
    engine::Ref<IPlayer> mPlayer_;

    GameRunningData* GetRunningData() const;
    GameState GetGameState() const;
    GameModeType GetGameModeType() const;
    bool IsNormalModeType() const;
    int GetCurrentWaveIndex() const;
    const std::vector<EndlessWaveData>& GetAllEndlessWaveData() const;
    int EndlessWaveIndex() const;
    float EndlessWaveExtraAtkFactor() const;
    float EndlessWaveExtraHpFactor() const;
    std::uint64_t GetTimeStamp(bool bMilliseconds) const;
    void PushActionNextFrame(std::function<void()> action);
    bool IsArchiveLoaded() const;
    void Sync();
    void UpLoadUserData(bool force);
    void RecordNewItem(const BaseItemData& data);
    void SaveGoldValue(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveItemData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveEquipmentData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveOtherInfo(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SavePowerData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveTanlentSkillData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void saveDotData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void CheckChestData();
    void doSaveGetDiamondValue(int diamondCount);
    void doGetCoinReachValueDot(int coinCount);
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount);
    void DoSaveGoodsGetValue(const BaseItemData& data);
    void AddDropItemInBattleScene(const std::shared_ptr<BaseItemData>& item, bool isResume);
    void PlaySound(int seID);
    engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform* objTrans,
                                                                      const std::string& text, BeAttackEffectType baet,
                                                                      bool isFirstReward);
};

}  // namespace game
