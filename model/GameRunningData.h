#pragma once

#include "framework/ConfusionInt.h"
#include "framework/TextPattern.h"
#include "framework/collections/OrderedMap.h"
#include "model/IModelHost.h"
#include "model/battle/BufCreator.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ExtraSkill.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkillType.h"
#include "model/items/TalentSkill.h"
#include "model/items/TalentUpgradeData.h"
#include "model/links/IInteractionSkill.h"
#include "model/records/AvatarData.h"
#include "model/records/BattleWaveData.h"
#include "model/records/BountyConfig.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyExpAward.h"
#include "model/records/DailyTaskData.h"
#include "model/records/DailyTaskType.h"
#include "model/records/DiamondSellInfo.h"
#include "model/records/EvolutionData.h"
#include "model/records/ExpeditionAutoDifficultyData.h"
#include "model/records/ExpeditionDifficultyData.h"
#include "model/records/ExpeditionEventData.h"
#include "model/records/ExpeditionModeBoxData.h"
#include "model/records/GoldSellInfo.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/LevelFund.h"
#include "model/records/PassAward.h"
#include "model/records/PriceText.h"
#include "model/records/PvpBattlePass.h"
#include "model/records/PvpChatMessage.h"
#include "model/records/PvpRankScoreData.h"
#include "model/records/QualityData.h"
#include "model/records/RankingShowData.h"
#include "model/records/ShopEpicAwardData.h"
#include "model/records/SweepType.h"
#include "model/records/TimeLimitBox.h"
#include "model/records/TreasureBox.h"
#include "model/records/WeekTaskData.h"
#include "model/records/WorldBossConversion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Server-configuration records of the backend schema (global namespace, no package).
class Activity;
class BattlePassConfig;
class Christmas;
class CustomGift;
class DailyGifts;
class DynamicOffer;
class Email;
class EpicLotto;
class GemWheel;
class GemWheelConfig;
class GemWheelData;
class HorseRaceLampInfo;
class KAC;
class LuckChestConfig;
class LuckyEpicBox;
class Notice;
class PaymentKAC;
class SpringFestival;
class TotalPay;

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ArchiveData;
class IDropExp;
class IDroppedItem;
class IItemObject;
class BaseItemData;
class BulletGroupList;
class GameDataContainer;
class ItemData;
class PlayerPlaneData;
class RowCell;
class StageAward;
class StageData;
class StageSkill;
class SweepData;

// The one in-memory model of the local player, owned by the controller: the player's own state, the typed
// records of the configuration tables, and the state of the battle being played. Its member definitions are
// spread over one source file per field group (GameRunningData_<Group>.cpp). It reaches the controller's run state
// and services through IModelHost (IModelHost::State(), IModelHost::Get()), never the controller itself.
class GameRunningData {
public:
    enum class PurchaseType : std::int32_t { eIOS_Examine = 0, eCommon = 1 };
    enum class WingmanType : std::int32_t { eNone = -1, eNormal = 0, eForceCollision = 1 };

    // The player's own best row in one ranking.
    struct ExRankData {
        int mRank_ = 0;
        // 64 bits: a world-boss run's damage passes 2^31.
        ConfusionInt64 mHighestScore_ = 0;
        std::uint64_t mTime_ = 0;

        ExRankData() = default;
        ExRankData(int rank, std::int64_t score, std::uint64_t time)
            : mRank_(rank), mHighestScore_(score), mTime_(time) {}
    };

    // (cumulative weight, config table id, row, most count) of one drop candidate.
    using DropEntry = std::tuple<int, int, int, int>;
    using ItemPtr = std::shared_ptr<BaseItemData>;

    // The debug panel's setters act only while this is on (developer builds turn it on; off after a reset).
    static bool EnableDebugTools;
    // The activity list marks the PvP activity as new (every process start; the friendly-match window clears it).
    static bool IsShowActivityPvpMark;
    // The price patterns: currency symbol before (reg1) or after (reg2) the number, compiled once.
    static inline const TextPattern& reg1 = PriceText::SymbolFirst();
    static inline const TextPattern& reg2 = PriceText::SymbolLast();
    // Where the store's product data comes from: the SDK bridge unless a test or a device backend sets one.
    static void SetPaymentDataSource(std::function<std::string()> source);
    static void Internal_Reset();

    GameRunningData();
    ~GameRunningData();
    GameRunningData(const GameRunningData&) = delete;
    GameRunningData& operator=(const GameRunningData&) = delete;

    // ---- core (GameRunningData.cpp) ----

    // The stage being played: the endless record during an endless run, else the chosen stage (may be null).
    StageData* GetCurrentStageData() const;
    // A new player's name is made at its first read and kept.
    const std::string& PlayerName();
    // An empty name is ignored.
    void SetPlayerName(const std::string& name);
    std::vector<bool> mStageAwardGetBits() const;
    void SetmStageAwardGetBits(const std::vector<bool>& bits);
    // Records a better endless run (a higher wave, or the same wave in less time).
    bool UpdateEndlessData(int endlessWave, int time);

    // The start of the game (GameRunningData_Start.cpp). Step A: the static tables, the bullet pictures, the
    // planes and the default weapon. Step B: the record loaders registered with GameStartLoaders, in their
    // order, and the new player's values. A missing table throws through to the controller's start routine.
    void InitWhenGameStart();
    void InitStaticGameData();
    void InitWhenGameStartPartial();
    // Start-of-game loaders of the stage lists, battle levels, bullet pictures and planes.
    void InitStageData(const GameDataContainer& container);
    void AfterStageDataInit();
    void InitActivityModeGameData(const GameDataContainer& container);
    void InitFirstPlayStageData(const GameDataContainer& container);
    void InitBattleScenePlayerLevelUpNeedExpAndSkillInfos(const GameDataContainer& container);
    void InitHonorRoadStageData(const GameDataContainer& container);
    void InitBulletEmitterCreatePathArray();
    void InitAllPlaneData();

    // ---- currencies, stamina and movie tickets (GameRunningData_Currency.cpp) ----

    int GoldCount() const { return mGold.Value(); }
    int DiamondCount() const { return mDiamond.Value(); }
    void SetGoldValue(int v);
    void SetDiamondValue(int v);
    void SetGoldDebug(int count);
    void SetDiamondDebug(int count);
    void ChangeGoldOrDiamond(ItemType type, int changeCount, bool isDelayShow);
    void ChangeGoldOrDiamondWithEventName(ItemType type, int changeCount, bool isDelayShow,
                                          const std::string& eventName);
    void ConsumeDiamond(const std::string& eventName, int count);
    // Plays `changeV` of a pending amount out on the top bar.
    void ChangeGoldOrDiamondShow(ItemType type, int changeV);
    // Clears every pending amount after `delay` real seconds unless a delayed change arrives first.
    void ResetGoldAndDiamondShow(float delay);
    engine::Routine DelayResetGoldAndDiamondChangeDict(float delay);
    std::map<ItemType, int>& ItemChangeDict() { return mChangeDict_; }
    int mStamina() const { return mStamina_.Value() + mTempStamina_; }
    void SetmStamina(int v) { mStamina_ = v; }
    int mMaxStamina_() const;
    int GetMovieTicketCount() const;
    void ConsumeMovieTicket(int count, const std::string& dotStr);

