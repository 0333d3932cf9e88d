/*
 * Runs the game's central controller: it advances the clocks each frame, holds the game state, and
 * passes saving, online, battle and timeline work on to link objects it owns. The constructor
 * makes the links before the model is attached, and the setters put a default in place of null, so
 * the forwarding methods call them unchecked. Model changes arrive through MarkSection, which
 * picks a section writer and then syncs. Several coroutines are started or stopped by name, which
 * works only for names registered in Reflect.
 */
#include "controller/GameManager.h"

#include "controller/GameManagerUiLink.h"
#include "controller/battle/BattlePresentationHooks.h"
#include "controller/battle/ControllerTimelineCallbacks.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IBulletEmitterSpawner.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "controller/links/ITimelineControl.h"
#include "controller/links/IUI_Supply.h"
#include "controller/services/FirstTimeEvents.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/VibrationHelper.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <cmath>
#include <optional>

ENGINE_REGISTER_TYPE(game::GameManager)

namespace game {

namespace {

constexpr const char* kLocalLanguageKey = "LocalLanguage";
// What mLocalLanguage_ answers while no language has been stored.
constexpr int kLanguageNotChosen = 1000;
// The routines that leaving a battle stops.
constexpr const char* kPlayRoutines[] = {"StartGame", "NextWave", "StartEndlessGame", "NextEndlessWave"};

}  // namespace

// Assigns a fresh struct, so a new member of Statics is reset too without a change here.
void GameManager::Internal_Reset() {
    StaticValues() = Statics{};
}

ENGINE_RESET_HOOK(&GameManager::Internal_Reset)

GameManager::Statics& GameManager::StaticValues() {
    // Built on first use, so code that runs during static initialisation can already reach it.
    static Statics statics;
    return statics;
}

const std::map<engine::SystemLanguage, GameManager::Language>& GameManager::TransLanguageDic() {
    using S = engine::SystemLanguage;
    // Chinese and ChineseSimplified share one entry value, while ChineseTraditional has its own.
    static const std::map<S, Language> table{
        {S::English, Language::English},
        {S::Chinese, Language::Chinese},
        {S::ChineseSimplified, Language::Chinese},
        {S::ChineseTraditional, Language::TW},
        {S::Japanese, Language::JA},
        {S::Korean, Language::KO},
        {S::Portuguese, Language::PT},
        {S::French, Language::FR},
        {S::German, Language::DE},
        {S::Russian, Language::RU},
        {S::Spanish, Language::ES},
        {S::Indonesian, Language::ID},
        {S::Italian, Language::IT},
        {S::Arabic, Language::AR},
    };
    return table;
}

GameManager::Language GameManager::StartLanguage(engine::SystemLanguage system) {
    const auto& table = TransLanguageDic();
    const auto it = table.find(system);
    // A system language without an entry starts in English.
    return it == table.end() ? Language::English : it->second;
}

// The links are made in the initialiser list, before Attach: once attached, the model can call in,
// and those calls go straight to the links.
GameManager::GameManager()
    : mSaveLink_(SaveLinkSlot::Make()),
      mOnlineLink_(OnlineLinkSlot::Make()),
      mBattleHooks_(std::make_unique<BattlePresentationHooks>()),
      mBundleLink_(AssetBundleLinkSlot::Make()),
      mBulletEmitterSpawner_(BulletEmitterSpawnerSlot::Make()),
      mTimelineControl_(TimelineControlSlot::Make()),
      mTimelineCallbacks_(TimelineCallbacksSlot::Make()) {
    // The model reaches its host from here on, as it reached the controller's singleton.
    Attach(*this);
    // The plane's entry flies it in with its weapons paused (the battle's start and a revive pause them).
    SetTimeLineEndAction("PlayerEnter", [this] {
        // The player is looked up when the action runs, not when it is registered, so it acts on
        // the player of that moment and does nothing if there is none.
        if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    });
}

GameManager::~GameManager() {
    // OnDestroy detaches as well; this covers an instance that is deleted without it.
    Detach(*this);
}

// These names are what StartCoroutine and StopCoroutine take. "DoLowMemoryLogic" must match
// HandleLowMemory, and the four names in kPlayRoutines must match theirs here, or leaving a battle
// would not stop them. The endless and boss names lead to small wrappers that await the battle
// hooks.
void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) {
    t.Routine("DoLowMemoryLogic", &GameManager::DoLowMemoryLogic);
    t.Routine("StartGame", &GameManager::StartGame);
    t.Routine("NextWave", &GameManager::NextWave);
    t.Routine("StartScrollMapGame", &GameManager::StartScrollMapGame);
    t.Routine("NextPvpWave", &GameManager::NextPvpWave);
    t.Routine("StartEndlessGame", &GameManager::StartEndlessGameRoutine);
    t.Routine("NextEndlessWave", &GameManager::NextEndlessWaveRoutine);
    t.Routine("BossAngry", &GameManager::BossAngryRoutine);
    t.Routine("PlayerPlaneTransfiguration", &GameManager::PlayerPlaneTransfiguration);
}

