#pragma once

#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "model/GameEnums.h"
#include "model/links/IPlayer.h"
#include "model/records/EndlessWaveData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimeZone.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BaseItemData;
class GameRunningData;
class StageData;

// The state of the run that the player model reads and writes: game state, mode, stage and wave, the battle's
// collected items and skills, the fighter, the player model itself, the two data-table containers and the server
// clock. The controller derives from it, so these members read as the controller's own (`gm->mCurrentWave_`); the
// model reaches them through IModelHost::State(). Fields keep the controller's names and start values.
class GameRunState {
public:
    // ---- statics (start values restored by Runtime::Reset) ----
    struct Statics {
        // The achieved stage from which each feature opens.
        int UL_Tanlent_TimeCollect = 4;
        int UL_Endless = 4;
        int UL_HonorRoad = 6;
        int UL_EquipRecast = 3;
        int UL_EquipSkill1 = 4;
        int UL_EquipSkill2 = 8;
        int UL_Evolution = 14;
        int UL_PlaneUpgrade = 5;
        int UL_StageHard = 15;
        int UL_EquipDismate = 4;
        int UL_Chat = 3;
        int UL_Pvp = 7;
        // The server's zone (ServerClock), looked up once per run.
        std::string ServerTimezone = "Pacific Standard Time";
        std::string ServerTimezone2 = "America/Los_Angeles";
        std::string ServerTimezone3 = "America/Tijuana";
        int ServerTimeOffset = -7;
        std::optional<engine::TimeZone> mPSTTimeZoneInfo;
        bool mTzIsChecked = false;
        // Legend-box openings that make up one guarantee (the tenth gives it).
        int LuckDrawCount = 10;
    };
    static Statics& StaticValues();
    static void Internal_Reset();

    static inline int& UL_Tanlent_TimeCollect = StaticValues().UL_Tanlent_TimeCollect;
    static inline int& UL_Endless = StaticValues().UL_Endless;
    static inline int& UL_HonorRoad = StaticValues().UL_HonorRoad;
    static inline int& UL_EquipRecast = StaticValues().UL_EquipRecast;
    static inline int& UL_EquipSkill1 = StaticValues().UL_EquipSkill1;
    static inline int& UL_EquipSkill2 = StaticValues().UL_EquipSkill2;
    static inline int& UL_Evolution = StaticValues().UL_Evolution;
    static inline int& UL_PlaneUpgrade = StaticValues().UL_PlaneUpgrade;
    static inline int& UL_StageHard = StaticValues().UL_StageHard;
    static inline int& UL_EquipDismate = StaticValues().UL_EquipDismate;
    static inline int& UL_Chat = StaticValues().UL_Chat;
    static inline int& UL_Pvp = StaticValues().UL_Pvp;
    static inline std::string& ServerTimezone = StaticValues().ServerTimezone;
    static inline std::string& ServerTimezone2 = StaticValues().ServerTimezone2;
    static inline std::string& ServerTimezone3 = StaticValues().ServerTimezone3;
    static inline int& ServerTimeOffset = StaticValues().ServerTimeOffset;
    static inline std::optional<engine::TimeZone>& mPSTTimeZoneInfo = StaticValues().mPSTTimeZoneInfo;
    static inline bool& mTzIsChecked = StaticValues().mTzIsChecked;
    static inline int& LuckDrawCount = StaticValues().LuckDrawCount;

    // Region flag; always false in this build.
    static bool IsChina() { return false; }

    GameRunState();
    ~GameRunState();
    GameRunState(const GameRunState&) = delete;
    GameRunState& operator=(const GameRunState&) = delete;

    // ---- state, mode, stage and wave ----
    GameState mGameState_() const { return mGameStateV_; }
    GameState GetGameState() const { return mGameStateV_; }
    GameModeType GetGameModeType() const { return mGameModeType_; }
    // The normal, defend and boss modes.
    bool IsNormalModeType() const;
    int GetCurrentStageIndex() const { return mCurrentStageIndex_; }
    // The 0-based index of the running wave: the wave counter minus 2.
    int GetCurrentWaveIndex() const { return mCurrentWave_ - 2; }