    // ---- storage and equipped slots (GameRunningData_Storage.cpp) ----

    // A new, unstored object of the table and row; null for a table that holds no ownable things.
    ItemPtr CreateBaseItem(int type, int index, int count, int consumeExpCount, int sortIndex);
    ItemPtr CloneBaseItem(const BaseItemData& item);
    ItemPtr AddBaseItemToStorage(const ItemPtr& bi, bool localSave, const std::string& diamondEventName);
    std::shared_ptr<ItemData> AddItemToStorage(const std::shared_ptr<ItemData>& data, bool localSave,
                                               bool isLoadFromNet, const std::string& diamondEventName);
    void AddItemToStorage(ItemType type, int count, bool localSave);
    std::shared_ptr<BaseEquipmentData> AddEquipmentToStorage(const std::shared_ptr<BaseEquipmentData>& data,
                                                             bool localSave);
    void ConsumeStorageItem(ItemType type, int count, bool localSave, const std::string& diamondEventName);
    // The stored item of that type, or a new unstored one with count 0.
    std::shared_ptr<ItemData> GetStorageItemByType(ItemType type) const;
    std::vector<std::shared_ptr<ItemData>>& GetAllItemList() { return mAllItemsList_; }
    std::map<int, std::shared_ptr<ItemData>>& GetAllItemDic() { return mAllItemsDic_; }
    std::vector<std::shared_ptr<BaseEquipmentData>>& GetAllEquipmentList() { return mAllEquipmentsList_; }
    std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>>& GetEquipedEquipents() { return mEquipedGoodDic_; }
    // The equipment page's bag: unequipped pieces (of kind `showTag`, 0 for all), then the materials.
    std::vector<ItemPtr> GetAllEquipAndMaterial(GoodType showTag);
    void SetEquipmentToPos(EquipGoodPos pos, const std::shared_ptr<BaseEquipmentData>& data);
    void UnsetEquipmentFromPos(EquipGoodPos pos);
    template <class T>
    std::shared_ptr<T> GetEquipmentByPos(EquipGoodPos pos) const {
        const auto it = mEquipedGoodDic_.find(pos);
        return it == mEquipedGoodDic_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }
    int GetLastEquipPos() const { return mLastEquipPos; }
    // The equipment-bag cell opened last (`mLastOpenedEquipCell`); null once that cell is gone.
    void SetLastOpenedEquipCell(RowCell* cell);
    RowCell* GetLastOpenedEquipCell() const;

    // ---- battle run state (battle/GameRunningData_Battle.cpp) ----

    void InitWhenBattleStart();
    void InitWhenBattleStartPartial();
    void InitWhenBattleResume();
    void initNewWaveSomeVar();
    void AfterNewWaveVarInit();
    void InitExcludeStageSkillSet();
    const std::set<StageSkillType>& GetExcludeStageSkillTypeSet() const { return mExcludeStageSkillSet_; }
    void InitDropInfo();
    void RefreshDropInfo();
    void ResetDropInfo(bool clearData);
    void RefreshEndlessDropInfo();
    std::map<int, ItemPtr>& GetDroppedItemInBattleScene() { return mDroppedDictInBattleScene_; }
    // Levels up at most once per call; true when it did.
    bool AddPlayerExpInBattleScene(int exp);
    int GetPlayerMaxExpInBattleScene() const;
    void OnGetPlayerMaxExpInBattleScene(int expIndex, int& exp) const;
    int GetPlayerLevelInBattleScene() const { return mPlayerLevelInBattleScene_; }
    int GetPlayerExpInBattleScene() const { return mPlayerExpInBattleScene_; }
    bool IsPlayerLvMaxInBattleScene() const { return mIsPlayerLvMax_; }
    bool IsExistLevelUpInfoInBattleScene() const { return !mSavedLevelUpInfoList_.empty(); }
    int GetFirstSavedLevelInBattleScene() const;
    void PopUpLevelUpInfoInBattleScene();
    int GetNeedPopUpLevelUpInfoCountInBattleScene() const { return static_cast<int>(mSavedLevelUpInfoList_.size()); }
    // The skills offered at level `lv`; null when the level has no entry.
    const std::vector<StageSkillType>* GetLevelUpCanSelectStageSkillList(int lv) const;
    int PlayerGoldInBattleScene() const { return mPlayerGoldInBattleScene_.Value(); }
    void SetPlayerGoldInBattleScene(int v) { mPlayerGoldInBattleScene_ = v; }
    int GetPlayerGoldInBattleScene() const { return PlayerGoldInBattleScene(); }
    int mGoldInBattle_() const { return mCfGoldInBattle.Value(); }
    void SetmGoldInBattle_(int v) { mCfGoldInBattle = v; }
    int mExpInBattle_() const { return mCfExpInBattle.Value(); }
    void SetmExpInBattle_(int v) { mCfExpInBattle = v; }
    int GetDevilSelectedTimeInBattleScene() const { return mDevilSelectedTime_; }
    void ChangeDevilSelectedTimeInBattleScene(int changeV);
    void SetPlayerHpRecoverRisePercentInBattleScene(int v) { mHpRecoverRisePercent_ = v; }
    void ChangePlayerExpRisePercentInBattleScene(int p) { mExpRisePercent_ += p; }
    int GetPlayerExpRisePercentInBattleScene() const { return mExpRisePercent_; }
    void AddStageSkillToPlayer(const std::shared_ptr<StageSkill>& ss, bool resumeBattle, bool isFormEquiment);
    void RefreshSkillAddtion();
    int GetSkillAdditionVal(StageSkillType sType, ExtraSkillType eType) const;
    std::map<StageSkillType, std::shared_ptr<StageSkill>>& GetAllGettedStageSkillMap() {
        return mAllGettedStageSkillDic_;
    }
    std::vector<StageSkillType>& GetAllGettedStageSkillTypeList() { return mAllGettedStageSkillTypeList_; }
    std::vector<StageSkillType>& GetAllGettedStageSkillTypeListWithExpedition() {
        return mAllGettedStageSkillTypeListWithExpedition_;
    }

    // ---- pickups on the field (battle/GameRunningData_Pickups.cpp) ----