// ---- lifecycle ----

void GameManager::Awake() {
    mUiLink_ = BindUiLink(*this);
    mUuidData_ = mSaveLink_->LoadUuidArchive("Uuid");
    mRunningData_ = std::make_unique<GameRunningData>();
    // The factory is optional, and without it no holder is made. The holder is a child of the
    // controller, and an object that is already there is kept.
    if (!mDynamicAAAObj_ && SharedAttackerFactory) {
        engine::GameObject* holder = engine::GameObject::Create("DynamicAttackerAndAttackable", transform());
        mDynamicAAAObj_ = SharedAttackerFactory(*holder);
        // A factory that gives nothing back would leave an empty holder in the scene, so it is
        // removed at once.
        if (!mDynamicAAAObj_) engine::Object::DestroyImmediate(holder);
    }
    // One counter for each entry of mFirstPassSevenStage_, so the two lists share their indexes.
    mFirstPassStageEnterTimes_.assign(mFirstPassSevenStage_.size(), 0);
    VibrationHelper::GlobleInit();
    SetBoughtDiamondTags("000000");
}

void GameManager::Start() {
    // A new subscription replaces the previous one, so the handler is held once.
    mLowMemorySubscription_ = engine::Application::lowMemory().Subscribe([this] { HandleLowMemory(); });
    engine::Log::Info("SystemInfo.deviceModel = " + engine::Application::deviceModel());
}

void GameManager::OnDestroy() {
    // Destroyed, the controller answers the model no more (the singleton answers nothing either).
    Detach(*this);
    // The handler captured this, so it must be dropped before the controller is gone.
    mLowMemorySubscription_.Reset();
    // Bound to this controller in Awake, so it goes before the controller does.
    mUiLink_.reset();
    Singleton<GameManager>::OnDestroy();
}

void GameManager::Update() {
    // The clocks move first, so the countdown events run with this frame's time already added.
    AdvanceClocks();
    DoRegisterCountDownEventUpdate();
}