    // ---- the player model and the data tables ----
    GameRunningData* GetRunningData() const { return mRunningData_.get(); }
    engine::Ref<GameDataContainer> GetKeshEditorData() const { return mEditorDataKesh_; }
    engine::Ref<GameDataContainer> GetVornEditorData() const { return mEditorDataVorn_; }
    // The two containers typed by their table and column names. A read through a missing container throws.
    KeshGameData GetKeshData() const { return KeshGameData(mEditorDataKesh_); }
    VornGameData GetVornData() const { return VornGameData(mEditorDataVorn_); }
    // The endless run's wave table.
    const std::vector<EndlessWaveData>& GetAllEndlessWaveData() const { return mAllEndlessWaveDataList_; }

    // The current time since 1970 UTC in milliseconds (or seconds): the server clock once known, else the
    // device's UTC time.
    std::uint64_t GetTimeStamp(bool bMilliseconds) const;

    // ---- the items collected in the running battle ----
    // Books a collected item into the model's ledger (one entry per kind); outside a resume the ledger's list
    // form, which the resume save keeps, is rebuilt.
    void AddDropItemInBattleScene(const std::shared_ptr<BaseItemData>& item, bool resumeBattle);
    int GetDropItemCountInBattleScene(int key) const;

    // ==== fields ====

    // Game flow.
    GameState mGameStateV_ = GameState::eNormal;
    GameModeType mGameModeType_ = GameModeType::eNormalMode;
    int mCurrentStageIndex_ = 0;
    int mCurrentWave_ = 0;
    bool IsInFightScene = false;
    bool mFirstPlayTag_ = false;
    bool mTrialPlaneRevivedTag_ = false;
    // Consecutive failures at the stage (0 after a pass, then 1, 2, 3, 1, ...; -1: not counted).
    int mPassStageFailTimes_ = 0;
    // A purchase lowered this battle's difficulty.
    bool mIsPayChangeDifficulty_ = false;
    // The illegal-zone level being played.
    int mIllegalLevelIndex_ = 0;

    // The player model, the data-table containers and the fighter.
    std::unique_ptr<GameRunningData> mRunningData_;
    engine::Ref<GameDataContainer> mEditorDataKesh_;
    engine::Ref<GameDataContainer> mEditorDataVorn_;
    engine::Ref<IPlayer> mPlayer_;

    // Resumable battle record: the stage skills taken and (table id, row, count) of every item collected.
    std::vector<int> mGettedStageSkillIndexList_;
    std::vector<std::array<int, 3>> mDropItemList_;

    // The server clock: milliseconds since 1970 UTC, 0 while unknown.
    std::uint64_t mSyncTime_ = 0;

    // Endless mode.
    int EndlessRunningPlaneIndex = -1;
    std::shared_ptr<StageData> mEndlessFakeStageData_;
    std::vector<EndlessWaveData> mAllEndlessWaveDataList_;

    // Endless chests.
    bool IsChestItemDirty = true;

    // Menu marks and first-time flags.
    bool IsShowRecastMark = true;
    bool mGetTreasureKeyTag_ = false;
    // The chest tutorial has been shown (until then a new time-limit box times 5 s).
    bool mTimeLimitBoxTipsTag_ = false;

    // Economy.
    int mConsumeDiamondCount_ = 0;
    // One-shot analytics marks of the diamonds spent.
    bool mGemSpent500_ = false;
    bool mGemSpent1000_ = false;
    bool mGemSpent2000_ = false;
    int mCurSelectedPlaneIndex_ = 0;
    // Daily tasks: the day's activity points (-1 before any reset), the points of the last activity chest, and
    // the chests claimed today.
    int mDailyTaskActiveValue = -1;
    int mDailyTaskActiveMaxValue = 100;
    std::vector<int> mDailyTaskRewardIndexes;
    // Box draws: legend openings toward the next guarantee (the screens count them), pieces opened from legend
    // boxes since the last purple one, and the pity's level (0 to 2).
    int mLuckyDrawDoTimes_ = 0;
    int mOpenEpicBoxNoPurpleTimes_ = 0;
    int mOpenEpicProtectLevel = 0;
    // A blue weapon reached its maximum level (1; 2 once a new day has passed since).
    int mBlueWeaponUpdateMaxTag_ = 0;
};

}  // namespace game