    void RegisterDropItemObjectInBattleScene(IItemObject* obj);
    // An item pickup was collected: its item joins the battle's collected drops.
    void AddDropItemObjectInBattleScene(IItemObject* obj);
    // False when already registered.
    bool RegisterDropGoldObjectInBattleScene(IDroppedItem* obj);
    bool RegisterDropExpObjectInBattleScene(IDropExp* obj);
    void CollectAllDropItemObject();
    void ColletAllDropGoldObject();
    // A gold pickup reached the player.
    void RemoveDropGoldFromSetAndAddDropGoldInBattleScene(IDroppedItem* obj);
    // An experience pickup reached the player: one energy crystal.
    void RemoveDropExpFromSetAndAddDropGoldInBattleScene(IDropExp* obj);
    int GetRegisterDropExpObjectCountInBattleScene() const { return static_cast<int>(mRegisterExpObjectSet_.size()); }

    // ---- stage-skill offers (battle/GameRunningData_SkillOffers.cpp, battle/GameRunningData_SupplyOffers.cpp) ----
    // Each offer is made of new skill objects; a row that table 15 cannot make is left out with one line.

    using SkillList = std::vector<std::shared_ptr<StageSkill>>;
    // (the skills that spin in the choice window, the offered ones).
    using SkillOffer = std::pair<SkillList, SkillList>;

    // The level-up choice at level-table row `lvDataIndex` (clamped to the table); three offered skills.
    SkillOffer GetLvUpAbleStageSkillsData(int lvDataIndex);
    // The first-play battle's fixed triples after its first three waves; else row 0's offer.
    SkillOffer GetLvUpAbleStageSkillsDataInFirstPlayModel();
    SkillOffer GetStageSkillsDataInEndless();
    // The endless and honor-road start choice: `count` skills, none of `excludeSkillList`; skill 0 first when
    // `isMustPowerUp`.
    SkillList GetAvailableStageSkillInEndless(int count, const SkillList& excludeSkillList, bool isMustPowerUp);
    // The next unused honor-road group of the cycle of six, padded with skill 0 or cut from the front to `count`.
    SkillList GetFixStageSkillInHonorRoad(int count);
    // The skill rows of honor-road group `index`, or null.
    const std::vector<int>* GetHonorRoadFixLevelSkillByIndex(int index) const;
    // Every distinct skill of the level table unlocked when first asked, in the order first met; kept after.
    const SkillList& EndlessAvailableSkillList();
    // Skill 0 weighs 140 on the first three stages.
    void UpdateSkillProperty(int skillId, int& weight) const;
    // The honor-road skill groups of the second container's table 71 (row 0), and a fresh cycle.
    void InitHonorRoadFixLevelStageSkill();

    // The angel's offer (normally two skills), the devil's one skill, the activity-level pickup's three.
    SkillList GetShowAngleUISkillsData();
    // Skills 9 then 6 on the first normal stage (mode 0, sort id 0); else empty.
    SkillList GetShowAngleUISkillsDataInFirstPlay();
    std::shared_ptr<StageSkill> GetShowDevilUISkillsData();
    SkillOffer GetLvUpAbleStageSkillsDataInActivityLevel(int lvDataIndex);
    // The level-up rules with the skills promised by pickups on the field counted as held levels.
    bool IsLvUpValidByBox(const StageSkill& ss) const;
    void PullOutBoxStageSkill(const std::shared_ptr<StageSkill>& ss);
    // Takes that very object out of the box (its first occurrence).
    void PullInBoxStageSkill(const std::shared_ptr<StageSkill>& ss);
    // The first box entry of that type (or null); `count` becomes the number of box entries of the type.
    std::shared_ptr<StageSkill> GetSkillByPullOutSkillBox(StageSkillType type, int& count) const;
    // One PvP self skill, never the last one given while another is left; null when there is none.
    std::shared_ptr<StageSkill> GetPvpSkillList();
    // The linked row of a random link of the PvP skill table; -1 when it has none.
    int GetRandomPvpSkillIndex() const;
    bool IsStageSkillLearned(StageSkillType type) const;
    void AddStageSkillToPlayerWithExpedition(StageSkillType type);

    // ---- planes and player attributes (items/GameRunningData_Planes.cpp) ----

    std::map<int, std::shared_ptr<PlayerPlaneData>>& GetAllPlaneDataDic() { return mAllPlaneDataDic_; }
    std::map<int, std::shared_ptr<PlayerPlaneData>> GetAllUnLockPlaneDataDic() const;
    // The plane flown now, or null.
    std::shared_ptr<PlayerPlaneData> GetPlayerPlaneData() const;
    void SetPlaneAbUpdateDirty() { mPlaneAbChangeDirty_ = true; }
    void UpdatePlaneAttribute();
    int GetPlaneAttributeVal(PlaneExtraABType type);
    const std::map<PlaneExtraABType, int>& GetAllPlaneAttribute();
    std::string GetPlaneAttributeDesc(PlaneExtraABType type);
    int GetTalentChangeVal(TalentType type);
    int GetPlayerBaseAttackValue();
    int GetPlayerBaseMaxHp();
    int GetAllUnLockPlayerBaseMaxHp() const;
    int GetPlayerMaxHp();
    int GetMasterHp();
    int GetMasterAtk() const;
    float GetPlayerBaseCriValue();
    float GetPlayerBaseCriDmgValue();
    float GetPlayerBaseDodgeValue();
    float GetPlayerNormalLevelGoldRiseValue();
    int GetPlayerHpRecoverRisePercentInBattleScene();
    float GetPlayerBaseDropRecoveryRiseValue();
    float GetPlayerBaseAtkSpeed();
    int GetPlayerMaxAtkInExpedition();
    std::shared_ptr<StageSkill> GetGettedStageSkillByType(StageSkillType type) const;
    // The honor-road event record of that type (read from table 72 on first ask), or null when the table has
    // no such row.
    HonorRoadEventData* GetHonorRoadEventData(HonorRoadEventType type);

    // ---- talents (items/GameRunningData_Talents.cpp) ----

    void InitTalentData();
    std::shared_ptr<TalentSkill> GetTalentSkillByKey(TalentType type) const;
    std::map<TalentType, std::shared_ptr<TalentSkill>>& GetAllTalentData() { return mTalentSkillDataMap_; }
    TalentUpgradeData& GetTalentUpgradeData() { return mTalentUpgradeData; }
    // The next purchase is allowed: rank and talent-level limits, the gold, and a talent left to raise.
    bool IsTalentAchieveUpgradeConditions();
    // The talent the next purchase raises; -1 when there is no next purchase or no talent can rise.
    int GetRandTalentResult();
    std::shared_ptr<TalentSkill> UpgaradeTalentSkill(TalentType type);
    // The older roulette: all talent types in map order and the chosen one (-1 with none).
    std::pair<std::vector<TalentType>, int> GetRandTalentData();

    // ---- equipment extra abilities, wingman values, buff makers (items/GameRunningData_ExtraAbilities.cpp) ----