// The sync clock, the offline counter and the play total run on unscaled time, so a pause or slow
// motion by time scale does not hold them. The battle timer alone uses scaled time.
void GameManager::AdvanceClocks() {
    const double unscaled = engine::Time::unscaledDeltaTime();
    // Zero stands for a clock that has not been set, and it stays at zero until something sets it.
    if (mSyncTime_ != 0) {
        // Whole milliseconds go to the clock; the fraction is carried, so short frames still add up.
        mSyncTimeRemainderMs_ += unscaled * 1000.0;
        // The tolerance keeps a sum like 10 x 16.7 from reading as 166.999...
        const double whole = std::floor(mSyncTimeRemainderMs_ + 1e-6);
        // With 0.4 ms carried and a frame of 16.7 ms the sum is 17.1: the clock moves by 17 and
        // 0.1 is carried on.
        mSyncTime_ += static_cast<std::uint64_t>(whole);
        // Because of the tolerance the remainder can fall below zero by up to a millionth. The
        // next frame makes that up, and the floor above still gives no negative number for the
        // unsigned cast.
        mSyncTimeRemainderMs_ -= whole;
    }
    mOfflineTipsCounter_ += static_cast<float>(unscaled);
    // A total of -1 marks one that is not counted; without this check the first step would turn it
    // into 4.
    if (mRunningData_ && mRunningData_->mTotalGameTime_ != -1) {
        mIntervalTime += static_cast<float>(unscaled);
        // Time is credited in steps of five seconds, so the running data is not written on every
        // frame.
        if (mIntervalTime > 5) {
            mIntervalTime = 0;
            mRunningData_->mTotalGameTime_ += 5;
        }
    }
    // A negative timer is switched off, and a running one stands still in any state other than
    // ePlaying.
    if (mBattleTimer_ >= 0 && mGameStateV_ == GameState::ePlaying) {
        mBattleTimer_ += static_cast<float>(engine::Time::deltaTime());
    }
}

// ---- state ----

void GameManager::SetmGameState_(GameState state) {
    mGameStateV_ = state;
    if (state != GameState::eEndPlay) return;
    // Stopping by name needs no handle from whoever started the routine.
    for (const char* name : kPlayRoutines) StopCoroutine(name);
}

void GameManager::SetPlayerControlMode(int mode) {
    // Stored even when there is no player, so the choice is not lost.
    mPlayerControlMode_ = mode;
    if (IPlayer* player = mPlayer_.get()) player->SetControlMode(static_cast<IPlayer::ControlMode>(mode));
}

void GameManager::DoTestPop() {
    IsUnluckStage = true;
    IsPopUpRate = true;
}

int GameManager::mLocalLanguage_() const {
    return engine::PlayerPrefs::GetInt(kLocalLanguageKey, kLanguageNotChosen);
}

void GameManager::SetmLocalLanguage_(int language) {
    engine::PlayerPrefs::SetInt(kLocalLanguageKey, language);
    // Written out at once instead of waiting for a later save.
    engine::PlayerPrefs::Save();
}

void GameManager::Save() {
    // The full save; writing nothing here would lose every change made since the last pause.
    SaveArchiveData(true);
}

std::string GameManager::BoughtDiamondTags() const {
    return std::string(boughtDiamondTags.begin(), boughtDiamondTags.end());
}

void GameManager::SetBoughtDiamondTags(const std::string& tags) {
    const std::string value = tags.empty() ? "000000" : tags;
    // Filling with '0' first means a short string leaves zeros behind it, and a long one is cut:
    // in an array of six, "11" becomes "110000".
    boughtDiamondTags.fill('0');
    for (std::size_t i = 0; i < boughtDiamondTags.size() && i < value.size(); ++i) boughtDiamondTags[i] = value[i];
}

// ---- services ----

int GameManager::GetActivityUnlockLevel(int acid) {
    // Static, so it finds the controller itself. The answer is -1 when there is no controller, no
    // loaded data or no row for acid, and callers must tell that apart from a level.
    GameManager* gm = GetInstance();
    if (!gm || !gm->mEditorDataVorn_) return -1;
    const VornGameData vorn = gm->GetVornData();
    if (acid < 0 || acid >= vorn.GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level)) return -1;
    return vorn.GetGameDataInt(VornGameDataId::GD_TYPE_Activity_Level, acid, 17);
}

void GameManager::ResetAssetBundle() {
    // The list holds pointers to the two references, so the loop can clear the members themselves.
    // Each is cleared after its object is destroyed, so neither keeps pointing at it.
    for (engine::Ref<engine::Object>* bundle : {&mEditorDataKeshAB_, &mEditorDataVornAB_}) {
        if (*bundle) engine::Object::DestroyImmediate(bundle->get());
        bundle->Reset();
    }
}

