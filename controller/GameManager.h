#pragma once

#include "controller/endless/ChestData.h"
#include "controller/links/ITimelineDirector.h"
#include "controller/links/IWaveController.h"
#include "controller/modes/ExpeditionModeData.h"
#include "framework/ConfusionInt.h"
#include "framework/Singleton.h"
#include "framework/data/BulletGroupList.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "model/GameEnums.h"
#include "model/GameRunState.h"
#include "model/IModelHost.h"
#include "model/links/IInteractionSkill.h"
#include "model/links/IPlayer.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMissionRuntime.h"
#include "model/records/HonorRoadEventType.h"
#include "model/records/NewComerSign.h"
#include "model/records/SweepType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/SpriteAtlasManager.h"
#include "platform/engine/TimeZone.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/links/ItemEnums.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Activity;
class ActivityLevelStatus;
class DailyTaskStatus;
class FbInformation;
class KAC;
class PaymentItems;
class Person;
namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class ArchiveData;
class BaseEquipmentData;
class BaseItemData;
class BundleContainer;
class ChargePointInfo;
class IAssetBundleLink;
class IBulletEmitterSpawner;
class GameProtoObjectsManager;
class GameRunningData;
class IBattleFlowHooks;
class ITimelineCallbacks;
class IBaseItemData;
class IItemObject;
class ITimelineControl;
class IOnlineLink;
class ISaveLink;
class ItemData;
class PlayerPlaneData;
class StageData;
class StageSkill;
class UuidArchiveData;

// The game controller: one per process, kept across scene loads, owner of the player model and of the links to
// the subsystems built on it. Every frame it advances the server clock, the play time, the battle timer and the
// countdowns. The class is spread over several sources by theme (GameManager*.cpp here and in battle/); fields
// other parts of the game read and write are public, as those parts expect. The run state the model reads and
// writes is its base GameRunState; what the model asks of it is IModelHost, attached from creation to destruction.
class GameManager : public Singleton<GameManager>, public GameRunState, public IModelHost {
public:
    using GameState = game::GameState;
    using GameModeType = game::GameModeType;
    using ActivityType = game::ActivityType;
    using StageType = game::StageType;
    using StageDifficulty = game::StageDifficulty;
    enum class PlayerFightStatus { eNone = 0, eFree = 1, eFighting = 2, eFightEnd = 3 };
    enum class Language { English = 0, Chinese, TW, JA, KO, PT, FR, DE, RU, ES, ID, IT, AR, TR };
    using BeAttackEffectType = game::BeAttackEffectType;
    using HonorRoadEventType = game::HonorRoadEventType;
    using PlayState = ITimelineDirector::PlayState;
    using EndlessDropData = game::EndlessDropData;
    using EndlessWaveData = game::EndlessWaveData;
    using ChestData = game::ChestData;
    using SweepType = game::SweepType;

    GameManager();
    ~GameManager() override;

    static std::string FullTypeName() { return "GameManager"; }

    // ---- statics (start values restored by Runtime::Reset) ----
    struct Statics {
        float StageModelDistance = 5.5f;
        engine::Vector3 StageModelScale{0, 0, 0};
        float StageModelMaxScale = 0.93f;
        float StageModelMinScale = 0.7f;
        int GAME_CN = 0;
        std::string CHANNEL;
        int USE_BACKEND = 0;
        bool IS_CHECK_GAMEDATA_VERSION = true;
        bool IS_VIP_SKIP_REWARD_AD = true;
        bool IsCanPlay = true;
        int BossRushAcID = 6;
        int WorldBossAcID = 5;
        int IllegaAcID = 2;
        int YuanzhenAcID = 8;
        int mUL_ActivityLevel = 3;
        engine::Ref<engine::Behaviour> mDynamicAAAObj_;
        std::map<std::string, engine::Ref<engine::SpriteAtlas>> mSADic_;
        bool HasRequestLogin = false;
        std::string mPlatform_ = "anonymous";
        // The platform was cleared (a social sign-in without one): it reads as "taptap" from then on.
        bool mPlatformSet_ = true;
        bool mDeviceIdLogged_ = false;
        std::uint64_t BlackExpiredTime = 0;
        std::string BlackShowUid;
        bool isOpenChapterGift = false;
        bool IsForceOverwrite = false;
        bool ApplicationIsQuit = false;
        float PayFeedback = 0.99f;
        int FeedBackRatio = 2;
        int GameVersionInt = 8;
        int CheckEmailInterval = 5400;
        float OfflineRerwad = 1800;
        bool mIsAdShowing = false;
        bool mIsTestResetDaily = false;
        float mTestResetAdditionDays = 0;
        float mTestResetAdditionHours = 0;
        float mTestResetAdditionMinutes = 0;
        bool IsSkipCheckDataVersion = false;
        bool mConfigSkipCheckDataVersion = false;
        std::optional<std::string> ForceUpdateAppUrl;
        std::optional<std::string> UpdateAppUrl;
    };
    static Statics& StaticValues();
    static void Internal_Reset();

    static inline float& StageModelDistance = StaticValues().StageModelDistance;
    static inline engine::Vector3& StageModelScale = StaticValues().StageModelScale;
    static inline float& StageModelMaxScale = StaticValues().StageModelMaxScale;
    static inline float& StageModelMinScale = StaticValues().StageModelMinScale;
    static inline int& GAME_CN = StaticValues().GAME_CN;
    static inline std::string& CHANNEL = StaticValues().CHANNEL;
    static inline int& USE_BACKEND = StaticValues().USE_BACKEND;
    static inline bool& IS_CHECK_GAMEDATA_VERSION = StaticValues().IS_CHECK_GAMEDATA_VERSION;
    static inline bool& IS_VIP_SKIP_REWARD_AD = StaticValues().IS_VIP_SKIP_REWARD_AD;
    static inline bool& IsCanPlay = StaticValues().IsCanPlay;
    static inline int& BossRushAcID = StaticValues().BossRushAcID;
    static inline int& WorldBossAcID = StaticValues().WorldBossAcID;
    static inline int& IllegaAcID = StaticValues().IllegaAcID;
    static inline int& YuanzhenAcID = StaticValues().YuanzhenAcID;
    static inline int& mUL_ActivityLevel = StaticValues().mUL_ActivityLevel;
    // The shared attacker for damage dealt by effects rather than by a bullet or a body; made at the first
    // creation by SharedAttackerFactory.
    static inline engine::Ref<engine::Behaviour>& mDynamicAAAObj_ = StaticValues().mDynamicAAAObj_;
    static inline std::map<std::string, engine::Ref<engine::SpriteAtlas>>& mSADic_ = StaticValues().mSADic_;
    static inline bool& HasRequestLogin = StaticValues().HasRequestLogin;
    static inline std::string& mPlatform_ = StaticValues().mPlatform_;
    static inline bool& mPlatformSet_ = StaticValues().mPlatformSet_;
    static inline bool& mDeviceIdLogged_ = StaticValues().mDeviceIdLogged_;
    static inline std::uint64_t& BlackExpiredTime = StaticValues().BlackExpiredTime;
    static inline std::string& BlackShowUid = StaticValues().BlackShowUid;
    static inline bool& isOpenChapterGift = StaticValues().isOpenChapterGift;
    static inline bool& IsForceOverwrite = StaticValues().IsForceOverwrite;
    static inline bool& ApplicationIsQuit = StaticValues().ApplicationIsQuit;
    static inline float& PayFeedback = StaticValues().PayFeedback;
    static inline int& FeedBackRatio = StaticValues().FeedBackRatio;
    static inline int& GameVersionInt = StaticValues().GameVersionInt;
    static inline int& CheckEmailInterval = StaticValues().CheckEmailInterval;
    static inline float& OfflineRerwad = StaticValues().OfflineRerwad;
    static inline bool& mIsAdShowing = StaticValues().mIsAdShowing;
    static inline bool& mIsTestResetDaily = StaticValues().mIsTestResetDaily;
    static inline float& mTestResetAdditionDays = StaticValues().mTestResetAdditionDays;
    static inline float& mTestResetAdditionHours = StaticValues().mTestResetAdditionHours;
    static inline float& mTestResetAdditionMinutes = StaticValues().mTestResetAdditionMinutes;
    static inline bool& IsSkipCheckDataVersion = StaticValues().IsSkipCheckDataVersion;
    static inline bool& mConfigSkipCheckDataVersion = StaticValues().mConfigSkipCheckDataVersion;
    static inline std::optional<std::string>& ForceUpdateAppUrl = StaticValues().ForceUpdateAppUrl;
    static inline std::optional<std::string>& UpdateAppUrl = StaticValues().UpdateAppUrl;

    // The language chosen on the very first start, by the device's language; a language without an entry
    // starts as English.
    static const std::map<engine::SystemLanguage, Language>& TransLanguageDic();
    static Language StartLanguage(engine::SystemLanguage system);

    // Adds the shared attacker's component to the object made for it; installed by the bullet engine.
    static inline std::function<engine::Behaviour*(engine::GameObject& holder)> SharedAttackerFactory;

    // ---- the model's host: the run state, the section marks and the routines (the rest is marked below) ----
    GameRunState& RunState() override { return *this; }
    // The section's writer over mArchiveData_ with (true, false), then Sync.
    void MarkSection(Section section) override;
    void SaveSectionNow(Section section) override;
    engine::Coroutine StartCoroutine(engine::Routine routine) override;
    using Singleton<GameManager>::StartCoroutine;

    // ---- state, mode and stage (the reads are GameRunState's) ----
    // Leaving the battle (eEndPlay) stops the play routines started by name.
    void SetmGameState_(GameState state);
    int GetActivityModeType() const { return mActivityModeType_; }
    int GetSrcActivityModeType() const { return mSrcActivityModeType_; }
    float GetCurrentStageProgress() const { return mRunningStageProgress; }
    void UpdateRunningStageProgress();
    engine::Ref<BulletGroupList> GetAllWaveData() const { return mAllWavesData_; }
    void SetPlayerControlMode(int mode);
    int GetPlayerControlMode() const { return mPlayerControlMode_; }
    int PlayerWarZoneID() const { return mPlayerWarZoneID; }
    void SetPlayerWarZoneID(int) {}
    void DoTestPop();
    // The stored preference "LocalLanguage": 1000 until a language is chosen, else a Language value.
    int mLocalLanguage_() const;
    void SetmLocalLanguage_(int language);
    void SetConsumGemCout(int value) { mConsumeGemCount_ = value; }
    // The full save: every section into the save object (the save is written to storage on pause and quit).
    void Save();
    std::string BoughtDiamondTags() const;
    void SetBoughtDiamondTags(const std::string& tags);

    // ---- stage selection ----
    void SetCurrentStageIndex(int index);
    void SetCurrentStageEndless();
    void SetCurrentActivityModeType(int type, bool SrcSet);
    void SetCurrentFirstPlayModeIndex(int index);
    void SetCurrentHonorRoadModeIndex(int index);
    int GetCurrentActivityModeType() const { return mActivityModeType_; }

    // ---- services ----
    // Column 17 of row `acid` of the second container's table 47; -1 for an id outside that table.
    static int GetActivityUnlockLevel(int acid);
    static int UL_ActivityLevel() { return mUL_ActivityLevel; }
    void ResetAssetBundle();
    void RegisterSceneBackgroundMaterial(engine::Material* m);
    // A child object "NetNode" of the controller, made on first use.
    engine::Transform* NetNode();
    void RunCustomTimelineEvent(const std::string& s);
    void ShowSystemMemFree(const std::string&) {}
    void AwakeTime();
    void ResetOfflineRewardTimer() { mOfflineTipsCounter_ = 0; }
    bool IsShowOfflineRewardTip() const;
    // Called once by the first scene: answers the engine's requests for sprite atlases.
    static void RegisterSpriteAtlasManagerCallBack();
    engine::Routine DoLowMemoryLogic();