    void UpdateExtraAdditionValue();
    int GetExtraAdditionChangeVal(ExtraSkillType type);
    // (first values, second values, link row of the first ability) of a kind; null when none.
    const std::tuple<int, int, int>* GetExtraAdditionInfo(ExtraSkillType type);
    std::vector<ExtraSkill> GetExtraAdditionStatisticsExceptWingman() const;
    bool IsEquipmentSkill(StageSkillType type) const;
    int GetPlayerLeftWingmanAttackValue();
    int GetPlayerRightWingmanAttackValue();
    int GetPlayerLeftWingmanCriValue() const;
    int GetPlayerRightWingmanCriValue() const;
    int GetPlayerLeftWingmanCriDmgValue() const;
    int GetPlayerRightWingmanCriDmgValue() const;
    float GetPlayerLeftWingmanAtkInheritRate() const;
    float GetPlayerRightWingmanAtkInheritRate() const;
    float GetPlayerLeftWingmanCumulativeValue() const;
    float GetPlayerRightWingmanCumulativeValue() const;
    static BufCreator CreateBufCreatorFrom(int bufType, const StageSkill& skill);
    static BufCreator CreateBufCreatorFrom(int bufType, int index, int value1, int value2);

    // ---- configuration records and stage lookups (records/GameRunningData_Records.cpp) ----

    void InitStageAwardData();
    void InitEvolutionInfos();
    void InitPassAwardData();
    // The level-fund steps (table 81) and the epic-box reward steps (table 84), appended in row order.
    void InitLevelFundData();
    void InitShopEpicAward();
    std::vector<std::shared_ptr<StageAward>>& GetStageAwardList() { return mStageAwardList_; }
    std::vector<EvolutionData>& GetEvolutionList() { return mEvolutionDataList_; }
    std::vector<LevelFund>& GetLevelFundList() { return mLevelFundList_; }
    std::vector<ShopEpicAwardData>& GetShopEpicAwardList() { return mShopEpicAwardDataList; }
    // The claimed flags of the level-fund steps as bits, one per step; set: a step beyond the bits is unclaimed.
    std::vector<bool> mLevelFundGetBits() const;
    void SetmLevelFundGetBits(const std::vector<bool>& bits);
    // The current season's 32 pass steps with their running kill totals; null without a pass configuration.
    const std::vector<PassAward>* GetPassAwardList();
    int GetAllStagesCount() const { return static_cast<int>(mAllStageDataList_.size()); }
    std::vector<std::shared_ptr<StageData>>& GetShowStageData() { return mShowStageDataList_; }
    StageData* GetStageData(int index) const;
    StageData* GetAchievedMaxStageData() const;
    void SetCurrentStageData(int index);
    void SetCurrentActivityStageData(int index);
    StageData* GetActivityStageData(int index) const;
    StageData* GetFirstPlayModeStageData(int index) const;
    void SetCurrentFirstPlayModeStageData(int index);
    int GetStageWaveCountByIndex(int index) const;
    void StatisticsKillCount();
    // The rank experience that rank `rank` needs to reach the next: first-container table 10, the row clamped to
    // the table (0 without the table).
    int GetRankUpgradeExp(int rank) const;
    // Adds rank experience; each time it covers the need the rank goes up by one (the surplus carries over) and
    // "RandLevelUp" fires. At the last rank the experience stops one short of the need.
    void AddRankExp(int exp);
    // The localised text of a row of the show-text table (second container, table 20).
    std::string GetShowText(int row) const;
    // The toast "UI_Tips_Common" with the row's show-text (nothing while a tutorial runs); with
    // `canCheckPopGoldDiamond`, rows 4 (short of gold) and 7 (short of diamonds) also open their shop, and the
    // answer is true when one was opened.
    bool ShowTips(int row, bool canCheckPopGoldDiamond, const std::string& comeFrom);
    // The toast with a given text, only when forced, not empty and no tutorial runs.
    void ShowTips(const std::string& text, bool forceShow);
    // Daily-task progress: a task of that kind below its goal counts on, stopping at the goal (then the
    // daily-task state goes with the next sync).
    void UpdateDailyTaskByType(DailyTaskType type, int count);
    void AddBattleTimeLimitBox(int index) { mBattleTimeLimitBoxList_.push_back(index); }
    std::vector<int>& GetBattleTimeLimitBox() { return mBattleTimeLimitBoxList_; }
    void ClearBattleTimeLimitBox() { mBattleTimeLimitBoxList_.clear(); }
    // The results: every box of the battle's list goes to a slot or the mail list (AddTimeLimitBoxToStorage),
    // then the list is empty.
    void StoreBattleTimeLimitBoxes();

    // ---- expedition records (records/GameRunningData_Expedition.cpp) ----

    void InitExpeditionEventData();
    void InitExpeditionModeBoxData();
    void InitExpeditionDifficultyData();
    void InitExpeditionAutoDifficultyData();
    // The record of a row, or null.
    ExpeditionEventData* GetExpeditionEventData(int index);
    ExpeditionModeBoxData* GetExpeditionModeBoxData(int index);
    ExpeditionDifficultyData* GetExpeditionDifficultyData(int index);
    ExpeditionAutoDifficultyData* GetExpeditionAutoDifficultyData(int index);
    // The step before the first whose recommended attack reaches `atk` (the first step itself when that is step
    // 0), the last step when none does; null without steps.
    const ExpeditionAutoDifficultyData* GetExpeditionAutoDifficultyIndexNumByAtk(int atk) const;
    // An expedition stage gets one wave set of the event and difficulty, sized to the player's strength.
    void SetExpeditionActivityExtraData(int replaceIndex, int difficulty);

    // ---- honor road (records/GameRunningData_HonorRoad.cpp) ----

    void InitHonorRoadEventData();
    void InitHonorRoadLevelData();
    // The stage record of a level (the records are reused in turn); null for a negative index or no records.
    StageData* GetHonorRoadStageData(int index) const;
    // The current stage becomes the level's stage with the level's wave set; null (logged) without a stage
    // record or a wave set.
    void SetCurrentHonorRoadData(int index);

    // ---- PvP records (records/GameRunningData_Pvp.cpp) ----

    void InitPvpLevelData();
    void InitPvpRankScoreData();
    void InitIncreaseDmgStageSkillData();
    void InitPvpBattlePassData();
    void InitPvpChatMessageData();
    // The wave sets of a PvpLevelDataType 0..4; null otherwise.
    const std::vector<BattleWaveData>* GetPvpBattleWaveByType(int type) const;
    // A PvP stage takes the wave sets of match kind 0..3; another kind leaves its waves (logged).
    void SetCurrentPvpData(int type);
    // A wave index drawn from the boss sets of the match's kind, or from the enemy set; -1 for none.
    int GetPvpRandomBossWaveIndex();
    int GetPvpRandomEnemyWaveIndex();
    PvpRankScoreData* GetPvpRankScoreData(int index);
    // The tier of a score: the one before the first tier that needs more (row 0 at least), else the last.
    const PvpRankScoreData* GetPvpRankScoreDataByScore(int score) const;
    // The lowest score of the phase the score's tier belongs to (0 in the first phase).
    int GetPvpRankPhasesMinValue(int score) const;
    std::vector<bool> mPvpRankRewardGetBits() const;
    void SetmPvpRankRewardGetBits(const std::vector<bool>& bits);
    PvpBattlePass* GetPvpBattlePassDataByIndex(int index);
    // A phrase of that type drawn uniformly; null when there is none.
    const PvpChatMessage* GetPvpChatMessageDataByType(int type) const;
    std::shared_ptr<IInteractionSkill> GetInteractionSkillData(int index) const;
    // A skill for a PvP pickup: not the last drawn, none used less than 4 waves ago; row 0's without any.
    std::shared_ptr<IInteractionSkill> GetRandomInteractionSkillData();