void GameManager::RegisterSceneBackgroundMaterial(engine::Material* m) {
    if (!m) return;
    // Counts registrations per material: a new key starts at 0, so the first call gives 1 and a
    // second for the same material gives 2.
    ++mSceneBackgroundUseMaterialSaver_[engine::Ref<engine::Material>(m)];
}

engine::Transform* GameManager::NetNode() {
    // Made on first use, as a child of the controller, and reused after that.
    if (!mNetNode_) mNetNode_ = engine::GameObject::Create("NetNode", transform());
    return mNetNode_->transform();
}

// The two loop names open a supply window, the four ending in "_Over" only raise flags, and any
// other name is ignored.
void GameManager::RunCustomTimelineEvent(const std::string& s) {
    if (s == "loopangel") {
        OpenSupplyWindow(true);
    } else if (s == "loopdevil") {
        OpenSupplyWindow(false);
    } else if (s == "Angel_Over" || s == "Devil_Over" || s == "CamRig_Stage0_Over" ||
               s == "CamRig_PlayerTransform_Over") {
        mTLOverTag = true;
        ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
    }
}

void GameManager::OpenSupplyWindow(bool angel) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    // With no UI manager, or no window of this type, the event passes without showing anything.
    IUI_Supply* supply = ui->CreateAndAddWindowByName<IUI_Supply>(WindowNames::kUI_Supply, "PopUp",
                                                                  UI_Manager::UIAddType::eSuperposition);
    if (!supply) return;
    if (angel)
        supply->ShowAngel();
    else
        supply->ShowDevil();
}

void GameManager::AwakeTime() {
    // A test time other than 0 sets the clock going, since AdvanceClocks leaves a clock at 0
    // alone.
    mSyncTime_ = mTestTime;
}

bool GameManager::IsShowOfflineRewardTip() const {
    // Either condition is enough: the counter that AdvanceClocks adds to, or the time stamp
    // compared below. This limit counts when reached, the one below only when passed, so a
    // difference of exactly 28800 still answers false.
    if (mOfflineTipsCounter_ >= OfflineRerwad) return true;
    // Made signed before the subtraction: a stored time ahead of now then gives a negative
    // difference and no tip, where unsigned arithmetic would wrap to a huge one.
    const auto now = static_cast<std::int64_t>(GetTimeStamp(false));
    return now - mOfflineRewardSeconds_ > 28800;
}

// ---- low memory ----

void GameManager::HandleLowMemory() {
    StartCoroutine("DoLowMemoryLogic");
}

// The clean-up and the tracking event run at most once in ten seconds, while the flag and the
// ChangeQuality call follow every signal.
engine::Routine GameManager::DoLowMemoryLogic() {
    mTriggeredLowMemory = true;
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now - lastGCRealtimeSinceStartup_ > 10) {
        // Stamped before the first co_await, so a second signal that arrives while this routine is
        // suspended does not start another clean-up.
        lastGCRealtimeSinceStartup_ = now;
        // Eight characters are enough to tell devices apart; the whole uuid is an identity and stays home.
        const std::string uuid = mOnlineLink_->BackEndUUID().substr(0, 8);
        NimboSdk::Instance().TrackEvent("OnLowMemory", "model," + engine::Application::deviceModel() + ",uuid," + uuid);
        if (GameProtoObjectsManager* protos = GameProtoObjectsManager::GetInstance()) protos->ReleaseAll();
        // The waits spread the work: the prototypes are released in one frame, the pool starts
        // clearing in a later one, and the quality changes after that.
        co_await engine::NextFrame();
        if (PoolManager* pool = PoolManager::GetInstance()) co_await pool->ClearUnused(true);
        co_await engine::NextFrame();
    }
    ChangeQuality(false, true, false);
}

// ---- sprite atlases ----