    // ---- persistence and online links (forwarded) ----
    bool IsArchiveLoaded() const override;
    void Sync() override;
    // Sync() as well; nothing reports back, so `onDone` is never called.
    void Sync(const std::function<void(bool)>& onDone);
    void SyncSilence(const std::function<void(bool)>& onDone);
    void SyncAll();
    // The user-data record changed: marked, and Sync().
    void UpdateUD();
    // A confirmed sync of snapshot `id` (-1: whatever is pending) clears the sync marks; another id is stale.
    void OnSyncComplete(int id);
    // The login uuid for error reports; "Default" without a controller or a login uuid.
    static std::string LogErrorUUID();
    // A self-test of the save's replace step in "GameArchives/Test/" of the install folder; nothing calls it.
    void TestReplace();
    void SaveArchiveData(bool realSave);
    void UpLoadUserData(bool force) override;
    void RecordNewItem(const BaseItemData& data) override;
    void SaveOtherInfo(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveEquipmentData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveItemData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveGoldValue(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SavePowerData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveTaskData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveTanlentSkillData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SavePlayerInfo(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveStageProgress(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveRankData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveExpeditionModeData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveExpeditionModeReviveState(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveHonorRoadData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveSweepData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveSweepTypeUnluckTag(ArchiveData* archive, bool isDirectSave, bool realSave);
    void saveDotData(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveSupplyInfo(ArchiveData* archive, bool isDirectSave);
    void SaveBountyMissionData(ArchiveData* archive, bool isDirectSave);
    void SaveTimeLinitBoxData(ArchiveData* archive, bool isDirectSave);
    void SaveWorldBossConversionData(ArchiveData* archive, bool isDirectSave);
    // Stores nothing; with both flags it marks the save file changed.
    void SaveDailyVar(ArchiveData* archive, bool isDirectSave, bool realSave);
    void SaveSection(const std::string& saverName, ArchiveData* archive, bool isDirectSave, bool realSave);
    void LoadOrCreateArchieve(const std::string& uuid);
    void LoadArchiveData();
    bool ArchiveIsLoad() const { return IsArchiveLoaded(); }
    // The save was read with a damaged part (kept aside by the save files); the game goes on with what loaded.
    bool ArchiveIsLoadError() const;
    // The battle-resume sections (battle/GameManagerBattleSave.cpp).
    void SaveBattleData(ArchiveData* data, bool isDirectSave);
    void SaveBattleDetailData(ArchiveData* data, bool isDirectSave);
    void SaveExpeditionBattleData(ArchiveData* data, bool isDirectSave, bool isOutGame);
    void LoadBattleData(ArchiveData* data);
    void LoadBattleDetailData(ArchiveData* data);
    void LoadBattleExpeditionData(ArchiveData* data);
    // The expedition section at its start values.
    void ResetExpeditionBattleData(ArchiveData* data, bool isDirectSave);
    // The extra copy into the expedition section, once per process; and back into the extra-copy fields.
    void SaveBattleExpeditionDataExtra(ArchiveData* data, bool isDirectSave);
    void LoadBattleExpeditionDataExtra(ArchiveData* data);
    void doGetCoinReachValueDot(int coinCount) override;
    void doSaveGetDiamondValue(int diamondCount) override;
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) override;
    void DoSaveGoodsGetValue(const BaseItemData& data) override;
    void doEquipmentChangeDot(bool isAdd, const std::string& action,
                              const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) override;
    // The one way every first-time event goes out (controller/services/FirstTimeEvents.h names them and their
    // bits): unless forced tutorials are off, the first time its bit is clear the bit is set, the event is sent
    // with an empty value and the first-time section is written at once. A name that is no first-time event is
    // logged and sends nothing.
    void DoFirstTimeDotLogic(const std::string& name);
    // That bit of the first-time set; false outside it.
    bool GetFirstTimeProgressByIndex(int index) const;

    // A pooled floating text of kind `baet` on the battle canvas at `objTrans` (battle/GameManagerBattleEffects.cpp).
    engine::GameObject* GetBattleEffectTextObjectAndAddToEffectCanvas(engine::Transform* objTrans,
                                                                      const std::string& text, BeAttackEffectType baet,
                                                                      bool isFirstReward) override;
    // Task progress of a kind (a DailyTaskType), counted by the player model.
    void UpdateDailyTaskByType(int type, int count);
    void UpdateWeekTaskProgress(int type, int count);
    void ChangeQuality(bool useHighQuality, bool forceChange, bool lowMemory);

    ISaveLink& SaveLink() const { return *mSaveLink_; }
    IOnlineLink& OnlineLink() const { return *mOnlineLink_; }
    // Null puts the installed link back (tests, and the modules that install a link after creation).
    void SetSaveLink(std::unique_ptr<ISaveLink> link);
    void SetOnlineLink(std::unique_ptr<IOnlineLink> link);
    // ---- real-money purchases and grants ----
    // A purchase waits this long (real time) for its result before another may start.
    static constexpr double kPurchaseTimeoutSeconds = 60;
    // The show text toasted when a purchase fails.
    static constexpr int kTipPurchaseFailed = 121;
    // Hands a purchase to the online services: refused with a line while another is in flight or when the pay id
    // is no product. True when the SDK was asked.
    bool PayWithPayload(int payId, const std::string& payload);
    // The same, for a payload not yet enciphered, and for a product's own rewards; false, with a line, when
    // nothing went to the SDK.
    bool PayWithUnEncryptPayload(int payId, const PaymentItems& payload);
    bool PayChargePoint(const ChargePointInfo& info);
    bool IsPurchaseInFlight() const;
    // The end of a purchase's result (NimboSdk::PaymentResult): success and cancel clear the one in flight; a
    // failure or a payment-system error also fires "PaymentResultFailed" with the pay id and toasts.
    void EndPurchase(int result, int payId);
    // Stores `list` (random items drawn once, here) with `reason`, saves, then shows it in "UI_GotItem"; a dialog
    // that cannot open is logged and the grant stays. The drawn list comes back.
    std::vector<std::shared_ptr<BaseItemData>> GrantItems(const std::vector<std::shared_ptr<BaseItemData>>& list,
                                                          const std::string& reason, bool title);
    int mPurchaseInFlightPayId_ = -1;
    double mPurchaseStartedAt_ = 0;
    // The diamond lack shop is open for a one-draw or ten-draw chest purchase that lacked diamonds.
    bool mShowLuckyOnceShopTag_ = false;
    bool mShowLuckyTenShopTag_ = false;

    IBattleFlowHooks& BattleHooks() const { return *mBattleHooks_; }
    // Null puts the game's own hooks back.
    void SetBattleHooks(std::unique_ptr<IBattleFlowHooks> hooks);
    IAssetBundleLink& BundleLink() const { return *mBundleLink_; }
    // Null puts the installed one back.
    void SetBundleLink(std::unique_ptr<IAssetBundleLink> link);
    void SetBulletEmitterSpawner(std::unique_ptr<IBulletEmitterSpawner> spawner);
    ITimelineCallbacks& TimelineCallbacks() const { return *mTimelineCallbacks_; }
    // Null puts the controller's own back.
    void SetTimelineCallbacks(std::unique_ptr<ITimelineCallbacks> callbacks);

    // ---- deferred actions and countdowns ----
    using Action = std::function<void()>;
    engine::Coroutine PushActionNextFrame(Action action) override;
    // At once, inside the call, when `delay` <= 0.
    engine::Coroutine PushActionDelayFrame(Action action, int delay);
    // Real (unscaled) seconds.
    engine::Coroutine PushActionDelaySeconds(Action action, float delay);
    // Game (scaled) seconds: stands still while the game is paused.
    engine::Coroutine PushActionDelayGameSeconds(Action action, float delay);
    // A real-time delay kept under `key`, replacing (and stopping) the one kept there before.
    void PushActionDelaySeconds(const std::string& key, Action action, float delay);
    void StopDelayActionByName(const std::string& key);
    engine::Routine NextFrameAction(Action action);
    engine::Routine DelayFrameAction(Action action, int frame);
    engine::Routine DelaySecondsAction(Action action, float delay);
    engine::Routine DelaySecondsActionByTimeScale(Action action, float delay);
    // Made here it is kept under no key, so it removes none when it ends.
    engine::Routine DelaySecondsActionByName(std::string name, Action action, float delay);
    void RegisterDelayEvent(const std::string& eventName, std::int64_t countDownTime, Action callback);
    // `timestamp` in ms since 1970 UTC; a time in the past is ignored.
    void RegisterTimeEvent(const std::string& eventName, std::uint64_t timestamp, Action callback);
    static bool IsADShowing() { return mIsAdShowing; }
    static void SetIsADShowing(bool showing);
    static void PushADCloseAction(const Action& action);
    static engine::Routine DoADCloseAction(Action action);
    void DoRegisterCountDownEventUpdate();

    // ---- prototypes, registered objects, timelines and sounds ----
    engine::GameObject* GetProtoTypeObject(int index);
    engine::GameObject* GetProtoTypeObject(const std::string& name) override;
    bool AddProtoTypeObject(const std::string&, engine::GameObject*) { return false; }
    void ClearProtoTypeObject() { mProtoTypeObjectSaver_.clear(); }
    void RegisterGameObject(const std::string& name, engine::GameObject* go);
    void UnregisterGameObject(engine::GameObject* go);
    void ClearRegisterGameObject();
    engine::GameObject* GetRegisterGameObject(const std::string& name) const;
    template <class T>
    T* GetRegisterGameObject(const std::string& name) const {
        engine::GameObject* go = GetRegisterGameObject(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static engine::Behaviour* GetDynamicAttackerAndAttackable() { return mDynamicAAAObj_.get(); }
    void RegisterTimeLinePlayer(const std::string& name, ITimelineDirector* pd);
    void UnRegisterTimeLinePlayer(const std::string& name);
    ITimelineDirector* GetTimeLinePlayerByName(const std::string& name) const;
    // Plays the named timeline; when it stops, its end action runs. With no timeline of the name registered
    // (scenery without that cut scene) it logs once and runs the end action at once.
    void PlayTimeLine(const std::string& name);
    // What the end of the named timeline does; an empty action removes it. The controller registers
    // "PlayerEnter" (the plane's entry), whose end resumes the plane's weapons.
    void SetTimeLineEndAction(const std::string& name, std::function<void()> action);
    void PauseOrResumeTimeLine(bool pause);
    void SetTLOverTag(bool isOver) { mTLOverTag = isOver; }
    engine::Routine PlayTimeCoroutine(double d, engine::Ref<ITimelineDirector> pd);
    // Runs the end action of `name` once `pd` has stopped or is gone.
    engine::Routine WaitTimeLineEnd(std::string name, engine::Ref<ITimelineDirector> pd);
    void RunTimeLineEnd(const std::string& name);
    void PlaySound(int seID) override;
    void PlayMusic(int seID, bool loop);
    void PlayBGMInBattleScene(bool isBoss);
    void PlayBGMInEndlessMode(bool isBoss);
    engine::Routine BeforeStartGame_LoadProtoTypeObject();

    // ---- start-up chain (GameManagerStartUp.cpp) ----
    // The whole chain the splash runs, with its progress bar; the boot scene runs it until the splash lands.
    engine::Routine StartUpChain(engine::Ref<engine::Slider> bar);
    engine::Routine LoadEditorData();
    engine::Routine InitWhenGameStart(engine::Ref<engine::Slider> slider);
    engine::Routine BeforeStartBattle_LoadProtoTypeObject();
    // Both containers from the downloaded game-data bundles, each only after its file matched its listed MD5;
    // a step that fails keeps that container. Nothing starts it.
    engine::Routine LoadNewVersionEditorData();
    void LoadEditorDataInTestScene();
    void SetDataWhenAppStart();
    void CheckShowVideoReviveAlways() { mShowVideoReviveAlways_ = true; }
    // The loading scene's dispatch of the game state (eReadyPlay: the battle; eNormal, eEndPlay: the menu).

    // ---- sign-in, identity and SDK hooks (services/GameManagerSignIn.cpp) ----
    static std::string Platform();
    // None is a cleared platform.
    static void SetPlatform(std::optional<std::string> platform);
    static std::string DeviceID();
    // The SDK's country setting in upper case (empty without one).
    static std::string Country();
    static void UploadErrorMsg(const std::string& msg);
    void ParseSDKExtraData();
    void DoSdkPreparAndLogin();
    // The SDK's sign-in; without an answer in 10 s of real time the game goes on as if it failed.
    void StartSignIn();
    void OnNetworkStatusChange(int status);
    void OnDeepLinkReceived(const std::string& url);
    void OnGoogleLogin(int type, const std::string& googleId);
    void LoginCallback(bool isSuccess);
    // A link whose host and path are in the setting "comeBackDeepLinks".
    static bool IsComeBackLink(const std::string& url);
    // The identity file's login uuid and open id (through the save link); the setters write only a new value.
    static std::string LoginUuid();
    static void SetLoginUuid(const std::string& uuid);
    static std::string LoginOpenID();
    static void SetLoginOpenID(const std::string& openId);
    // Whether the splash offers the sign-in that allows anonymous accounts: no controller or identity file, or
    // an account without a social binding.
    static bool IsShowAnonymousLogin();
    // The "username" of the SDK's profile; empty when the profile has no such text.
    std::string GetLoginUserName() const;
    // Social sign-in and sign-out exist only on the China channel (GAME_CN 1).
    void Login();
    void Logout();
    // A re-login under a social account: binds the account to an id and restarts the game at the splash.
    void LoginByOpenIdGoSplash(const std::string& openId, const std::optional<std::string>& platform);
    // The identity of a social sign-in: the platform and account id, the uuid mapped to them (else the login
    // uuid, else the device id) as the login uuid, and the identity file's social mark.
    void BindSocialAccount(const std::string& openId, const std::optional<std::string>& platform);
    void LoginByOpenId(const std::string&, const std::string&) {}
    void LoginByUUid(const std::string&) {}
    bool IsNeedVipCompensation() const { return mIsNeedVipCompensation; }
    // Stores the flag, makes the compensation mail when it is set, and marks the other-info section.
    void SetIsNeedVipCompensation(bool value);
    // The start-up's VIP movie-ticket mails (online services).
    void GeneratorVip20MovieTicket();
    void GenerateVipMovieTickets();
    void GeneratePayOrderMail() {}
    // VIP medals: the player model's old and new tags (0 none, 1 silver, 2 gold); services/GameManagerVip.cpp.
    int MedalTag(bool isNew) const;
    bool IsSilverVip() const;
    bool IsShowSliverIcon() const { return IsSilverVip(); }
    bool IsShowGoldIcon() const { return IsGoldVip(); }
    bool IsShowNormalIcon() const { return !IsSilverVip() && !IsGoldVip(); }
    bool IsVVip() const;
    bool IsNoVip() const;
    bool IsOldVip() const { return MedalTag(false) > 0; }
    bool IsNewVip() const { return MedalTag(true) > 0; }
    int VipIndex() const { return MedalTag(false) >= 1 ? MedalTag(false) : MedalTag(true); }
    bool IsNoAdByVip() const { return false; }
    bool IsChina() const { return false; }
    // The lucky epic-box event (services/GameManagerEpicBox.cpp): chests opened in the shop while it runs count
    // towards its rewards, with one analytics mark per threshold reached.
    void CheckToAddOpenCount(int count);
    bool CanEpicBoxRewardGet() const;
    const std::string& NoticeMsg() const { return mNoticeMsg_; }
    void SetNoticeMsg(const std::string& msg);
    // A new notice record for the player model's notice check; an empty text clears the notice.
    void SetNotice(const std::string& msg, int type);

    // ---- the local day (services/GameManagerNewDay.cpp) ----
    // Starts watching: a countdown to the next local midnight; CheckLocalDayChange also runs on every return
    // from the background. A new local date calls the save link's new-day step.
    void WatchLocalDay();
    void CheckLocalDayChange();
    void RegisterNextLocalMidnight();

    // ---- daily task state (services/GameManagerDailyTasks.cpp) ----
    // Resets the daily tasks unless they were last reset today (local date).
    void CheckNewDayAndRestDailyTaskData();
    void UpdateDailyTaskData();
    // Fills (and makes, when null) the snapshot record from the current state and answers it.
    DailyTaskStatus& GenNewDailyTaskStatus(std::shared_ptr<DailyTaskStatus>& status, bool isReset);
    // A server snapshot: standard Base64 of the record's wire form; a bad one changes nothing.
    void CheckResetDailyTask(const std::string& taskStatusStr);
    void SyncDailyTaskStatusSilent() override;
    void SetDailyTaskSyncFlag();
    std::vector<int>& GetDailyTaskRewardedIndexes() { return mDailyTaskRewardIndexes; }

    // ---- new day, timed logins and daily counters (services/GameManagerNewDay.cpp) ----
    enum class TimingloginType { eNoon = 0, eNight = 1 };
    // The controller's part of a new day.
    void OnNewDay();
    std::int64_t GetLastTimingLoginTimestamp(TimingloginType type) const;
    void SetLastTimingLoginTimestamp(TimingloginType type, std::int64_t v);
    // The server configuration's noon and evening gift packs; null without the payment configuration.
    const KAC* NoonTimingLoginKAC() const;
    const KAC* NightTimingLoginKAC() const;
    // Moves both windows (12:00 to 14:00 and 19:00 to 21:00, local) to today, once a day.
    void CheckAndResetTimingloginTimeInfo();
    bool IsHaveDailyAdReward() const;
    static int mTimeRewardHours() { return 8; }
    int VipActivityEnterTime(const std::string& activityID);
    // Spends one VIP entry of the activity; the count is not kept from going below 0.
    int EnterActivityByVipTime(const Activity& at);

    // ---- marks, flags and pop-up services (services/GameManagerMarks.cpp) ----
    // "UI_GotItem" on "PopUp" showing the items with a title and adding them to storage; null when not made.
    static engine::GameObject* ShowGotItemPop(const std::vector<std::shared_ptr<BaseItemData>>& data,
                                              const std::string& diamondEventName);
    void WaitToShowRewards(std::vector<std::shared_ptr<BaseItemData>> rewards, float delay,
                           std::string diamondEventName);
    void ShowOrHideMainMenu(bool show);
    void PopRewardAdOrTicket(std::function<void(int mode, std::function<void()> action)> callback,
                             std::function<void()> cancelCallback, int layer);
    void MenuUnlock();
    bool IsDismateEquipmentVaild() const;
    bool IsShowNewMark(const StageSkill& ss) const;
    bool IsShowNewMark(const std::vector<std::shared_ptr<StageSkill>>& ls) const;
    void SetNewMarked(const std::vector<std::shared_ptr<StageSkill>>& ls);
    std::vector<std::shared_ptr<StageSkill>> getUnluckStageSkills(int stageIndex) const;
    bool IsGetFirstPayGift() const;
    bool IsShowGemWheelMark() const { return mIsFirstOpenGemWheel_; }
    bool IsShowLuckyChestMark() const { return mLuckychestOpenTag_ != mLuckyChestEndTime && mLuckyChestIndex == -1; }
    bool IsHaveShowSpecialKAC() const { return mIsHaveShowSpecial; }
    void SetIsHaveShowSpecialKAC(bool value);
    void CheckGameDataVersion(const std::string&) {}
    // The account-switch entry of the login screen shows: the SDK's app id is the switching edition's (the
    // setting "accountSwitchAppId"), or the channel is one of the switching ones.
    bool ShowLoginSwitch() const;
    // Backend upgrade bookkeeping; nothing while USE_BACKEND is off.
    void InitPlaneUpgradeData(const std::shared_ptr<PlayerPlaneData>& data);
    void PlaneUpgrade(int golds, int mats);
    void InitEqUpgradeData(const std::shared_ptr<BaseEquipmentData>& data);
    void EqUpgrade(int golds, int mats);
    void UpgradePlaneREQ() {}
    void UpgradeEqREQ() {}

    // ---- menu tutorials and the trial-plane offer (services/GameManagerTutorials.cpp) ----
    bool IsPlaneGot(int type) const;
    void RunTutorAFK();
    void RunTutorTalent();
    void RunTutorEquip();
    void DoActionWhenTutorEnd(std::function<void()> action);
    engine::Routine DoActionWhenTutorEndInner(std::function<void()> action);
    // The open-box tutorial ("OpenBox").
    void CheckAndPopOpenBoxTutor();
    // Queues the light-wing pack offer; the menu tutorials follow when it closes.
    void CheckPopBuyTutorialPlane();
    // The idle-reward, open-box, talent and fuse tutorials, each when its flags allow and few windows are open.
    void RunMenuTutorialChain();
    // After a death on a later normal stage: the trial-plane dialog, then the battle goes on in that plane.
    bool CheckPopTutorialPlaneDialog();

    // ---- downloaded images (services/GameManagerImages.cpp) ----
    // An offer banner, stored once under DownloadedImageFile's name in the asset download folder.
    void DownLoadActivityImg(const std::string& url);
    // https only; a body over DownloadedImageFile::kMaxBytes or a picture over kMaxSide is not written.
    engine::Routine DownImg(std::string url, std::string savePath, std::string eventStr);
    static std::string GetFBImageSavePath();
    // `savePath` names a plain file of the profile-picture folder (or is that file's absolute path).
    void DownLoadFbImage(const std::string& url, const std::string& savePath);
    engine::Ref<engine::Sprite> GetDownLoadSprite(const std::string& filePath);
    // The asset system's download folder (a setting of asset delivery; "DownloadData" until it lands).
    static inline std::function<std::string()> ActivityImageFolder;
    // Where DownLoadActivityImg writes the picture of an address (under the persistent root).
    static std::string ActivityImagePath(const std::string& url);

    // ---- supply offers (battle/GameManagerSupplyOffers.cpp) ----
    // True when the caller goes on with its shortage handling; false when the gold offer opened instead.
    bool CheckGoldSupply();
    engine::Routine WaitShowGoldSupply();
    void SetBlueEquipSupplyData();
    bool SetPurpleEquipSupplyData();
    std::shared_ptr<BaseEquipmentData> GetSameTypeBettlerEquipmentByQuality(const BaseEquipmentData& data,
                                                                            QualityType qType) const;
    // Table id × 1000 + row.
    static int CalculateIndex(const BaseEquipmentData& data);
    void CheckShowTokenBuy(engine::GameObject* obj);
    engine::Routine WaitShowTokenBuy(engine::Ref<engine::GameObject> obj, bool lastTag);

    // ---- developer operations and small hooks (services/GameManagerDeveloper.cpp) ----
    // The developer operations act only while the setting "debugTools" is on (off when packaged).
    void TestFlyItem();
    void AddNewItem(int typeIndex, int dataIndex, int count);
    void AddGoldOrDiamond(int type, int cout);
    void ModifyDropRate(int rate, int count);
    static void EnableBackEnd(bool isEnable);
    // ---- mail rewards (services/GameManagerMail.cpp) ----
    // The rewards of claimed mails, as items; null when nothing was claimed.
    using MailRewards = std::shared_ptr<std::vector<std::shared_ptr<BaseItemData>>>;
    using MailRewardsAnswer = std::function<void(const MailRewards&)>;
    // Claims the mails of the ids that are still in the inbox and answers at once, once: in this call each mail
    // is deleted with its id's bookkeeping and its rewards are stored and saved, so a repeat answers null and
    // nothing is granted twice. `wait` is kept for the callers; the answer never keeps them waiting.
    void GetMailRewards(const std::string& id, const MailRewardsAnswer& answer, bool wait);
    void GetMailRewards(const std::vector<std::string>& ids, const MailRewardsAnswer& answer, bool wait);
    // The claim itself, installed by the online services (the inbox and the wire rewards are theirs); while none
    // is installed every claim answers null.
    static inline std::function<MailRewards(GameManager&, const std::vector<std::string>&)> MailRewardsClaim;
    void ShowTips(int index);
    static void ShowErrorMsg(const std::string& text);
    void CheckOpen();
    static void OpenChapterGiftShow() { isOpenChapterGift = true; }

    // ---- app version, update check, display quality (services/GameManagerAppVersion.cpp) ----
    std::string AppVersion();
    static int AppVersionInt();
    static int versionStr2Int(const std::string& version);
    void CheckAppUpdate();

    // ---- battle start (battle/GameManagerBattleStart.cpp) ----
    // Called by the loading scene's window in eReadyPlay: fills the bar, loads "Scene_Game" and starts or
    // resumes the battle.
    void DoReadyPlayLogic(engine::Slider* PB_Loading);
    // What the loading scene runs for the game state it finds (eReadyPlay: the battle; eNormal, eEndPlay: the
    // menu, re-selecting a normal stage after an activity or first-play battle).
    void DoLoadingSceneLogic(engine::Slider* PB_Loading);
    void DoGameFightingStartLogic();
    void DoGameFightingResumeLogic();
    void ResetStageFightingVars();
    void InitGameModeObject();
    void StartNormalWaveStage();
    // Stage bundles come with asset delivery; until then every stage uses the packaged content.
    void UpdateBundle();
    void ReleaseBundle();
    // Called by the scrolling map when it needs the next clip of a multi-clip stage: the clip joins on where
    // the previous one ends.
    void InitNextScrollMapClip();
    // Places the clip template of `path` from the stage bundle at the origin; null when there is none.
    engine::GameObject* PlaceStageClip(const std::string& path);
    void ResetBattleData(bool save);
    void SetLevelScore(int v) { mLevelScore_ = v; }
    void SetLevelCombo(int v);
    void SetLevelBossScore(int v) { mLevelBossScore_ = v; }
    void SetLevelBossKillCount(int v) { mLevelBossKillCount_ = v; }
    int GetLevelMaxCombo() const { return mLevelMaxCombo_.Value(); }
    engine::Routine StartGame();
    engine::Routine StartScrollMapGame();
    engine::Routine InitPlayerDataInStartGame();
    // Draws the candidate index of every wave of the current stage into BattleWaveIndexList.
    void ResetBattleWaveIndex();

    // ---- waves and stage completion (battle/GameManagerWaves.cpp) ----
    // The candidates of one wave; none for a defend-mode sub-wave the text cannot supply.
    std::optional<std::vector<std::string>> GetRandomWaveListByGameModeType(const std::string& randomStr,
                                                                            const StageData& sd, int waveIndex);
    engine::Routine CreateGameWave(int index);
    engine::Routine CreateGameWaveInCommonMode(int index);
    void CreateGameWaveInWorldBoss(int index);
    void _CreateWaveControllerGameObject(engine::GameObject* prefab, int index, const std::string& dataPath);
    void DoNextWaveLogic();
    engine::Routine NextWave();
    engine::Routine OnStageComplete();

    // ---- death, revive, results and the menu (battle/GameManagerDeath.cpp) ----
    void ShowPlayerDeadEffect();
    engine::Routine WaitForRevive();
    void Revived();
    void BeforeBackMainMenuCallback();
    void ChechFailPopGiftLogic();
    void DoBackMainMenuLogic(engine::Slider* PB_Loading);
    void ClearDataWhenBattleQuit();

    // ---- bosses and battle queries (battle/GameManagerBosses.cpp) ----
    void RegisterBoss(engine::Behaviour* e);
    void UnregisterBoss(engine::Behaviour* e);
    void CheckRegisterBoss();
    int GetRegisterBossCount();
    const std::set<engine::Ref<engine::Behaviour>>& GetRegistBoss() const { return mRegisterBossSaver_; }
    bool IsBossWave(int waveIndex) const;
    static bool IsChangeSceneMap(int stageIndex) { return stageIndex != 2 && (stageIndex - 2) % 10 == 0; }
    bool IsNormalLevelStage(int stageIndex) const { return IsNormalModeType() && stageIndex == mCurrentStageIndex_; }
    bool IsNotMode(std::initializer_list<GameModeType> gameModes) const;
    bool IsExpeditionLevel() const;
    bool IsPvpLevel() const;
    int GetHonorRoadCompleteLevelNum() const { return mHonorRoadCompleteLevelNum_ + 1; }
    void AddPlayerStatisticsDmg(float dmg) { mPlayerDmgStatisMap_[mCurrentWave_] += dmg; }
    // The pooled "HpRecoverParticle" at the transform (the player's when null) and, for hp of at least 1, the
    // floating "HpRecoverNum" with the amount; its timings are stretched by `factor`.
    void ShowHpRecoverEffect(engine::Transform* trans, int hp, float factor);
    engine::Routine WaitPlayerGoOut();
    engine::Routine NextPvpWave();
    // Shakes the main camera (tween id 10000); `delay` seconds of real time first when above 0.
    void ShakeCamera(float ShakeDuration, engine::Vector3 ShakePositionOffset_, engine::Vector3 ShakeRotationStrength,
                     float delay);
    engine::Routine ShakeCameraDelay(float d, engine::Vector3 offset, engine::Vector3 strength, float delay);
    void ResetMainCameraPositionAndRotation();
    // A one-off emitter of entry `index` of the bullet-group list at `worldPos`, armed like `aaa`; null when
    // the entry, its path or its asset is missing.
    engine::GameObject* CreateBulletEmitter(int index, engine::Behaviour* aaa, engine::Vector3 worldPos,
                                            bool forceDestory);
    // The warning animation "Skelo/InGame/yujing/Skelo_Warning" at the origin after 2 s of game time.
    engine::Routine LoadAsyncSkeloData();
    // The endless routines by their names, as the endless mode's hooks run them.
    engine::Routine StartEndlessGameRoutine();
    engine::Routine NextEndlessWaveRoutine();
    engine::Routine BossAngryRoutine();
    // The wave index the PvP battle plays at counter-derived index `i` of a stage of `waveCount` waves: past
    // the end its last five waves repeat in turn.
    static int PvpWaveIndex(int i, int waveCount);

    // ---- battle services the enemies call (battle/GameManagerEnemyServices.cpp) ----
    void AddLevelScore(int v);
    // Adds to the battle combo, tracking the highest.
    void AddLevelCombo(int v);
    int GetLevelCombo() const { return mLevelCombo_.Value(); }
    void ChangeLevelBossScore(int v);
    void ChangeLevelBossKillCount(int v);
    // The normal, defend and boss modes let a purchase lower the difficulty.
    bool IsPayChangeDifficultGameMode() const;

    // ---- drops (battle/GameManagerDrops.cpp) ----
    // The kill drop of a dead enemy (an `IEnemy`): healing orbs, the kill heal, its gold coins and, for a plain
    // enemy, the wave experience.
    void DoDropLogicBy(engine::Behaviour* enemy);
    // Places `dropCount` pooled coins around `goldV` at `worldPos`, one every `waitTime` seconds of game time
    // (one a frame when 0), scattered `offsetX` wide.
    engine::Routine DoDropGoldLogic(int goldV, engine::Vector3 worldPos, int dropCount, float waitTime, float offsetX);
    // Places one healing orb ("ScenePrefab/HpRecoverObject") at `pos` after `delay` seconds of game time, counted
    // against the wave's allowance.
    engine::Routine DropHpObject(engine::Vector3 pos, float delay);
    // Coins a hit knocks out of a body, worth the wave's coin value.
    void DoDropExtraCoin(const engine::Vector3& worldPos, int dropCount);
    // The wave's experience when its last enemy dies (the bosses of boss mode all down, the last second step of
    // defend mode): `mStageExpValue_` pickups at the enemy, then the seasonal drops.
    void DropExp(engine::Behaviour* enemy, bool isBoss);
    // One experience pickup (prototype 87) at the transform, in the bonus colour when asked and due.
    void DropExp(engine::Transform* transform, bool isChangeColor);
    // The wave's first-clear reward (battle/GameManagerItemDrops.cpp).
    void DoExtraDropLogic(engine::Behaviour* enemy);
    // The annihilate activity's boss extra: six items and one other drop of the stage's list.
    void ActivityExtraDrop(engine::Behaviour* enemy);
    // The PvP stage's pair of skill pickups when the wave is cleared.
    void DropPvpSkill();
    // The seasonal items at a wave's end while their event runs; and one of them at a transform.
    void DropStocking(engine::Transform* trans, bool isBoss);
    void DropLantern(engine::Transform* trans, bool isBoss);
    void DropStocking(engine::Transform* trans);
    void DropLantern(engine::Transform* trans);
    // The time-limited chest of a boss wave's end (nothing calls it in this game).
    void DropBox(engine::Behaviour* enemy, bool isBoss);
    // An item pickup (prototype 90) of `item` at (x, y, 0): registered with the model and started; nothing
    // without a pool instance or its pickup component.
    void PlaceItemPickup(const std::shared_ptr<BaseItemData>& item, bool isFirstReward,
                         const engine::Vector3& worldPos);

    // ---- the opening, the start choices and the tutorials (battle/GameManagerOpening.cpp) ----
    // The black overlay (prototype 97) that fades out over 10 s of real time.
    void ShowCanvasBlack();
    // The looping map's fast start: its speed from 200 times down to 1 over 4 s.
    void StartScrollLoopMapInScene();
    engine::Routine PlayGameStartTimeline();
    engine::Routine ShowSelectSkillOnGameStart();
    engine::Routine ShowSelectSkillOnGameStartResume();
    engine::Routine ShowFirstEnterTutorialDialog();
    engine::Routine ShowDefendModeTutorialDialog();
    engine::Routine CheckFirstPlayTutorialDialog();
    engine::Routine BossAngry();
    engine::Routine PlayerPlaneTransfiguration();
    engine::Routine FirstPlayOverDialog();
    // "UI_Dialog" with the dialogue `dialogPath`, waited for; a dialog that cannot be made is skipped (false).
    engine::Routine ShowDialog(const char* dialogPath, bool* shown = nullptr);
    // The first-play battle's boss rage: "BossAngry" starts when "TuitionBoss" becomes 1.
    void RegisterBossAngryCallback();

    // ---- the level-up flow (battle/GameManagerLevelUp.cpp) ----
    engine::Routine DoGetExpAndLevelUpLogic();
    engine::Routine CheckLevelUpData();
    engine::Routine DoGetExpObject();
    // Every experience still on its way lands now, once: the orbs left on the field and the marks flying to the
    // HUD. The level-up step's bound ends so, so that nothing it stops waiting for is lost or lands later.
    void LandExpInFlight();
    // One experience mark's end (battle/GameManagerCollectEffects.cpp).
    struct ExpMarkEnd;
    // The skill's icon flies from `sPos` into the plane in 0.9 s of real time, then the skill is granted.
    void SkillFlyToPlayer(const engine::Vector3& sPos, const engine::Quaternion& rotation, float scale,
                          const std::shared_ptr<StageSkill>& skill, bool devilRefreshHp,
                          std::function<void()> endAction, bool isPause, bool isShowLvParticle);
    // The chosen start skills fly from their slots into the plane in choice order (the last with the level-up
    // particle); the choice window goes a frame later.
    engine::Routine EndSelectSkill(std::vector<std::shared_ptr<StageSkill>> skills, std::vector<engine::Vector3> poss,
                                   std::vector<engine::Quaternion> quaternions);
    // Opens "UI_SelectSkill" on level-table row `lvDataIndex` (with `localSkills` instead of a new offer); null
    // (logged, the window closed) when the window cannot take an offer.
    engine::GameObject* OpenSelectSkill(int lvDataIndex, const std::vector<std::shared_ptr<StageSkill>>* localSkills);

    // ---- angel, devil and supply stages (battle/GameManagerSupply.cpp) ----
    bool IsShowAngelStage(int waveIndex) const;
    bool IsShowDevilOrTurnTable(int waveIndex) const;
    engine::Routine DoShowAngleLogic();
    void OnShowAngleLogicEnd();
    engine::Routine DoShowDevilOrTurnTableLogic();
    engine::Routine DoShowShopInGame();
    void AddStageSkillInSilent(const std::vector<int>& skillTypes);
    // The named control values of the cut scenes ("loopangel", "loopdevil").
    ITimelineControl& TimelineControl() const { return *mTimelineControl_; }

    // ---- collect and fly effects (battle/GameManagerCollectEffects.cpp) ----
    // Queues a collected item pickup's name; the names float up 0.15 s apart.
    void EnqueueGetItem(IItemObject* item);
    engine::Routine DoPopGettedItemLogic();
    void TestPopGettedItem();
    void ShowItemCollectEffect(ItemType mType, int tCount, bool needTitle, bool isAddStorage,
                               const std::string& diamondEventName);
    void ShowItemCollectEffect(const std::vector<std::shared_ptr<BaseItemData>>& items, bool needTitle,
                               bool isAddStorage);
    void ShowItemFlyToStorageEffect(const std::vector<std::shared_ptr<BaseItemData>>& items, bool isAddStorage);
    void ShowBattleGoldCollectEffect(int count, engine::Transform* starTrans);
    engine::Routine StartCoinFly(int tCount, engine::Ref<engine::Transform> starTrans);
    // A float tween from 0 to 1 over `duration` moving a point along the cubic curve; `action` gets each point.
    static engine::Tween StartBezier(const engine::Vector3& startPos, const engine::Vector3& endPos,
                                     const engine::Vector3& controlPoint1, const engine::Vector3& controlPoint2,
                                     float duration, engine::Ease ease, std::function<void(engine::Vector3)> action);
    // An experience orb's flight to the HUD's experience icon (endless) or its bar (other modes); every way it
    // ends lowers the experience in flight and runs `callback`.
    void CreateExpFlyEffectAddToCanvas3(engine::Transform* objTrans, std::function<void()> callback);
    void CreateExpFlyEffectAddToCanvas2(engine::Transform* objTrans, std::function<void()> callback);
    void CreateExpFlyEffectAddToCanvas(engine::Transform* objTrans, std::function<void()> callback);
    void DoCheckGoldInBattle();
    engine::Routine CheckGoldInBattle();
    // Re-arms "OnStaminaRecover" for the moment stamina is full again.
    void DoStaminaRecallNotice();
    // Seconds until stamina is full: (max - s - 1) x r + (r - e), e the seconds since the last regained point.
    static std::int64_t StaminaFullDelay(int stamina, int maxStamina, int recoverSeconds, std::int64_t elapsed);
    // A pooled item icon (`ItemNormal`) for an item or equipment icon (`ItemEquip`) for equipment, as T; null
    // when the record's kind and T do not match.
    template <class T>
    static T* CreateEquipmentOrItem(const std::shared_ptr<IBaseItemData>& data) {
        return dynamic_cast<T*>(CreateEquipmentOrItemIcon(data));
    }
    static engine::Component* CreateEquipmentOrItemIcon(const std::shared_ptr<IBaseItemData>& data);

    // ---- battle texts and effects (battle/GameManagerBattleEffects.cpp) ----
    void ShowGetExpEffect();
    void ShowGetGoldEffect(float scale);
    void ShowLevelUpParticle();
    void ShowLevelUpPlayerEffect();
    engine::GameObject* CreateSkeloBoxFromPool();
    void CreateGeneralLaserHitEffect(engine::Transform* transform);
    // The registered "BattleShowCanvas", looked up once.
    engine::RectTransform* BattleCanvas();
    // A world point as a local point of the battle canvas.
    engine::Vector2 WorldToCanvasPoint(const engine::Vector3& world);

    // ---- companions and pickups (battle/GameManagerCompanions.cpp) ----
    // Either VIP medal tag is 2.
    bool IsGoldVip() const;
    // Adds v to the planes lost in the world-boss run.
    void PlaneDeadCountInWorldBoss(int v);
    // Every owned plane is lost (the count goes back to 0 then).
    bool WorldBossIsGameOver();
    // Ends the world-boss run after `delayTime` seconds of game time.
    void WorldBossGameOver(float delayTime);
    engine::Routine EndTheWorldBossModeCoroutine(float delayTime);

    // ---- application pause, quit and game pause (GameManagerPause.cpp) ----
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void PauseGame(bool isPause, float duration, engine::Ease easeType);
    engine::GameObject* PopUpNetErrorUI(const std::string&) { return nullptr; }
    // Keeps the connecting mask up while `isShow`: a request to remove it is then ignored.
    void NetConnectingUIContinueShow(bool isShow);
    // Shows (made once) or removes the connecting mask "UI_Tips_Network_Connect" on "TopMost".
    void PopUpNetConnectingUI(bool isRemove, const std::string& msg);

    // ---- windows the flow opens ----
    // A window on "PopUp", superposed; null when it cannot be made.
    engine::GameObject* CreatePopUp(const std::string& name);
    // The same on another layer ("TopMost").
    engine::GameObject* CreateWindowOn(const std::string& name, const std::string& layer);
    // Waits until the window of that name is gone; one that could not be made is gone already.
    static engine::Routine WaitWindowGone(engine::Ref<engine::GameObject> window);
    // The curtain "UI_LoadingSkelo": `open` shows it opening over the new scene; else it closes towards the
    // loading scene (the first battle's curtain with `firstBattle`). Lacking the curtain, closing loads
    // "Scene_Loading" at once.
    void ShowCurtain(bool open, bool firstBattle = false);
    // Waits for the timeline's end signal (mTLOverTag), at most its duration + 1 s of game time (10 s of real time
    // without a registered timeline).
    engine::Routine WaitTimelineOver(std::string name);
    // Pitch 1 on the sound and music sources (the stored volumes stay).
    static void ResetSoundPitch();
    // Fills a loading bar by real time until it is full; a missing bar is full.
    static engine::Routine FillLoadingBar(engine::Ref<engine::Slider> bar);

    // ---- endless mode (endless/GameManagerEndless.cpp: the run; _Waves.cpp: waves and maps) ----
    engine::Routine StartEndlessGame();
    engine::Routine NextEndlessWave();
    engine::Routine DoShowShopInEndless();
    // The shop and map change come when the counter reaches 12, 22, 32 …: after waves 10, 20, 30 ….
    static bool IsShowShop(int waveIndex) { return waveIndex != 2 && (waveIndex - 2) % 10 == 0; }
    static bool IsChangeEndlessMap(int) { return true; }
    void NextEndlessMap(float delay);
    engine::Routine NextEndlessMapCoroutine(float delayTime);
    // The owned planes lost in this run, and those that may still fly, in the model's plane order.
    std::vector<std::shared_ptr<PlayerPlaneData>> GetEndlessRebirthedPlaneDataList() const;
    std::vector<std::shared_ptr<PlayerPlaneData>> GetEndlessRebirthablePlaneDataList() const;
    const std::vector<int>& EndlessSelectedPlaneIndexes() const { return mEndlessRebirthedPlaneIndexes_; }
    float TimeInBattle() const { return mBattleTimer_; }
    // Tables 51 and 52 and the endless music, once: a second call finds the tables read and does nothing.
    void LoadEndlessData() override;
    std::vector<std::string>& GetAllEndlessMapPathList() { return mAllEndlessMapPathList_; }
    // Pre-rolls, per row of the endless table, which "/" alternative the row plays this run.
    void ResetEndlessBattleWaveIndex();
    // The table row of the running wave (counter − 2); -1 outside an endless run's waves.
    int EndlessWaveIndex() const override;
    // The row of 0-based wave `wave`: past the table's end its last ten rows repeat by the wave's last digit.
    int GetEndlessWaveIndex(int wave) const;
    float EndlessWaveExtraAtkFactor() const override;
    float EndlessWaveExtraHpFactor() const override;
    engine::Routine CreateEndlessGameWave(int index);
    // The map of a run's start (`endlessMapindex`, or a random one outside the list) and of a map change (one
    // not shown since the last reset of the used set); empty for none.
    std::string GetEndlessMapPath(int endlessMapindex);
    std::string GetRandEndlessMapPath();
    std::string GetEndlessMapSpecialShowPath() const;

    // ---- endless records and return-to-menu flags (endless/GameManagerEndlessRecords.cpp) ----
    // The best endless score of the current week (0 from a new week on, which also stamps the time).
    int EndlessHightestScore();
    // A greater value becomes the week's best and marks the other-info section; another changes nothing.
    void SetEndlessHightestScore(int value);
    static bool IsSameWeek(std::uint64_t timestamp1, std::uint64_t timestamp2);
    // (wave, seconds) of a score (wave + 1) × 1,000,000 − seconds, in whole numbers.
    static std::pair<int, int> ConvertEndlessScore(int score);
    static int ConvertEndlessScore(int wave, int seconds);
    int EndlessRemainingTimes() const { return mEndlessRemainingTimes_; }
    // Both setters tell the endless screens ("RefreshEndlessTimes"), changed or not.
    void SetEndlessRemainingTimes(int value);
    int EndlessDiamondBuyTimes() const { return mEndlessDiamondBuyTimes_; }
    void SetEndlessDiamondBuyTimes(int value);

    // ---- endless chests (endless/GameManagerEndlessChests.cpp) ----
    void LoadChestData() override;
    // Rebuilds the cached chest items and their timers, marks the other-info section, refreshes the chest views.
    void CheckChestData() override;
    const ChestData* mBronzeChestData() const { return mChestDataList.size() > 0 ? &mChestDataList[0] : nullptr; }
    const ChestData* mGoldChestData() const { return mChestDataList.size() > 1 ? &mChestDataList[1] : nullptr; }
    std::shared_ptr<ItemData> BronzeChestItemData();
    std::shared_ptr<ItemData> GoldChestItemData();
    void SetBronzeChestItemData(std::shared_ptr<ItemData> item) { mBronzeChestItemData = std::move(item); }
    void SetGoldChestItemData(std::shared_ptr<ItemData> item) { mGoldChestItemData = std::move(item); }
    // Seconds left, never below 0; -1 without a timer.
    int RemainingBronzeChestTime() const;
    int RemainingGoldChestTime() const;
    // "--:--:--" without a timer.
    std::string ReamingBronzeChestTimeStr() const;
    std::string ReamingGoldChestTimeStr() const;
    static std::string FormatTimeHMS(std::int64_t totalSeconds);

    // ---- loop maps and scrolling maps (battle/GameManagerScrollMaps.cpp) ----
    // A marked boss's death ends a scrolling-map stage (`EndTheScrollMapMode`) or hands over to the linked one
    // (`LinkToNextScrollMap`); a scrolling-map object shows the stage's looping map inside it.
    void InitLoopMapSystem();
    void InitLoopMapSystemInActivityMode();
    void HideLoopMapSystem();
    void RefreshLoopMapSystem(const std::string& newMapAssetPath);
    // After `delayTime` scaled seconds: the scrolling map hands over to the linked stage, or the stage ends.
    void LinkToNextScrollMap(float delayTime);
    void EndTheScrollMapMode(float delayTime);
    engine::Routine LinkToNextScrollMapCoroutine(float delayTime);
    engine::Routine EndTheScrollMapModeCoroutine(float delayTime);
    // The end of a scrolling-map or world-boss run: weapons on, `delayTime` scaled seconds, control taken, the
    // game state `state`, the fly-out, then "UI_GameOver".
    engine::Routine EndRunToGameOver(float delayTime, GameState state);
    // A colour preset tweened onto every registered background material over 3 s.
    void ChangeSceneBackgroundMaterialShaderValue();
    // The map change a timeline asks for; it runs here so that it outlives the timeline's object.
    engine::Routine InitAndShowNextScrollMapCoroutine();

    // ---- activity entries (modes/GameManagerActivityEntries.cpp) ----
    // The activity's record is found, or made with the full allowances, by every operation that has a status.
    std::uint32_t GetActivityRemainingEnterTime(const Activity& at);
    // Refused (false, nothing spent) without a status or when fewer entries are left.
    bool ConsumeActivityEnterTime(Activity& at, std::uint32_t count);
    std::uint32_t GetActivityRemainingBuyEnterTime(const Activity& at);
    std::uint32_t GetAdditionAcitivityRemainingBuyEnterTime(const Activity& at);
    bool ConsumeAdditionActivityRemainingBuyEnterTime(const Activity& at);
    // One more entry for diamonds, the month-card extra spent first; refused (false, nothing paid) without a
    // status or with nothing left to buy.
    bool BuyActivityEnterTime(Activity& at);
    bool SetActivityRemainingEnterTime(Activity& at, std::uint32_t time);
    void CheckCanPopDailyGift();
    // Within 30 days (local dates of the server clock) of the distinguished month card's purchase date; a date
    // after today or past the clock's range counts as no card, reported once per date.
    bool IsBoughtDistinguishedMonthCard() const;
    // Days since 1970 of the device-local date of a stamp (ms): the month cards count their days by it.
    static std::int64_t LocalDayNumber(std::uint64_t ms);

    // ---- the score sheet, boss rush and illegal zone (modes/GameManagerScoreSheet.cpp) ----
    int GetLevelScore() const { return mLevelScore_.Value(); }
    int GetLevelBossScore() const { return mLevelBossScore_.Value(); }
    int GetLevelBossKillCount() const { return mLevelBossKillCount_.Value(); }
    void SetLevelPerfectKill(bool b) { mLevelPerfectKill_ = b; }
    bool IsLevelPerfectKill() const { return mLevelPerfectKill_; }
    void SetLevelPerfectDodge(bool b) { mLevelPerfectDodge_ = b; }
    bool IsLevelPerfectDodge() const { return mLevelPerfectDodge_; }
    void SetLevelComplete(bool b) { mLevelComplete_ = b; }
    bool IsLevelComplete() const { return mLevelComplete_; }
    void SetIllegalLevelIndex(int i) { mIllegalLevelIndex_ = i; }
    int GetIllegalLevelIndex() const { return mIllegalLevelIndex_; }
    int GetIllegalTotalPoint() const;
    // A higher wave, or the same wave in less time, is a new record.
    bool UpdateBossRushWaveAndTime(int wave, int time);

    // ---- expedition (modes/GameManagerExpedition.cpp) ----
    using ExpeditionNode = std::shared_ptr<ExpeditionModeData>;
    // Five columns of 8, 9, 10, 9 and 8 nodes; made when the map has no columns.
    void CreateExpeditionModeDataArrayByRule();
    // The node, or a fresh unconnected one outside the map.
    ExpeditionNode GetExpeditionDataByPos(int col, int row);
    void ResetAllExpeditionData();
    void DoPassLevelLogicByExpeditionMode();
    // A skill gained outside the battle scene (the expedition's supply and shop events): one entry of the type in
    // the gained list, and the held skill of that type levelled up or added.
    void AddSkillToPlayerWithOutGameScene(int type);
    void CheckExpeditionActivityReset(const Activity* activity, bool isDirectReset);
    bool IsCompleteAllExpedition() const;
    bool IsExpeditionActivityWaveOver() const;
    void CheckExpeditionBattleData(const Person& person);
    // The end of an expedition battle: the revive wait on a loss, the battle gold, the boss's difficulty done,
    // the saves, and the node passed on a win.
    void ExpeditionBattleOverDeal(bool isSuccess);

    // ---- world boss (modes/GameManagerWorldBoss.cpp) ----
    std::int64_t AtkWorldBossDamage() const { return mAtkWorldBossDamage_; }
    // 0 clears the battle damage; any other value is added to it and to the week total.
    void AtkWorldBossDamage(std::int64_t v);
    std::int64_t AllAtkWorldBossDamage() const { return mAllAtkWorldBossDamage_; }
    void SetAllAtkWorldBossDamage(std::int64_t v);
    int GetWorldBossWeekIndex() const { return mWeekIndex_; }
    // A new week: the week total, the exchange counts and the rank score start again (the best stays).
    void SetWorldBossWeekIndex(int w);
    int GetTempWeekIndex() const { return mTempWeekIndex_; }
    void SetTempWeekIndex(int w);
    int PlaneDeadCountInWorldBoss() const { return mDeadCount_; }
    std::int64_t GetCoinByDamage() const { return mGetCoinByDamage_; }
    // 0 clears; any other value is added.
    void GetCoinByDamage(std::int64_t v) { mGetCoinByDamage_ = v == 0 ? 0 : mGetCoinByDamage_ + v; }
    // A hit of `damage` on the world boss: the damage counts, the boss keeps its hit points, and at most one
    // coin drops (one per 5,000 up to 1,000,000 battle damage, then per 50,000).
    void ApplyWorldBossDamage(engine::Behaviour* boss, std::int64_t damage);
    // One coin of value `count` at the enemy, by the gold drop routine.
    void DoDropWorldBossCoin(engine::Behaviour* enemy, int count);
    void ResetWorldBossData();
    bool UpdateTempAtkWorldBossDamage();
    // "1234" → "1,234"; six digits or more become three to five digits and a suffix, rounded half up. A text that
    // is not all digits is logged and answered as it is.
    static std::string Numdispose(const std::string& num);

    // ---- sweeps (modes/GameManagerSweeps.cpp) ----
    bool GetSweepTypeUnlockTag(SweepType type) const;
    void AddSweepTypeUnlockTag(SweepType type);
    // The rewards of a finished sweep, handed to the result window "UI_Sweep_Over", which grants them.
    void GetSweepRewardsByType(SweepType type, int level, bool isGoldPlane);
    void CheckSweepData(const Person& person);

    // ---- bounty board (modes/GameManagerBounty.cpp) ----
    std::vector<BountyMissionRuntime>& GetRuntimeBountyMissionList() { return mBountyMissionRuntimeList_; }
    // The mission was started and its time (minutes) has run out by `now` (seconds).
    bool IsBountyMissionFinished(BountyMissionRuntime& entry, std::int64_t now) const;
    bool IsPlaneUsedInBounty(int index) const { return mBountyUsedPlaneIndex_.count(index) > 0; }
    void SetPlaneUsedInBounty(int index) { mBountyUsedPlaneIndex_.insert(index); }
    void RemovePlaneUsedInBounty(int index) { mBountyUsedPlaneIndex_.erase(index); }
    // The daily redraw: once a local day (the first ever only when the board is empty).
    void DoAutoRefreshBountyMission();
    // Unstarted entries go, `mRefreshMissionCount_` new ones follow the started ones.
    void RefreshBountyMissions();
    // A mission drawn by quality weight among the qualities that have one; null when none can be drawn.
    const BountyMission* GetOneBountyMission();
    // A finished mission's claim in one step: the mission goes, its planes are freed, fresh copies of its
    // rewards are stored, the finished counter and its event follow and the board is saved. The copies are
    // answered for display; nothing (and no change) for a mission that is not finished.
    std::vector<std::shared_ptr<BaseItemData>> ClaimBountyMission(std::size_t index);
    // One hour off a running mission for its diamonds; false (nothing spent) when it is waiting or finished, or
    // the diamonds fall short.
    bool SpeedUpBountyMission(std::size_t index);
    // Saved entries that name no mission of the catalogue go with their planes freed, and sent planes the
    // player does not own are freed; each logs a line.
    void CheckBountyMissions();

    // ---- PvP standing and interaction skills (modes/GameManagerPvp.cpp) ----
    void AddPvpRankScore(int score);
    // The score drops by `score` (not below 0) unless that takes it below its protected floor.
    void ReducePvpRankScore(int score);
    void ResetRankScoreByPvp();
    void ResetPvpRankScore();
    void AddPvpWins();
    void ResetPvpWins();
    // The pool moves by `num`, never below 0.
    void SetPvpCoinPool(int num);
    void SetPvpDiamondPool(int num);
    bool IsUseLimitRobbot(bool isCoin) const;
    bool IsChatVaild() const;
    bool IsPvpVaild() const;
    void AddWillUseInteractionSkill(int index);
    void UseInteractionSkillInTime();
    void UseInteractionSkillInWave();
    bool IsInteractionSkillUsing(int type, bool immediately) const;
    std::shared_ptr<IInteractionSkill> GetUsingInteractionSkill(int type, bool immediately) const;
    void RemoveUsingInteractionSkillInTime(int type);
    // The PvP manager's reset of this match's skills.
    void ClearInteractionSkills();

    // ---- honor road ----
    // One more level completed; every tenth level up to 200 sends "proving_{n}".
    void UpdateHonorRoadCompleteLevelNum();

    // ---- wave counter, one-hit-kill roll (the collected-items ledger is GameRunState's) ----
    void IncreaseWaveIndex();
    // 0..99; 0 while forced one-hit kills remain for the player's own bullets (`attacker` tagged
    // "PlayerEmitter").
    int GetOneKillRandomValue(const engine::Component* attacker);

    // ==== fields ====

    // Game flow.
    PlayerFightStatus FightStatus = PlayerFightStatus::eFree;
    int mActivityModeType_ = 0;
    int mSrcActivityModeType_ = 0;
    int mCurrentHonorRoadStageIndex_ = 0;
    int mCurrentWaveSecondStep_ = 0;
    float mRunningStageProgress = -1;
    float mBattleTimer_ = -1;
    bool mResumeGameTag = false;
    bool mBattleTutorialMoveTag_ = false;
    bool mFirstGoToMainMenuTag = true;
    bool mFirstPlayBackTag = false;
    bool IsLevelDefeat = true;
    bool mLevelComplete_ = false;
    bool mNeedShowPauseUIWhenLoseFocus_ = false;
    bool mTLOverTag = false;
    bool IsMapSrollFasting = false;
    // The saved one-shot flag of the first enemy death ("DoFpsDot" of the analytics section), and the arming of
    // the frame-rate checker's one "player_fps" event that it gives.
    bool mDoFpsDot_ = false;
    bool mIsCanDoFpsDot_ = false;
    bool IsUnluckStage = false;
    bool IsShowSpecialKAC2 = false;
    // Failed or quit stages after the first in this run of the game, when nothing was bought (1: the first,
    // which may earn the special offer; 2: offered). Not saved.
    int failTimeThisTurn = 0;
    bool mBossRushSkilllvReset_ = false;
    int mHonorRoadCompleteLevelNum_ = 0;
    // Stamps kept by the battle flow (seconds).
    std::int64_t mWeaponEquipedTime_ = 0;
    std::int64_t mPurpleSupplyCheckTime_ = 0;
    // The game pause's time-scale tween.
    engine::Tween mGameTimeScaleTween_;
    bool mIsAlwaysShowConnecting_ = false;
    engine::Ref<engine::GameObject> mNetConnectingUI_;
    engine::Coroutine mShakeDelay_;
    // SDK listener handlers, held once.
    std::vector<engine::Subscription> mSdkSubscriptions_;
    // Network reports passed on (the first after start is not).
    int mNetworkReports_ = 0;
    bool mStartLoading_ = false;
    // The local date (yyyymmdd) the game last saw.
    std::int64_t mWatchedLocalDate_ = 0;
    bool mStartLearning = false;
    bool IsPopUpRate = false;
    int TeachNeedIndex = 0;

    // Owned objects and data.
    std::shared_ptr<UuidArchiveData> mUuidData_;
    std::shared_ptr<ArchiveData> mArchiveData_;
    std::map<std::string, std::shared_ptr<ArchiveData>> mArchiveDatas_;
    engine::Ref<engine::Object> mEditorDataKeshAB_;
    engine::Ref<engine::Object> mEditorDataVornAB_;
    engine::Ref<BulletGroupList> mAllWavesData_;
    std::shared_ptr<BundleContainer> bundleContainer;
    // The running wave's WaveController and defend mode's DefendObjectController.
    engine::Ref<engine::Behaviour> mCurrentWaveController_;
    engine::Ref<engine::Behaviour> mDefendObjectController_;
    bool mIsInMulitClipStage_ = false;
    int mMulitClipIndex_ = 0;
    engine::Ref<engine::GameObject> mCurrentMulitClipObject_;
    engine::Ref<engine::GameObject> mNetNode_;

    // Registries.
    std::map<std::string, engine::Ref<engine::GameObject>> mRegisterGameObjectSaver_;
    std::unordered_map<engine::Ref<engine::GameObject>, std::string> mRegisterGameObjectSaverFinder_;
    std::map<std::string, engine::Ref<engine::GameObject>> mProtoTypeObjectSaver_;
    // The bosses (Enemy) of the running battle.
    std::set<engine::Ref<engine::Behaviour>> mRegisterBossSaver_;
    std::set<std::string> mUsedWaveIndexSet;
    std::vector<std::string> mTempUseList_;
    std::vector<int> BattleWaveIndexList;
    std::map<engine::Ref<engine::Material>, int> mSceneBackgroundUseMaterialSaver_;
    std::map<std::string, engine::Ref<ITimelineDirector>> mTimelinePlayerList;
    std::map<std::string, std::function<void()>> mTimeLineEndActions_;
    std::set<std::string> mMissingTimeLinesLogged_;
    std::map<std::string, PlayState> mTimelineStateWithName_{{"Devil", PlayState::Paused},
                                                             {"Angel", PlayState::Paused}};
    std::map<int, float> mPlayerDmgStatisMap_;
    // A keyed delay and the token that lets only its own routine remove it.
    struct DelayEntry {
        engine::Coroutine routine;
        std::uint64_t token = 0;
    };
    std::map<std::string, DelayEntry> mRunningDelayActions;
    std::map<std::string, std::int64_t> mRegisterTimeCountDownTimes;
    std::map<std::string, Action> mRegisterTimeContDownEvents;
    float mRegisterTimeContDownIntervalVar = 0;
    // Scratch of the tick, cleared (not reallocated) every tick: the due names, and each entry's new time.
    std::vector<std::string> mRegisterTimeCountDownTemp;
    std::vector<std::pair<std::int64_t*, std::int64_t>> mRegisterTimeCountDownTempDic;

    // Battle score.
    ConfusionInt mLevelScore_ = 0;
    ConfusionInt mLevelCombo_ = 0;
    ConfusionInt mLevelMaxCombo_ = 0;
    ConfusionInt mLevelBossScore_ = 0;
    ConfusionInt mLevelBossKillCount_ = 0;
    bool mLevelPerfectKill_ = false;
    bool mLevelPerfectDodge_ = false;

    // Collect effects: the pickups whose names are still to show and the routine showing them.
    std::deque<engine::Ref<IItemObject>> mPopGettedQueue;
    engine::Coroutine mGettedPopCoroutine;
    engine::Ref<engine::RectTransform> mAllBeAttackEffectShowRectTransform_;
    engine::Ref<engine::GameObject> mCanvasBlack_;

    // Battle run values.
    float mKillEnemyRecoveryHpVal_ = 0;
    float mEnemyBulletSpeedDownFactor_ = 1;
    int mPlayerRemainingRebornTime_ = 0;
    int GetMoreBossTotalMaxHp = 0;
    // A purchase lowered this battle's difficulty.
    bool mIsPayChangeDifficulty_ = false;
    std::int64_t mAtkWorldBossDamage_ = 0;
    std::int64_t mGetCoinByDamage_ = 0;
    bool mDoDefendObjectControllerLogic_ = true;
    int EndlessChangePlaneRemainingTime = 0;
    bool IsTutorialPlaneAttackUp = false;
    bool mFirstReviveInFirstStage_ = false;
    // The death after the first revive on the first stage has been counted (analytics).
    bool mFirstReviveDeadWave_ = false;
    bool IsWillShowBuyPlane = false;
    bool hasBossRunAway = false;
    bool hasTransfigurated = false;
    // One-hit kills still forced for the player's own bullets (set by a stage skill).
    int mMustBeOneKillTime_ = 0;

    // Resumable battle record.
    bool mInBattleTag_ = false;
    bool mBattleDataInitTag_ = false;
    int mPlayerHp_ = -10000;
    bool mExtraGenxingUsedTag_ = false;
    bool mSelectedTalentRandSkillTag_ = false;
    bool mSelectedPlaneSkillRandSkillTag_ = false;
    bool mSelectedEndlessRandSkillTag_ = false;
    std::vector<int> mTalentRandSkillIndexList_;
    std::vector<int> mPlaneSkillRandSkillIndexList_;
    std::vector<int> mEndlessRandSkillIndexList1_;
    std::vector<int> mEndlessRandSkillIndexList2_;
    std::vector<int> mExpeditionGettedSkillIndexList_;
    std::map<int, std::shared_ptr<StageSkill>> ExpeditionAllGetSkillDic_;
    bool misSaveExtra_ = false;
    // The expedition extra copy: the expedition battle as the server's player snapshot exchanges it.
    bool mSilverRevivedTagE_ = false;
    float mKillEnemyRecoveryHpValE_ = 0;
    int mPlayerLevelInBattleSceneE_ = 1;
    int mPlayerExpInBattleSceneE_ = 0;
    int mDevilSelectedTimeE_ = 0;
    bool mIsPlayerLvMaxE_ = false;
    int mHpRecoverRisePercentE_ = 0;
    int mExpRisePercentE_ = 0;
    int mExpInBattleE_ = 0;
    int mPlayerRemainingRebornTimeE_ = 0;
    std::vector<int> mGettedStageSkillIndexListE_;

    // Clock and frame counters.
    // The fraction of a millisecond the server clock has not taken yet.
    double mSyncTimeRemainderMs_ = 0;
    float mIntervalTime = 0;
    float mOfflineTipsCounter_ = 0;
    std::uint64_t mTestTime = 0;
    float mLastUploadTime_ = 0;
    int mLastUploadSyncVersion_ = -1;

    // Settings and device.
    int mPlayerControlMode_ = static_cast<int>(IPlayer::ControlMode::eOffsetFinger);
    bool mEnableUntouchSlow_ = false;
    bool mUsingHighQuality = true;
    bool mTriggeredLowMemory = false;
    float lastGCRealtimeSinceStartup_ = 0;
    float mNotchAdaptY_ = 0;
    bool mIsShowFps_ = true;
    bool IsEnableLoopMapEnemyGenerator = true;
    float mMinLeftScreenX_ = 0;
    float mMaxLeftScreenX_ = 0;
    float mMinRightScreenX_ = 0;
    float mMaxRightScreenX_ = 0;
    float mMinScreenY_ = 0;
    float mMaxScreenY_ = 0;
    int mPlayerWarZoneID = -1;
    int mWillShowLeaderBoardIndex_ = -1;
    // Pages the main menu opens on its next entry (left by a battle or a mode).
    enum class BackMainMenuUpgradeOp { eNone = 0, eUpgradePlane = 1, eUpgradeTanlent = 2, eUpgradeEquip = 3 };
    bool IsNeedShowActvityPage = false;
    bool IsNeedShowMainEndlessUI = false;
    bool IsNeedShowMainHonorRoadUI = false;
    BackMainMenuUpgradeOp BackMainMenuIndex = BackMainMenuUpgradeOp::eNone;
    // True while a main menu is up; the mail check runs only then.
    bool IsCanCheckEmail = false;
    std::string mTestWavePath_;
    bool mIsTestStage_ = false;
    bool mIsTestApplicationLostFocus_ = false;

    // Endless mode.
    int mEndlessMapIndex_ = -1;
    int mLastEndlessMapIndexInBundle_ = -1;
    int mLastMapIndex = -1;
    int mResumeEndlessWaveIndex = -1;
    int mEndlessRunnningWaveIndex = -1;
    int mEndlessDiamondBuyTimes_ = 1;
    int mEndlessRemainingTimes_ = 1;
    // The map paths shown since the used set was last reset.
    std::set<std::string> mEndlessMapRandSet_;
    std::vector<std::string> mAllEndlessMapPathList_;
    std::vector<std::string> mAllEndlessMapShowEffectPathList_;
    std::vector<int> mEndlessRebirthedPlaneIndexes_;
    std::string mEndlessBatlleMusicPath_;
    std::string mEndlessBossMusicPath_;
    // The endless music last started.
    std::string LastBattleMusicPath;

    // Endless chests: bronze, then gold.
    int mBronzeChestAdTimes = 3;
    int mGoldChestAdTimes = 3;
    std::vector<ChestData> mChestDataList;
    std::shared_ptr<ItemData> mBronzeChestItemData;
    std::shared_ptr<ItemData> mGoldChestItemData;

    // Menu marks and first-time flags.
    bool breakFirstSend = true;
    bool IsClickResponse = true;
    bool IsNeedDoDotTotalPayments = true;
    bool mFirstTimeStartAppTag_ = true;
    bool mIsCanPopUpRate_ = true;
    // Set by the top bar's first stamina check of the run; never cleared, so the notice is planned once a run.
    bool mStaminaRecoverControl = false;
    bool mHaveSuperPlaneTag_ = true;
    bool mPopUpUpgradePlaneUITag_ = true;
    bool mMainRightMenuBtnOpenTag_ = true;
    bool mCustomGiftBtnMarkTag_ = true;
    bool mDynamicOfferBtnMarkTag_ = true;
    bool mIsOpenUpdateTip = true;
    bool mShowVideoReviveAlways_ = true;
    bool isFirstResumeApplication = true;
    int mLoadingMapSwitchTag_ = 1;
    std::vector<int> mFirstPassStageEnterTimes_;

    // Economy and offers.
    bool mFirstRecharger_ = true;
    bool mLootEpicTicketFreeGetTag_ = true;
    bool mAutoPopSuperValueTag_ = true;
    bool mIsFirstOpenGemWheel_ = true;
    int mGemBuyEnergyLeftTimes_ = 1;
    int mFreeRefreshSkillTimes_ = 1;
    ConfusionInt mConsumeGemCount_ = 0;
    int mDropEquipMaxCount_ = 15;
    int mGetDailyAdRewardTimes_ = 3;
    int mPlaneGiftType_ = 6;
    int mAdTurntableTimes = 5;
    int mAdTurntableMaxTimes = 5;
    int mAdGetCoinTimesByLackCoin = 5;
    int mAdGetCoinMaxTimesByLackCoin = 5;
    int mMaxBoxOpenTimes_ = 30;
    std::array<char, 6> boughtDiamondTags{};
    int mEqUpgradeCostMaterailTypeIndex = -1;
    int mLuckyChestIndex = -1;
    int mTalentRandResult = 0;

    // Supply offers: the gold offer showed in this run (not saved); the new-chapter pop-up asks for the
    // equipment offer on the next way to the play page; the supply section's values.
    bool mGoldSupplyTag_ = false;
    bool mReadyShowEquipSupplyTag = false;
    std::vector<std::pair<int, int>> mSupplyEquipments_;
    std::int64_t mEquipSupplyTime_ = 0;
    int mEquipSupplyType_ = 0;
    bool mEquipMTSupplyTag_ = false;
    int mEquipMTSupplyLv_ = 0;
    int mEquipMTSupplyType_ = 0;
    std::int64_t mEquipMTSupplyTime_ = 0;
    int mComeBackSupplyTag_ = 0;
    std::int64_t mComeBackSupplyTime_ = 0;
    // The day's box openings and marks of the play page.
    int mGoldBoxOpenTimes_ = 0;
    int mLegendBoxOpenTimes_ = 0;
    bool IsShowTimingLoginMark = false;
    bool IsShowNewComerMark = false;
    bool IsShowTotalPayMark = false;
    // Pending hangar upgrades for a backend (kept only while USE_BACKEND is on).
    std::shared_ptr<PlayerPlaneData> mUpgradePlane;
    int mPlaneAddLevels = 0;
    int mPlaneUpgradeCostGold = 0;
    int mPlaneUpgradeCostMaterial = 0;
    std::shared_ptr<BaseEquipmentData> mUpgradeEq;
    int mEqAddLevels = 0;
    int mEqUpgradeCostGold = 0;
    int mEqUpgradeCostMaterial = 0;

    // Daily tasks (the activity points and claimed chests are GameRunState's).
    bool IsRecoveryDailyTaskByNetData = true;
    // When the daily tasks were last reset, ms since 1970 (0: never).
    std::uint64_t mLastResetDailyTaskTimestamp = 0;
    std::shared_ptr<DailyTaskStatus> mDailyTaskStatus;

    // Login and sync.
    std::uint64_t mLastLoginTimestamp = 5;
    bool mIsNeedSyncGoods_ = true;
    bool mIsNeedSyncEquipments_ = true;
    bool mIsNeedSyncDailyTaskStatus_ = true;
    bool IsUDDirty = true;
    // Seconds since 1970 when the current idle-reward period started.
    std::int64_t mOfflineRewardSeconds_ = 0;

    // Analytics one-shot bits.
    std::vector<bool> mKilledEnemyDropBits_ = std::vector<bool>(20);
    std::vector<bool> mFirstDeadInSevenStage_ = std::vector<bool>(29);
    std::vector<bool> mFirstPassSevenStage_ = std::vector<bool>(29);
    std::vector<bool> mFirstTimeDotBit_ = std::vector<bool>(160);

    // Social login (the record comes with the sign-in part).
    std::shared_ptr<::FbInformation> mFbInformation_;
    std::string mFbImageUrl;
    std::string mFbName_;

    // Modes.
    int mBossRushSkilllv_ = 1;
    int mCurrentDifficult_ = -1;
    std::map<int, bool> mdiffDifficultDic_{{0, false}, {1, false}, {2, false}};
    int mHonorRoadAllLevelCount_ = 200;
    bool ChatEnable = true;
    int mPvpDiamondPool_ = 1000;
    int mPvpCoinPool_ = 100000;
    int mShowChatPvpMainUIByTag_ = -1;
    std::int64_t mBountyMissionRefreshTimestamp_ = -1;

    // Score sheet extras.
    int mIllegalLevelIndex_ = 0;
    std::vector<int> mIllegalZoneMaxStagePointList_;
    // Illegal-zone levels cleared, in order: the level with this index is the next one.
    int mIllegalZoneArchivedCount_ = 0;

    // Expedition: the map (five columns, row 0 at the bottom), the node chosen last and the period's state.
    std::vector<std::vector<ExpeditionNode>> mExpeditionModeDataArrayList_;
    ExpeditionNode mCurrentExpeditionModeData_;
    bool mIsAllPass_ = false;
    bool mIsNeedRevive_ = false;
    int mReviveCount_ = 0;
    std::int64_t mReviveTime_ = 0;
    std::uint64_t mExpeditionStartTime_ = 0;

    // World boss.
    int mWeekIndex_ = 0;
    int mDeadCount_ = 0;

    // Sweeps.
    std::vector<SweepType> mAllSweepTypeUnlockTag_;

    // Bounty board.
    std::vector<BountyMissionRuntime> mBountyMissionRuntimeList_;
    std::set<int> mBountyUsedPlaneIndex_;
    std::map<BountyConfig::MissionQuality, std::vector<const BountyMission*>> mBountyCanSelectMissionDic_;
    // The board's own place in the random stream (see GameManagerBounty.cpp), taken up at its first draw.
    std::optional<engine::Random::State> mBountyRandomState_;
    int mBountyStreamDepth_ = 0;
    std::vector<int> mTE_BountyMissionGetInfoList_ = std::vector<int>(6);
    std::vector<int> mTE_BountyMissionFinishInfoList_ = std::vector<int>(6);
    int mTE_BountyMissionStartInfo_ = 0;
    int mTE_BountyMissionCancelInfo_ = 0;
    int mTE_BountyMissionRefreshInfo_ = 0;

    // PvP interaction skills of the running match.
    std::vector<int> mAddInteractionSkillIndexList_;
    std::deque<int> mWillAddInteractionSkillIndexQueueInTime_;
    std::deque<int> mWillAddInteractionSkillIndexQueueInWave_;
    std::map<int, std::shared_ptr<IInteractionSkill>> mUsingInteractionSkillInTime_;
    std::map<int, std::shared_ptr<IInteractionSkill>> mUsingInteractionSkillInWave_;

    // The play page's start and the results' bookkeeping.
    bool mStartPlay_ = false;         // the "start_play" event was sent
    bool mClickStartBtn_ = false;     // the "click_play_tab" event was sent
    bool mCloseDailyReward_ = false;  // the daily reward was closed once
    int mEveryDayUseStamina_ = 20;    // stamina left to count towards "use_20energy" today
    int mRevive_ = 0;  // how the battle's revive came: 0 none, 1 video or ticket, 2 diamonds, 3 extra life
    int mEndlessMaxWave_ = 0;
    int mLastLevel_ = 0;
    int mLastWave_ = 0;

    // Texts.
    std::string mNoticeMsg_;
    std::string appVersion_;

    // Prototypes, timelines and stage materials.
    engine::Ref<GameProtoObjectsManager> mGPOM_;
    bool pauseTimeLine_ = false;
    engine::Ref<engine::Material> MStageOutlineMat_;
    engine::Ref<engine::Material> MStageMat_;

    // Members the saves use: kept by the save sections (other info, other info 2, first-game date, stage
    // progress), the server configuration and the daily and weekly resets.
    // Tutorial, menu and hint tags.
    bool mNotCallForceTudor_ = false;
    bool mOpenTreasureBoxTag_ = false;
    bool mEquipMenuOpenTag_ = false;
    bool mEquipItemTipsTag_ = false;
    bool mEquipPopUpTipsTag_ = false;
    bool mTalentMenuTipsTag_ = false;
    bool mActivityMenuOpenTag_ = false;
    bool mShopClickTipsTag_ = false;
    bool mIsDroppedFirstTimeLimitBox_ = false;
    bool mStage3TeachTag_ = false;
    bool mActivityOneModeOpenTag_ = false;
    bool mActivityTwoModeOpenTag_ = false;
    bool mGetDropExpTeachTag_ = false;
    bool mIsShownUpdateTips_ = false;
    bool mAutoPopToSignTag_ = false;
    bool mEveryDayFirstPlayStage_ = false;
    bool mIsTutorialPlaneDialogPoped = false;
    bool mTalentTimeCollectTeachTag_ = false;
    bool mPlaySecondTimesGame_ = false;
    bool mIsCanOpenIllegalWarZoneTag_ = false;
    bool mEquipComposeTeachTag_ = false;
    bool mUpgradePlaneTag_ = false;
    bool mEquipComposeDropTag_ = false;
    bool mMainLeftMenuBtnOpenTag_ = false;
    bool IsCompletedAllStage = false;
    bool mAutoPopDynamicOfferTag_ = false;
    bool mIsHaveShowSpecial = false;
    bool mFirstPassFirstStage_ = false;
    bool mFirstDeadInFirstStage_ = false;
    int mSignedPlaneTipsTag_ = 0;
    int mRefuseRateTimes_ = 0;
    int mPlayerGameTimes_ = 0;
    int mTimeRewardTipsTimes_ = 0;
    // The idle reward's full-time notification was handled in this process.
    bool mTimeRewardControl_ = false;
    // The play page's offers: the first-purchase badge was seen and the lucky-epic-box hint popped in this process
    // (the cumulative-spending pop-up and the dynamic offers bought are with the saved offer fields below).
    bool mIsShowFirstPaymanetGift_ = false;
    bool mAutoPopLuckyEpicBoxTag = false;
    int mNewBestTimes_ = 0;
    int mLevelFailTimes_ = 0;
    int mPopUITypeIndex_ = 0;
    int mPopUICycleIndex_ = 0;
    std::set<int> mNewMarkedSkillIndexSet;
    // Times (ms since 1970 unless noted).
    std::int64_t mFirstTimeStartApp_ = 0;
    std::int64_t mLastCollectTime_ = 0;
    std::int64_t mLastRiviveADTime_ = 0;         // seconds
    std::int64_t mLastUpdateTipTimestamp = 0;    // seconds
    std::int64_t mLastGetLoginGitTimestamp = 0;  // seconds
    std::int64_t mLastGoldBoxAdTimestamp_ = 0;
    std::int64_t mLastLegendBoxAdTimestamp_ = 0;
    // The shop page has handled that free chest's local notification in this process (never saved).
    bool mGoldBoxControl = false;
    bool mLegendBoxControl = false;
    std::int64_t mNextValidDailyAdRewardTimestamp = 0;
    std::int64_t mLastOpenLuckyDrawTimeStamp_ = 0;
    std::int64_t mLuckychestOpenTag_ = 0;
    std::int64_t mGemWheelStartTime_ = 0;
    std::int64_t mBronzeChestTimeStamp = 0;  // seconds
    std::int64_t mGoldChestTimeStamp = 0;    // seconds
    std::int64_t mLastGetNightTimingLogintimestamp = 0;
    std::int64_t mLastGetNoonTimingLoginTimestamp = 0;
    std::int64_t mPlaneSupplyTime_ = 0;
    // The device-local moment of the first game, in the 64-bit tick form (0: not stamped yet).
    std::int64_t mFirstGameDateLocal_ = 0;
    // Daily and weekly resets.
    std::int64_t mLastResetDailyTimestamp = 0;
    std::int64_t mLastResetWeekTimestamp = 0;
    std::int64_t mLastBuyDiamondTimestamp = 0;
    bool mBoughtDiamondTag_ = false;
    bool mIsGetDailyAdReward = false;
    // Economy and purchases.
    bool mIsPayPlayer_ = false;
    bool mIsBoughtSuperValue = false;
    bool mIsNeedVipCompensation = false;
    // Set by the save loader when it migrates an older save.
    bool IsNeedCheckVipCompensate = false;
    bool mComeBackTag_ = false;
    int mComeBackStateNum_ = 0;
    bool mLevelFundDailyMarkTag_ = false;
    bool IsTutorMonthCard = false;
    bool mCanPopDailyGiftTag_ = false;
    bool mAutoPopDailyGiftTag_ = false;
    bool mIsBuyEpicGift_ = false;
    bool mIsBuyPerfectEpicGift_ = false;
    int mSuperValueEquipQuality_ = 0;
    int mEndlessTutorValue_ = 0;
    std::uint32_t mKilledEnemyTotalCount_ = 0;
    // Dollars paid in all, in whole cents (saved as a decimal number of dollars).
    std::int64_t mTotalPayments_ = 0;
    std::int64_t mLastPayTime_ = 0;
    // Pay-order amounts in whole cents (read and written as invariant decimal text).
    std::vector<std::int64_t> mPayOrders;
    std::set<std::uint64_t> mVipMovieTickets;
    std::uint64_t mLastSendVipMovieTicketTimestamp = 0;
    // Every kind of thing ever owned: config table id << 48 | row.
    std::set<std::int64_t> mOwnedItemSet;
    // World boss, boss rush, endless, PvP.
    std::int64_t mAllAtkWorldBossDamage_ = 0;
    std::int64_t mTempAtkWorldBossDamage_ = 0;
    int mTempWeekIndex_ = 0;
    int mBossRushWave_ = 0;
    int mBossRushTime_ = 0;
    int mEndlessHighestScore = 0;
    std::int64_t mEndlessHighestScoreTime = 0;
    int mPvpRankScore_ = 0;
    int mPvpWins_ = 0;
    // Activity entries (keyed by the activity's text id) and their day stamps.
    std::shared_ptr<ActivityLevelStatus> mActivityLevelStatus;
    std::map<std::string, int> mVipActivityEnterTimesDic_;
    std::map<std::string, int> mDistinguishedActivityBuyEnterTimesDic_;
    std::int64_t mVipActivityEnterTimesCheckTimestamp = 0;
    std::int64_t mDistinguishedActivityBuyEnterTimesTimestamp = 0;
    // Event windows of the server configuration: the remembered id (the window's start time) and the progress.
    std::int64_t mLuckChestID_ = 0;
    std::map<int, int> mLuckyChestRecordIndexDic;
    std::int64_t mLuckyChestStartTime = 0;  // seconds
    std::int64_t mLuckyChestEndTime = 0;    // seconds
    std::int64_t mEpicLottoStartTime_ = 0;
    int mGrandTotalTimes_ = 0;
    std::vector<int> mGrandTotalGettedIndexs_;
    bool mDrawOnceEpicLottoTag_ = false;
    std::int64_t mTotalPayStartTime_ = 0;
    // Local spending in this spending window, in whole cents (saved as a decimal number).
    std::int64_t mTotalPayValue_ = 0;
    std::vector<int> mTotalPayRewardGettedIndexs_;
    std::int64_t mLuckyEpicBoxID_ = 0;
    int mLuckyEpicBoxOpenCount_ = 0;
    int mLuckyEpicBoxGetAllTimes_ = 0;
    std::vector<int> mLuckyEpicBoxRewardGettedIndexs_;
    std::int64_t mChristmasId_ = 0;
    std::vector<int> mChristmasExchangeTimes_;
    std::int64_t mSpringFestivalId_ = 0;
    std::vector<int> mSpringFestivalExchangeTimes_;
    // Sign-in week.
    int mSignBitNum = 0;
    bool mSignNewComerOverTag = false;
    int mSignGetGrandRewardBitNum = 0;
    int mSignedDays = 0;
    std::vector<int> mRandSignRewardIndex;
    // Local mails built this run; the frame of the last server-mail merge.
    bool IsGeneratorMonthCardMail = false;
    bool IsGeneratorDistinguishedMonthCardMail = false;
    int mLastCheckEmailFrame = 0;
    int mGenerateCounter_ = 0;
    // Month cards: purchase dates (ms, 0 when none) and the days whose reward was taken, by bit.
    std::int64_t mMonthCardPurcchasingDate_ = 0;
    int MonthCardRewardIndexes = 0;
    std::int64_t mDistinguishedMonthCardPurchasingDate_ = 0;
    int DistinguishedMonthCardRewardIndexes = 0;
    // The last purchase date reported as unusable, so each is reported once.
    mutable std::int64_t mReportedMonthCardDate_ = 0;
    // Dynamic offers bought: pay id to the start of the offer window it was bought in.
    std::map<int, std::int64_t> mDynamicOfferPayIdLocalSaveDic_;
    // Custom gift picks by pack index × 2 + slot.
    std::map<int, NewComerSign> mCustomGiftData_;
    const std::map<int, NewComerSign>& GetCustomGiftData() const { return mCustomGiftData_; }
    bool mBuyLevelFundTag_ = false;
    bool mAutoPopTotalPayTag_ = false;
    // ---- analytics flags and counters (the online services keep them; the analytics section saves them) ----
    int mFirstPassStageUpgradeTalentTimes_ = 0;
    bool mEveryDayFisrtLoginGame_ = false;
    bool mPassFirstMode_ = false;
    int mUpgradeEquipTimes_ = 0;
    int mFirstPassFirstStageEnterTimes_ = 0;
    int mConsumeStamina_ = 0;
    int mConsumeStaminaValue_ = 0;
    int mGetCoinValue_ = 0;
    int mGetDiamondValue_ = 0;
    bool mDoGetCoin6000Dot_ = false;
    bool mDoGetCoin12000Dot_ = false;
    bool mDoGetCoin18399Dot_ = false;
    bool mDoGetCoin32000Dot_ = false;
    bool mDoGetCoin46000Dot_ = false;
    bool mDoGetCoin50000Dot_ = false;
    bool mDoGetCoin60000Dot_ = false;
    bool mFirstPurchase_ = false;
    std::array<bool, 7> mBuyChapterPack_{};  // pay ids 7..13
    bool mBuyCoins_ = false;
    bool mBuyEpicSupply_ = false;
    std::array<bool, 6> mBuyGems_{};  // pay ids 14..19
    bool mBuyGrowth_ = false;
    bool mBuyHeroPack_ = false;
    std::array<bool, 4> mBuyNewBiePack_{};  // pay ids 25, 26, 29, 28
    bool mBuyPromotionPack_ = false;
    bool mBuyRareSupply_ = false;
    bool mBuyWarriorPack_ = false;
    int mFreePlaneUpgradeTimes_ = 0;
    int mOpenLegendBoxTimes_ = 0;
    int mAdPlayTimes_ = 0;
    int mLevelStartTimes_ = 0;
    bool mAmountSpent10_ = false;
    bool mPurChaseBeforeLvl2_ = false;
    bool mPurchaseIntention_ = false;
    bool mBuyFightPack10_ = false;
    bool mBuySelectPack6_ = false;
    bool mBuySelectPack15_ = false;
    bool mBuySelectPack30_ = false;
    bool mBuyLoyaltyCard10_ = false;
    bool mDailyRewardDot_ = false;
    bool mClickTabTalent_ = false;
    bool mClickUpdateTalent_ = false;
    bool mCloseTalentUpdate_ = false;
    bool mClickTabMainMenu_ = false;
    bool mClickTabEquip_ = false;
    bool mClickTabActivity_ = false;
    bool mClickTabShaop_ = false;
    bool mGewWheelPopBuyGem_ = false;
    bool mLuckyChesetPopBuyGem_ = false;
    bool mEpicTreasurePopBuyGem_ = false;
    bool mAfterOpenBoxTeachPlayGameTag_ = false;
    // Ten-legend openings counted 0 to 4, then -1 for good.
    int mOpenTenChestTimes_ = 0;
    // The equipment tutorial started at the tutorial chest.
    bool mIsStartEquipment_ = false;
    bool mTutorialTalentMenu_ = false;
    bool mSignDayThreeTag_ = false;
    bool mSignDayFiveTag_ = false;
    bool mSignDaySevenTag_ = false;
    bool mGemWheelDotTag_ = false;
    // One-shot marks of purchases kept for this run only.
    bool mBuyBattlePass_ = false;
    bool mBuySilverMedal_ = false;
    bool mBuyGoldMedal_ = false;
    bool mBuyNewBiePackage_ = false;
    // Gained totals by item type (the gained-goods text).
    std::map<int, int> mGoodsGetValue_;
    // Purchases handed to the SDK and not yet answered: (pay id, payload text), oldest first (other-info-2).
    std::vector<std::pair<int, std::string>> mPendingPayments_;
    // Month cards bought or given while the server clock was unknown (bit 0 normal, bit 1 distinguished); each
    // starts once the clock arrives (other-info-2).
    int mPendingMonthCardStarts_ = 0;

    static void Reflect(engine::TypeBuilder<GameManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The kill drop's milestone equipment, or its weighted random item or equipment (battle/GameManagerItemDrops.cpp).
    std::shared_ptr<BaseItemData> DropKillMilestone();
    std::shared_ptr<BaseItemData> DropRandomItem();
    void DropBossExtras(engine::Behaviour* enemy, const engine::Vector3& pos);
    void DropSeasonal(engine::Transform* trans, bool isBoss, bool christmas);
    engine::Routine DropBoxFlight(int index, engine::Vector3 from);
    void AdvanceClocks();
    void HandleLowMemory();
    engine::Routine DelaySecondsActionByNameToken(std::string name, Action action, float delay, std::uint64_t token);
    engine::Routine LoadAtlasByKey(std::string name, engine::SpriteAtlasManager::BindCallback callback);
    void OpenSupplyWindow(bool angel);
    // Endless helpers (endless/): the layout list of a table row, the endless starting choice, the map
    // choice's reset rule and its bookkeeping, the chest timers.
    std::optional<std::vector<std::string>> EndlessLayoutList(int row);
    engine::Routine EndlessSkillChoice(bool resume);
    void ResetEndlessMapRandSetWhenFull();
    std::string TakeEndlessMap(const std::string& path);
    int RemainingChestTime(std::int64_t timestamp, const ChestData* chest) const;
    std::shared_ptr<ItemData> CachedChestItem(bool gold);
    // The reload timeline from load to its end (10 s of real time at most without a director), then gone.
    engine::Routine RunReloadTimeline(bool linkHandOver);
    // The plane flies to the middle without control before a map change.
    engine::Routine FlyPlaneToMapChange();
    // A loop-map asset of the battle's container by key, else from the packaged resources.
    engine::Object* LoadLoopMapAsset(const std::string& key, const std::string& path, bool packagedFallback);
    void PassExpeditionNode(ExpeditionModeData& node);
    // The model's best-record of the world boss (index 5) back to 0, when one is stored.
    void ResetWorldBossRankScore();
    class BountyStream;
    std::shared_ptr<ExpMarkEnd> NewExpMarkEnd(std::function<void()> callback);

    std::unique_ptr<ISaveLink> mSaveLink_;
    std::unique_ptr<IOnlineLink> mOnlineLink_;
    std::unique_ptr<IBattleFlowHooks> mBattleHooks_;
    std::unique_ptr<IAssetBundleLink> mBundleLink_;
    std::unique_ptr<IBulletEmitterSpawner> mBulletEmitterSpawner_;
    std::unique_ptr<ITimelineControl> mTimelineControl_;
    std::unique_ptr<ITimelineCallbacks> mTimelineCallbacks_;
    // The controller as the ui layer reaches it, bound from creation to destruction.
    std::shared_ptr<void> mUiLink_;
    engine::Subscription mLowMemorySubscription_;
    std::uint64_t mNextDelayToken_ = 0;
    // The experience marks not landed yet.
    std::vector<std::weak_ptr<ExpMarkEnd>> mExpMarksInFlight_;
};

}  // namespace game