    // ---- world boss, bounty board and sweeps (records/GameRunningData_ModeRecords.cpp, _Sweeps.cpp) ----

    void InitWorldBossConversion();
    std::map<int, WorldBossConversion>& GetWorldBossConversionDic() { return mWorldBossConversionDic_; }
    // Made once; nothing when it exists.
    void InitBountyConfig();
    BountyConfig* GetBountyBaseConfig() const { return mBountyConfig_.get(); }
    std::map<SweepType, std::shared_ptr<SweepData>>& GetSweepData() { return mSweepDataDic_; }
    int GetSweepDataCount() const { return static_cast<int>(mSweepDataDic_.size()); }
    std::shared_ptr<SweepData> GetSweepDataByType(SweepType type) const;
    // A kind holds one sweep: a second one is ignored (false, so the caller charges nothing). Adding and removing
    // request the sweep section's save.
    bool AddSweepDataByType(SweepType type, const std::shared_ptr<SweepData>& data);
    void RemoveSweepDataByType(SweepType type);
    // The first sweep (by kind) that flies the plane, or null.
    std::shared_ptr<SweepData> GetAllSweepIsHavePlaneByIndex(int planeIndex) const;
    bool IsSweeping(SweepType type) const;
    bool GetSweepIsHaveAndIsCompleteByType(SweepType type) const;
    bool GetAllSweepIsHaveOneComplete() const;
    // ---- equipment operations (items/GameRunningData_Equipment.cpp) ----

    using EquipPtr = std::shared_ptr<BaseEquipmentData>;
    using EquipList = std::vector<EquipPtr>;

    // The item a kind is raised with; none for a kind without one.
    static std::optional<ItemType> UpgradeMaterialOf(GoodType type);
    bool IsCanUpgrade(const BaseEquipmentData& data) const;
    // One more level can be paid: below the maximum, a kind with a material, enough of it and enough gold.
    bool IsEquipmentAchieveUpgradeConditions(const BaseEquipmentData& data) const;
    // (gold, material) spent to bring the piece from level 1 to its level.
    std::pair<int, int> CalculateEquipmentUpgradeConsumed(const BaseEquipmentData& data) const;
    // One level up (the caller has paid); false at the maximum.
    bool UpgradeEquipment(const EquipPtr& data);
    // Three equal pieces into the next; the first's level lives on in the result, the others' spending is
    // refunded into `returnItems`. Null, with `returnItems` empty of a list, unless there are exactly three.
    EquipPtr ForgeEquipments(const EquipList& forgeDataList, std::optional<std::vector<ItemPtr>>& returnItems,
                             bool localSave);
    // Three pieces of one quality into a random piece of that quality (the next one on success).
    EquipPtr RecastEquipments(const EquipList& recastDataList, bool localSave, bool isSuccess);
    // The price of recasting three pieces of a quality (second container table 65): the currency's item row,
    // its cost and the base success percentage; none without a row (logged).
    struct RecastPrice {
        int currencyRow = -1;
        int cost = 0;
        int baseRate = 0;
    };
    static std::optional<RecastPrice> GetRecastPrice(QualityType quality);
    // The random-equipment item row a successful recast of pieces of this kind and quality draws from; none when
    // that quality has no next one, or its item names no equipment to draw.
    static std::optional<int> RecastResultRow(GoodType kind, QualityType quality);
    // The recipe's goal (entry 0, a template) from the two owned pieces after it; the lower one's spending is
    // refunded.
    EquipPtr EvolutionEquipments(const EquipList& dataList, std::optional<std::vector<ItemPtr>>& returnItems,
                                 bool localSave);
    void DismantleEquipment(const EquipPtr& dData, bool localSave);
    // What dismantling returns: one item per entry of the piece's dismantle list, in that order, at its base
    // count; the gold paid for its upgrades goes once to the first gold entry and the material once to the first
    // entry of its kind's material. An entry naming no item is left out (logged); none at all when the upgrade
    // table lacks a level the piece passed (logged).
    std::optional<std::vector<std::shared_ptr<ItemData>>> GetDismantleRefund(const BaseEquipmentData& piece) const;
    // Removes the piece and stores its refund in one step, so no dialog in between can lose either; the answer
    // is the refund to show, none (nothing changed) when it cannot be worked out.
    std::optional<std::vector<std::shared_ptr<ItemData>>> DismantleEquipmentWithRefund(const EquipPtr& piece,
                                                                                       bool localSave);

    // ---- chests, shop packs and the in-battle wheel (records/GameRunningData_Shop.cpp) ----

    void InitShopData();
    TreasureBox* GetTreasureBoxDataByType(TreasureType type);
    // One opening's pieces (new, not stored), with the legend and purple guarantees; none on a data error.
    std::optional<EquipList> GetBoxEquipments(TreasureType type);
    std::vector<GoldSellInfo>& GetGoldSellInfo() { return mGoldSellDataList_; }
    std::vector<DiamondSellInfo>& GetDiamonSellInfo() { return mDiamondSellDataList_; }
    // Up to six prizes, in slot order, for a wheel of that LuckyWheelType (0 coin, 1 pass level, 2 ad).
    std::vector<ItemPtr> GetLuckyWheelData(int wType);

    // ---- time-limit boxes (records/GameRunningData_TimeLimitBox.cpp) ----

    void AddTimeLimitBoxToStorage(int index);
    void UnlockTimeLimitBox(int pos);
    void TimeLimitBoxTimingOver(int pos);
    // Opens "UI_OpenTimeLimitBox" with the box and frees its slot.
    void OpenTimeLimitBox(int pos);
    void QueueTimeLimitBox(int pos);
    // Brings the running timer (and the queued box after it) up to date.
    std::map<int, TimeLimitBox>& CheckTimeLimitBoxData();
    // Drops mail-list boxes that arrived more than a day ago.
    std::vector<std::pair<int, std::int64_t>>& CheckEmailTimeBoxData();
    std::map<int, TimeLimitBox>& GetTimeLimitBoxDic() { return mTimeLimitBoxDic_; }
    std::vector<std::pair<int, std::int64_t>>& GetEmailTimeBoxList() { return mEmailTimeBoxList_; }
    // The equipment piece of an opening of a box of row `index`; null (logged) when none can be drawn.
    EquipPtr GetEquipFromTimeLimitBox(int index);
    std::string GetTimeStr(int totalSeconds) const;