void GameManager::RegisterSpriteAtlasManagerCallBack() {
    // Neither handler captures anything. The atlas table is static and the controller is looked up
    // on each request, so the handlers are not tied to one instance.
    engine::SpriteAtlasManager::atlasRegistered().Add([](engine::SpriteAtlas* atlas) {
        // try_emplace keeps the first atlas registered under a name; a later one with the same
        // name does not replace it.
        mSADic_.try_emplace(atlas->name(), atlas);
        engine::Log::Info("SpriteAtlasManager_atlasRegistered = " + atlas->name());
    });
    engine::SpriteAtlasManager::atlasRequested().Add(
        [](const std::string& name, const engine::SpriteAtlasManager::BindCallback& callback) {
            // This atlas is loaded from Resources within the request itself. If that fails, the
            // request goes on to the general path below.
            if (name == "Bullets") {
                if (auto bullets = engine::Resources::Load<engine::SpriteAtlas>("Bullets/Bullets")) {
                    callback(bullets.get());
                    return;
                }
            }
            // An entry whose reference is empty counts as missing, so the atlas is loaded again.
            if (const auto it = mSADic_.find(name); it != mSADic_.end() && it->second) {
                callback(it->second.get());
            } else if (GameManager* gm = GetInstance()) {
                // The callback is answered later, when the load ends. The coroutine needs a
                // controller to run on.
                gm->StartCoroutine(gm->LoadAtlasByKey(name, callback));
            }
            engine::Log::Info("SpriteAtlasManager_atlasRequested = " + name);
        });
}

// Name and callback are taken by value because the coroutine goes on after the caller has
// returned, when references to the caller's arguments could dangle.
engine::Routine GameManager::LoadAtlasByKey(std::string name, engine::SpriteAtlasManager::BindCallback callback) {
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::SpriteAtlas>(name);
    // The loader may give no request at all, which ends in the same warning as a request without
    // an atlas.
    if (request) co_await request;
    if (engine::SpriteAtlas* atlas = request ? request->GetAsset<engine::SpriteAtlas>() : nullptr) {
        callback(atlas);
    } else {
        engine::Log::Warning("SpriteAtlasManager: no atlas loads by the key " + name);
    }
}

// ---- persistence and online links ----

void GameManager::SetSaveLink(std::unique_ptr<ISaveLink> link) {
    // Passing null brings back the slot's default, so the link is replaced but not left empty.
    mSaveLink_ = link ? std::move(link) : SaveLinkSlot::Make();
}
void GameManager::SetOnlineLink(std::unique_ptr<IOnlineLink> link) {
    mOnlineLink_ = link ? std::move(link) : OnlineLinkSlot::Make();
}
void GameManager::SetBattleHooks(std::unique_ptr<IBattleFlowHooks> hooks) {
    // The assignment destroys the old hooks, so swap them only while none of their routines is
    // being awaited.
    mBattleHooks_ = hooks ? std::move(hooks) : std::make_unique<BattlePresentationHooks>();
}
void GameManager::SetTimelineCallbacks(std::unique_ptr<ITimelineCallbacks> callbacks) {
    // Null gives ControllerTimelineCallbacks here, whereas the constructor takes what the slot
    // makes.
    mTimelineCallbacks_ = callbacks ? std::move(callbacks) : std::make_unique<ControllerTimelineCallbacks>();
}
// Gives the hook's routine a name on the controller, so that StopCoroutine("StartEndlessGame") can
// end it when a battle is left. The next two do the same for their hooks.
engine::Routine GameManager::StartEndlessGameRoutine() {
    co_await mBattleHooks_->StartEndlessGame();
}
engine::Routine GameManager::NextEndlessWaveRoutine() {
    co_await mBattleHooks_->NextEndlessWave();
}
engine::Routine GameManager::BossAngryRoutine() {
    co_await mBattleHooks_->BossAngry();
}