    // ---- rank and idle gold (records/GameRunningData_Rank.cpp) ----

    int GetCurRankUpgradeExp() const { return GetRankUpgradeExp(mRankLevel_); }
    int GetTotalExpVal() const;
    // Gold per minute of absence: the idle talent's base and every wave passed.
    float GetTimeCollecGoldVal();

    // ---- texts, tips, qualities, type icons and avatars (records/GameRunningData_Tips.cpp) ----

    void ShowMoveUpTips(const std::string& text);
    // Waits frame by frame until `go` is gone, then runs the action.
    engine::Routine WaitForTipsClose(engine::Ref<engine::GameObject> go, std::function<void()> delayAction);
    // The gold-for-diamonds window for the missing gold, with the action to run after a purchase.
    void ShowDiamondToGold(int missingGold, std::function<void()> action);
    void RandGameTips();
    std::string GetGameTipsText() const;
    void InitQualityData();
    void InitEquipTypeIcon();
    void InitAvatarData();
    void GetBackIconByType(QualityType type, BaseItemData::SpriteCallback callback) const;
    void GetTypeBackIconByType(QualityType type, BaseItemData::SpriteCallback callback) const;
    std::string GetQualityNameByType(QualityType type) const;
    int GetQualityColorByType(QualityType type) const;
    void GetTypeIconByType(GoodType type, BaseItemData::SpriteCallback callback) const;
    std::map<int, std::shared_ptr<AvatarData>>& GetAllAvatarData() { return mAvatarDataDic_; }
    std::shared_ptr<AvatarData> GetAvatarDataByIndex(int index) const;
    std::shared_ptr<AvatarData> GetCurAvatarData() const { return GetAvatarDataByIndex(mAvatarIndex_); }

    // ---- daily and weekly tasks, activity steps (records/GameRunningData_Tasks.cpp) ----

    void InitDailyTaskData();
    void InitDailyExpAwardsData();
    void InitWeekTaskData();
    OrderedMap<DailyTaskType, DailyTaskData>& GetDailyTaskDic() { return mDailyTaskDataDic_; }
    std::vector<DailyExpAward>& GetDailyExpAwardList() { return mDailyExpAwardList_; }
    OrderedMap<DailyTaskType, WeekTaskData>& GetWeekTaskData() { return mWeekTaskDataDic_; }
    std::vector<int>& GetDailyTaskRewardedIndexes();
    // The first 16 pass steps, whatever the index.
    std::vector<PassAward> GetPassAwardList(int passIndex) const;
    // Weekly progress of a kind, and of the task that counts the weekly tasks done; the task section is marked.
    void UpdateWeekTaskProgress(DailyTaskType type, int count);

    // ---- store products and price texts (records/GameRunningData_Store.cpp) ----

    void InitChargePointInfos();
    void InitStageLimitBuyGiftData();
    // The product type (row) of a pay id; -1 when table 49 has none.
    int GetChargeInfoTypeFromPayId(int payId) const;
    std::vector<std::shared_ptr<ChargePointInfo>>& GetStageLimitBuyGifts() { return mStageLimitBuyGiftList_; }
    std::shared_ptr<ChargePointInfo> GetChargeInfoByType(int type) const;
    // A product of that type was bought (true without one: nothing to sell; the special gift also once the
    // server no longer offers it).
    bool IsPayedByChargeType(int type) const;
    // The gift-pack set of the server configuration carries a special gift (false without a set).
    bool HasSpecialGift() const;
    int GetPayIdFromChargeInfoByType(int type) const;
    std::map<int, std::shared_ptr<ChargePointInfo>>& GetChargePointInfos() { return mChargePointInfos_; }
    // Takes the store's prices over once (again when forced).
    void ParsePaymentData(bool forceRefresh);
    static std::string ReplacePrice2(const std::string& ss, const std::string& price);
    std::string ReplacePrice(const std::string& s, std::string price) const;

    // The activity's "new" mark has been seen today: its stamp (ms), the other-info section, the activity badges.
    void SetUnShowActivityMark(int index);

    // ---- own ranking records and the mail-information request (records/GameRunningData_Profile.cpp) ----

    void SetRankHighestScore(int index, const ExRankData& exData);
    std::map<int, ExRankData>& GetRankScoreDic() { return mExRankDataDic_; }
    // Asks the mail-information service of the settings for the configured user; the handler gets the answer
    // or null. Nothing in the game starts it.
    void PostHttpRequest(std::function<void(const std::optional<std::string>&)> handler);
    // One web request: a form POST when `form` has fields, else a GET; the handler gets the body, or null on a
    // network error or a status other than 200.
    static engine::Routine PostRequest(std::string url, std::map<std::string, std::string> form,
                                       std::function<void(const std::optional<std::string>&)> handler, int timeout);

    // ---- fields, in declared order ----

    std::map<PlaneExtraABType, std::string> mPlaneAttributeDescDic_;
    bool mPlaneAbChangeDirty_ = true;
    std::map<PlaneExtraABType, int> mPlaneAttributeValueDic_;
    std::set<engine::Ref<IItemObject>> mRegisterItemObjectSet_;
    std::map<ItemType, int> mChangeDict_{{ItemType::eDiamond, 0}, {ItemType::eGold, 0}};
    bool mIsWillResetGoldAndDiamondChangeDict_ = false;
    std::map<StageSkillType, std::vector<ExtraSkill>> mSkillAdditionDic_;
    int mDroppedItemCountInBattleScene_ = 0;
    int mDroppedEquipCountInBattleScene_ = 0;
    int mDroppedNMGVCount_ = 0;
    std::map<int, ItemPtr> mDroppedDictInBattleScene_;
    int mDropRate_ = 20;
    int mMaxDropCountInBVattleScene_ = 3;
    int mMaxDropEquipCountInBattleScene_ = 1;
    std::vector<DropEntry> mDropList_;
    int mMaxDropRate_ = 20;
    ConfusionInt mGold = 700;
    ConfusionInt mDiamond = 0;
    ConfusionInt mStamina_ = 0;
    ConfusionInt mAge_ = 0;
    int mTempStamina_ = 0;
    std::set<int> mHadPayIdForChapterGift_;
    bool IsCheckPayId = true;
    bool IsTrail = false;
    std::shared_ptr<std::vector<Email>> mEmails_;
    std::shared_ptr<std::vector<Activity>> mActivities_;
    std::shared_ptr<Notice> mNotice_;
    bool mIsDirtyNotice_ = true;
    std::shared_ptr<PaymentKAC> mPaymentKAC_;
    std::shared_ptr<KAC> mSpecialKAC2_;
    std::shared_ptr<KAC> mSpecialKAC3_;
    std::shared_ptr<KAC> mSpecialKAC4_;
    std::map<int, std::uint64_t> mActivityMarkTimestamps;
    int mDailySupplyItemIndex = 15;
    int mDailySupplyItemCount = 10;
    std::shared_ptr<LuckChestConfig> mLuckChestConfig_;
    std::shared_ptr<HorseRaceLampInfo> mHorseRaceLampInfo_;
    std::shared_ptr<GemWheelConfig> mGemWheelConfig_;
    std::shared_ptr<GemWheelData> mGemWheelData_;
    std::shared_ptr<GemWheel> mGemWheel_;
    ConfusionInt mGemWheelRemainTimes_ = 5;
    std::shared_ptr<CustomGift> mCustomGift_;
    std::shared_ptr<EpicLotto> mEpicLotto;
    std::shared_ptr<Christmas> mChristmasData;
    std::shared_ptr<SpringFestival> mSpringFestivalData;
    std::shared_ptr<TotalPay> mTotalPayData;
    std::shared_ptr<LuckyEpicBox> mLuckyEpicBoxData;
    std::shared_ptr<std::vector<DailyGifts>> mDailyGiftsList;
    std::shared_ptr<std::vector<KAC>> mSuperValueGiftsList;
    std::shared_ptr<std::vector<DynamicOffer>> mDynamicOfferList;
    std::vector<Email> mAllEmails;
    std::vector<Email> mLocalEmails_;
    std::vector<Email> mViewedEmails_;
    std::map<int, std::shared_ptr<PlayerPlaneData>> mAllPlaneDataDic_;
    std::map<EquipGoodPos, std::shared_ptr<BaseEquipmentData>> mEquipedGoodDic_;
    std::vector<std::shared_ptr<BaseEquipmentData>> mAllEquipmentsList_;
    std::vector<std::shared_ptr<ItemData>> mAllItemsList_;
    std::map<int, std::shared_ptr<ItemData>> mAllItemsDic_;
    int mLastEquipPos = -1;
    std::vector<std::shared_ptr<StageData>> mAllStageDataList_;
    std::vector<std::shared_ptr<StageData>> mShowStageDataList_;
    std::shared_ptr<StageData> mCurrentStageData_;
    engine::Ref<BulletGroupList> mBulletGroupList_;
    std::vector<std::shared_ptr<StageData>> mActivityModeDataList_;
    std::vector<std::shared_ptr<StageData>> mFirstPlayModeDataList_;
    std::vector<int> mPlayerLevelUpNeedExpListInBattleScene_;
    std::map<int, std::vector<StageSkillType>> mPlayerLevelUpCanGetSkillsDic_;
    std::map<StageSkillType, std::shared_ptr<StageSkill>> mAllGettedStageSkillDic_;
    std::map<HonorRoadEventType, HonorRoadEventData> mHonorRoadEventDataDic_;
    bool mEquipedEquipmentDirty_ = true;
    std::optional<std::map<int, std::tuple<int, int, int>>> mEquipExtraAdditionAttribute_;
    std::vector<StageSkillType> mAllGettedStageSkillTypeList_;
    std::set<engine::Ref<IDroppedItem>> mRegisterGoldObjectSet_;
    std::set<engine::Ref<IDropExp>> mRegisterExpObjectSet_;
    std::set<StageSkillType> mExcludeStageSkillSet_;
    int mWillGetExpCount_ = 0;
    std::vector<int> mSavedLevelUpInfoList_;
    bool mIsPlayerLvMax_ = false;
    int mPlayerLevelInBattleScene_ = 0;
    int mPlayerExpInBattleScene_ = 0;
    int mDevilSelectedTime_ = 0;
    int mHpRecoverRisePercent_ = 0;
    int mExpRisePercent_ = 0;
    ConfusionInt mPlayerGoldInBattleScene_ = 0;
    bool mIsHasPropExpAddition_ = false;
    std::int64_t mGameTime_ = 0;
    std::vector<StageSkillType> mAllGettedStageSkillTypeListWithExpedition_;
    PurchaseType mPurchaseType_ = PurchaseType::eCommon;
    bool mIsChritmasNoLimit = false;
    bool mIsShowRedeem = false;
    int mRefreshSkillByVideoTimes_ = 0;
    std::map<int, std::vector<RankingShowData>> mAllRankByIndex;
    bool isHaveSelfRank = false;
    std::map<int, ExRankData> mAllSelfRankInfo;
    std::vector<std::shared_ptr<StageData>> mHonorRoadStageDataList_;
    int mPvpSkillCount_ = 0;
    int mCurDropHpRecoveryObjectVal_ = 0;
    int mCurDroppedHpRecoveryObjectCount_ = 0;
    int mCurMaxDroppedHpRecoveryObjectCount_ = 0;
    float mStageEnemyHpRiseFactor_ = 1.0f;
    float mStageEnemyAtkRiseFactor_ = 1.0f;
    int mStageGoldValue_ = 1;
    int mStageExpValue_ = 1;
    std::optional<std::vector<std::shared_ptr<StageSkill>>> mEndlessAvailableSkillList_;
    std::vector<std::shared_ptr<StageSkill>> mPullOutSkillsBox_;
    bool isAsnycSpriteReady = false;
    std::vector<std::shared_ptr<StageAward>> mStageAwardList_;
    bool mTimeRewardTaskTag_ = true;
    bool IsShowExpeditionMainUI = false;
    std::vector<BattleWaveData> mHonorRoadBattleWaveDataList_;
    std::map<int, std::vector<int>> mHonorRoadFixLevelSkillGroup_;
    std::vector<int> mCanUseRandIndex_;
    bool mNeedParseFloatPriceTag = false;
    bool mGotPaymentDataTag_ = false;
    std::map<int, ExRankData> mExRankDataDic_;
    int mMasterOption_ = 0;
    ConfusionInt mCfGoldInBattle = 0;
    ConfusionInt mCfExpInBattle = 0;
    bool mRevivedTag = false;
    int mKillMonsterCountInBattle_ = 0;
    int mKillBossCountInBattle_ = 0;
    std::vector<int> mBattleTimeLimitBoxList_;
    std::map<TalentType, std::shared_ptr<TalentSkill>> mTalentSkillDataMap_;
    TalentUpgradeData mTalentUpgradeData;
    int mMaxTalentLevel_ = 72;
    int mMaxRankLevel_ = 99;
    int mRankLevel_ = 0;
    int mRankExp_ = 0;
    int maxStamina_ = 0;
    int mStaminaRecoverTime_ = 0;
    std::int64_t mStaminaTimeStamp_ = 0;
    int mGetStaminaFreeTimes_ = 0;
    std::shared_ptr<BaseEquipmentData> mExchangeEquipData_;
    engine::Ref<RowCell> mLastOpenedEquipCell;
    bool mVibrateTag_ = false;
    bool mIsLoadVibrate_ = false;
    bool mUseHighQuality_ = true;
    bool mHadShowChangeQualityHint_ = false;
    bool mIsAutoPickupTag_ = true;
    int mAchieveStage_ = 0;
    int mAchieveWave_ = 0;
    int mEndlessWave_ = 0;
    int mEndlessTime_ = 0;
    std::vector<PassAward> mAllPassAwardList_;
    std::optional<std::vector<PassAward>> mCurPassAwardList;
    int mPassSeasonInt_ = -1;
    int mTokenSeasonInt_ = -1;
    int mPassKillCount_ = 0;
    int mNormalPassBit_ = 0;
    int mTokenPassBit_ = 0;
    bool mHasPassToken_ = false;
    int mLoadingTipsIndex_ = 0;
    int mMedalGotTag_ = 0;
    int mMedalGotTagNew_ = 0;
    int mAvatarIndex_ = 0;
    std::string mNameStr_;
    std::int64_t mTotalGameTime_ = 0;
    int mTotalKillCount_ = 0;
    int mSexIndex_ = 2;
    std::string mSignStr_;
    std::vector<EvolutionData> mEvolutionDataList_;
    std::vector<LevelFund> mLevelFundList_;
    std::vector<ShopEpicAwardData> mShopEpicAwardDataList;
    std::vector<BattleWaveData> mPvpBattleWaveDataList_;
    std::vector<BattleWaveData> mPvpCoinLevelWaveDataList_;
    std::vector<BattleWaveData> mPvpDiamondLevelWaveDataList_;
    std::vector<BattleWaveData> mPvpCoinBossLevelWaveDataList_;
    std::vector<BattleWaveData> mPvpDiamondBossLevelWaveDataList_;
    std::vector<BattleWaveData> mPvpEnemyLevelWaveDataList_;
    int mPvpPassSeasonInt_ = -1;
    int mPvpTokenSeasonInt_ = -1;
    bool mHasPvpPassToken_ = false;
    // The win-count pass's claimed levels by key, one entry per level, so a pass may have any number of levels.
    std::set<int> mNormalPvpPassBit_;
    std::set<int> mTokenPvpPassBit_;
    std::shared_ptr<BattlePassConfig> mBattlePassConfig;
    std::shared_ptr<BattlePassConfig> mBattlePassConfigBak;