bool GameManager::IsArchiveLoaded() const {
    return mSaveLink_->IsArchiveLoaded();
}
bool GameManager::ArchiveIsLoadError() const {
    return mSaveLink_->IsArchiveLoadError();
}
void GameManager::Sync() {
    mSaveLink_->Sync();
}
void GameManager::Sync(const std::function<void(bool)>&) {
    Sync();
}
void GameManager::SyncSilence(const std::function<void(bool)>&) {
    Sync();
}
void GameManager::SyncAll() {
    Sync();
}
void GameManager::UpdateUD() {
    // Set before the sync starts, so the flag is already up while it runs; OnSyncComplete lowers
    // it.
    IsUDDirty = true;
    Sync();
}
void GameManager::OnSyncComplete(int id) {
    // An answer to an older sync must not clear flags raised since. With the counter at 7, id 6
    // changes nothing, while 7 clears all four flags, and so does -1, which skips the comparison.
    if (id != -1 && id != mGenerateCounter_) return;
    mIsNeedSyncGoods_ = false;
    mIsNeedSyncEquipments_ = false;
    mIsNeedSyncDailyTaskStatus_ = false;
    IsUDDirty = false;
}
std::string GameManager::LogErrorUUID() {
    const std::string uuid = LoginUuid();
    // Callers get a non-empty name even before there is a login.
    return uuid.empty() ? std::string("Default") : uuid;
}
void GameManager::TestReplace() {
    using engine::FileRoot;
    using engine::Files;
    constexpr std::string_view kFolder = "GameArchives/Test/";
    constexpr std::string_view kText = "testststststststststs";
    const std::string main = std::string(kFolder) + "test";
    const std::string temp = main + "temp";
    // The && chain stops at the first step that fails, so LastError below speaks of that step.
    bool ok = Files::CreateDirectory(FileRoot::Install, kFolder) && Files::WriteAllText(FileRoot::Install, temp, kText);
    // When the main file exists, the temporary one takes its place and the old one is kept with
    // the ending "bak". On a first run there is nothing to replace, so the files are simply
    // written.
    if (ok && Files::Exists(FileRoot::Install, main)) {
        ok = Files::ReplaceWithBackup(FileRoot::Install, temp, main, main + "bak");
    } else if (ok) {
        ok = Files::WriteAllText(FileRoot::Install, main, kText) &&
             Files::WriteAllText(FileRoot::Install, temp, kText) && Files::WriteAllText(FileRoot::Install, temp, kText);
    }
    if (!ok) engine::Log::Warning("TestReplace: " + Files::LastError());
}
void GameManager::SaveArchiveData(bool realSave) {
    mSaveLink_->SaveArchiveData(realSave);
}
void GameManager::UpLoadUserData(bool force) {
    mSaveLink_->UpLoadUserData(force);
}
void GameManager::RecordNewItem(const BaseItemData& data) {
    mSaveLink_->RecordNewItem(data);
}
void GameManager::SaveSection(const std::string& saverName, ArchiveData* archive, bool isDirectSave, bool realSave) {
    mSaveLink_->SaveSection(saverName, archive, isDirectSave, realSave);
}
void GameManager::LoadOrCreateArchieve(const std::string& uuid) {
    mSaveLink_->LoadOrCreateArchieve(uuid);
}
void GameManager::LoadArchiveData() {
    mSaveLink_->LoadArchiveData();
}

// The section writers differ only in name, each forwarding to the link's method of the same name,
// so a macro writes them out. The second form is for sections whose link method has no realSave
// argument.
#define GAME_SECTION_WRITER3(Name)                                                   \
    void GameManager::Name(ArchiveData* archive, bool isDirectSave, bool realSave) { \
        mSaveLink_->Name(archive, isDirectSave, realSave);                           \
    }
#define GAME_SECTION_WRITER2(Name)                                    \
    void GameManager::Name(ArchiveData* archive, bool isDirectSave) { \
        mSaveLink_->Name(archive, isDirectSave);                      \
    }
GAME_SECTION_WRITER3(SaveOtherInfo)
GAME_SECTION_WRITER3(SaveEquipmentData)
GAME_SECTION_WRITER3(SaveItemData)
GAME_SECTION_WRITER3(SaveGoldValue)
GAME_SECTION_WRITER3(SavePowerData)
GAME_SECTION_WRITER3(SaveTaskData)
GAME_SECTION_WRITER3(SaveTanlentSkillData)
GAME_SECTION_WRITER3(SavePlayerInfo)
GAME_SECTION_WRITER3(SaveStageProgress)
GAME_SECTION_WRITER3(SaveRankData)
GAME_SECTION_WRITER3(SaveExpeditionModeData)
GAME_SECTION_WRITER3(SaveExpeditionModeReviveState)
GAME_SECTION_WRITER3(SaveHonorRoadData)
GAME_SECTION_WRITER3(SaveSweepData)
GAME_SECTION_WRITER3(SaveSweepTypeUnluckTag)
GAME_SECTION_WRITER3(saveDotData)
GAME_SECTION_WRITER2(SaveSupplyInfo)
GAME_SECTION_WRITER2(SaveBountyMissionData)
GAME_SECTION_WRITER2(SaveTimeLinitBoxData)
GAME_SECTION_WRITER2(SaveWorldBossConversionData)
#undef GAME_SECTION_WRITER3
#undef GAME_SECTION_WRITER2

void GameManager::SaveDailyVar(ArchiveData* archive, bool isDirectSave, bool realSave) {
    // Goes through the link's general SaveSection by name, so it is written by hand instead of by
    // the macro.
    mSaveLink_->SaveSection("SaveDailyVar", archive, isDirectSave, realSave);
}

namespace {

using SectionWriter = void (GameManager::*)(ArchiveData* archive, bool isDirectSave, bool realSave);

// Maps a section to its three-argument writer. The two-argument writers do not fit the
// SectionWriter type, so their sections give null and SaveSectionNow handles them.
SectionWriter WriterOf(IModelHost::Section section) {
    using S = IModelHost::Section;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // section added later.
    switch (section) {
        case S::SaveOtherInfo:
            return &GameManager::SaveOtherInfo;
        case S::SaveEquipmentData:
            return &GameManager::SaveEquipmentData;
        case S::SaveItemData:
            return &GameManager::SaveItemData;
        case S::SaveGoldValue:
            return &GameManager::SaveGoldValue;
        case S::SavePowerData:
            return &GameManager::SavePowerData;
        case S::SaveTaskData:
            return &GameManager::SaveTaskData;
        case S::SaveTanlentSkillData:
            return &GameManager::SaveTanlentSkillData;
        case S::SavePlayerInfo:
            return &GameManager::SavePlayerInfo;
        case S::SaveStageProgress:
            return &GameManager::SaveStageProgress;
        case S::SaveRankData:
            return &GameManager::SaveRankData;
        case S::SaveExpeditionModeData:
            return &GameManager::SaveExpeditionModeData;
        case S::SaveExpeditionModeReviveState:
            return &GameManager::SaveExpeditionModeReviveState;
        case S::SaveHonorRoadData:
            return &GameManager::SaveHonorRoadData;
        case S::SaveSweepData:
            return &GameManager::SaveSweepData;
        case S::SaveSweepTypeUnluckTag:
            return &GameManager::SaveSweepTypeUnluckTag;
        case S::saveDotData:
            return &GameManager::saveDotData;
        case S::SaveDailyVar:
            return &GameManager::SaveDailyVar;
        case S::SaveSupplyInfo:
        case S::SaveTimeLinitBoxData:
            return nullptr;  // written at once: SaveSectionNow
    }
    // Reached by a value that no case lists; MarkSection then hands it to SaveSectionNow, which
    // writes nothing for it.
    return nullptr;
}

}  // namespace