    // Economy records and their progress.
    std::map<TreasureType, TreasureBox> mTreasureBoxDic_;
    std::vector<DiamondSellInfo> mDiamondSellDataList_;
    std::vector<GoldSellInfo> mGoldSellDataList_;
    std::map<QualityType, QualityData> mQualityDataDic_;
    std::map<GoodType, std::string> mEquipTypeIconAAPathDic_;
    // Insertion order is the display order.
    OrderedMap<DailyTaskType, DailyTaskData> mDailyTaskDataDic_;
    std::vector<DailyExpAward> mDailyExpAwardList_;
    OrderedMap<DailyTaskType, WeekTaskData> mWeekTaskDataDic_;
    std::map<int, std::shared_ptr<ChargePointInfo>> mChargePointInfos_;
    std::vector<std::shared_ptr<ChargePointInfo>> mStageLimitBuyGiftList_;
    std::map<int, std::shared_ptr<AvatarData>> mAvatarDataDic_;
    // Slot (0 to 3) -> box; a free slot is absent.
    std::map<int, TimeLimitBox> mTimeLimitBoxDic_;
    // (box row, seconds it arrived) of boxes that found no free slot.
    std::vector<std::pair<int, std::int64_t>> mEmailTimeBoxList_;

    // The model as the ui layer reaches it, bound from creation to destruction.
    std::shared_ptr<void> mUiLink_;

    // Members the saves use
    // The PvP rank ladder's tiers by row; their reward flags are kept by the other-info-2 section.
    std::map<int, PvpRankScoreData> mPvpRankScoreDataList_;
    // Ids of server mails the player deleted or claimed; the configuration's copies of them are dropped (kept
    // by the other-info-2 section).
    std::set<std::string> mDeletedServerMailIds_;

    // Mode records.
    std::map<int, ExpeditionEventData> mExpeditionEventDataDic_;
    std::map<int, ExpeditionModeBoxData> mExpeditionModeBoxDataDic_;
    std::map<int, ExpeditionDifficultyData> mExpeditionDifficultyDataDic_;
    std::map<int, ExpeditionAutoDifficultyData> mExpeditionAutoDifficultyDataDic_;
    // The tier rows of each phase, in row order.
    std::map<PvpRankPhasesType, std::vector<int>> mPvpRankScorePhases_;
    std::map<int, PvpBattlePass> mPvpBattlePassDic_;
    std::map<int, PvpChatMessage> mPvpChatMessageDic_;
    std::map<int, std::shared_ptr<IInteractionSkill>> mIncreaseDmgStageSkilDic_;
    std::map<int, WorldBossConversion> mWorldBossConversionDic_;
    std::shared_ptr<BountyConfig> mBountyConfig_;
    std::map<SweepType, std::shared_ptr<SweepData>> mSweepDataDic_;

private:
    using Section = IModelHost::Section;

    // The lowest need of the tiers of a phase (int max without tiers).
    int LowestNeedOfPhase(PvpRankPhasesType phase) const;

    // Marks a save section for the next full save and bumps the sync version (nothing without a host).
    static void MarkSection(Section section);
    bool IsArchiveLoaded() const;
    // The wingman values read the piece in one of the two wingman slots.
    int WingmanAttackValue(EquipGoodPos pos);
    int WingmanExtraValue(EquipGoodPos pos, ExtraSkillType type) const;
    // The roulette's fixed result (or -1) and its candidates, without drawing.
    int TalentRoulette(std::vector<TalentType>& candidates) const;
    // The chest cache is stale; the controller checks the chests on the next frame.
    void MarkChestsDirty();
    // The first key ever owned is remembered in the other-info section; the shop shows the new count.
    void NoteKeyGain(bool archiveLoaded);
    // The "+gold" text that rises and fades over a collected coin.
    void ShowGoldText(engine::GameObject* coin, int value);
    // Drop rate and limits of the battle: the endless values in endless mode (when asked), else the stage's.
    void TakeDropLimits(bool endlessRule);
    // Equipment operations' steps: a piece out of the storage list (by identity), a slot taking a new piece or
    // emptied, and upgrade spending given back as the kind's material and gold (the gold refunded is answered).
    void RemoveEquipmentFromStorage(const EquipPtr& piece);
    void PutIntoSlot(EquipGoodPos pos, const EquipPtr& piece);
    void EmptySlot(EquipGoodPos pos);
    int RefundSpending(int gold, int material, GoodType kind, std::vector<ItemPtr>& returnItems);
    // Box draws: one piece of a link, and a pool piece in place of a drawn one at a uniform position.
    EquipPtr MakeBoxPiece(int table, int row);
    void ReplaceAtRandom(EquipList& drawn, const EquipPtr& piece);
    // The box section written at once (every slot and mail-list change).
    void SaveTimeLimitBoxes();
    // The diamonds and the event of each rank gained.
    void GrantRankUp();
};

}  // namespace game