void GameManager::MarkSection(Section section) {
    // SaveGoldValue, for example, finds a writer, is passed on with realSave false and is followed
    // by a Sync. SaveSupplyInfo finds null, goes to SaveSectionNow and returns without a Sync.
    const SectionWriter writer = WriterOf(section);
    if (!writer) return SaveSectionNow(section);
    (this->*writer)(mArchiveData_.get(), true, false);
    Sync();
}

// Knows just these two sections; a direct call with another one does nothing.
void GameManager::SaveSectionNow(Section section) {
    if (section == Section::SaveSupplyInfo) SaveSupplyInfo(mArchiveData_.get(), true);
    if (section == Section::SaveTimeLinitBoxData) SaveTimeLinitBoxData(mArchiveData_.get(), true);
}

void GameManager::doGetCoinReachValueDot(int coinCount) {
    mOnlineLink_->doGetCoinReachValueDot(coinCount);
}
void GameManager::doSaveGetDiamondValue(int diamondCount) {
    mOnlineLink_->doSaveGetDiamondValue(diamondCount);
}
void GameManager::GoodsChangeByTypeDoDot(int type, const std::string& action, int changeCount, bool isAddChangeCount) {
    mOnlineLink_->GoodsChangeByTypeDoDot(type, action, changeCount, isAddChangeCount);
}
void GameManager::DoSaveGoodsGetValue(const BaseItemData& data) {
    mOnlineLink_->DoSaveGoodsGetValue(data);
}
void GameManager::doEquipmentChangeDot(bool isAdd, const std::string& action,
                                       const std::vector<std::shared_ptr<BaseEquipmentData>>& equipments) {
    mOnlineLink_->doEquipmentChangeDot(isAdd, action, equipments);
}

void GameManager::DoFirstTimeDotLogic(const std::string& name) {
    // The name must be in the FirstTimeEvents table, since its bit number is the index into the
    // saved list.
    const std::optional<int> bit = FirstTimeEvents::BitOf(name);
    if (!bit) {
        engine::Log::Warningf("DoFirstTimeDotLogic: \"{}\" is no first-time event; nothing sent", name);
        return;
    }
    // Returns before the bit is touched, so an event held back here can still be sent another
    // time.
    if (mNotCallForceTudor_) return;
    // A list that is empty or shorter than the table is grown before it is indexed, and the new
    // entries start as not sent.
    if (mFirstTimeDotBit_.size() < FirstTimeEvents::kBitCount) mFirstTimeDotBit_.resize(FirstTimeEvents::kBitCount);
    // With std::vector<bool>, auto gives a proxy to the element, so the assignment below reaches
    // the list. With another element type it would be a copy and the bit would be lost.
    auto flag = mFirstTimeDotBit_[static_cast<std::size_t>(*bit)];
    if (flag) return;
    flag = true;
    NimboSdk::Instance().TrackEvent(name, "");
    // Saved after the bit is set, so the stored list holds it and the event is not sent again
    // after a restart.
    SaveSection("SaveFirstTimeDotData", mArchiveData_.get(), true, true);
}

bool GameManager::GetFirstTimeProgressByIndex(int index) const {
    // An index outside the list, or a list that has not been grown yet, reads as not reached.
    return index >= 0 && static_cast<std::size_t>(index) < mFirstTimeDotBit_.size() &&
           mFirstTimeDotBit_[static_cast<std::size_t>(index)];
}

// ---- services of later parts ----

void GameManager::UpdateDailyTaskByType(int type, int count) {
    // Running data is made in Awake; progress reported before that is dropped.
    if (mRunningData_) mRunningData_->UpdateDailyTaskByType(static_cast<DailyTaskType>(type), count);
}
void GameManager::UpdateWeekTaskProgress(int type, int count) {
    if (mRunningData_) mRunningData_->UpdateWeekTaskProgress(static_cast<DailyTaskType>(type), count);
}

}  // namespace game
