// The start-up chain: the data-table containers, the wave list and the AI library; the player model's start and
// the save; the SDK hooks and sign-in; the stage materials; then the menu or, for a new player, the first
// battle. The splash runs the chain with its progress bar; until it lands the boot scene does.
#include "controller/GameManager.h"
#include "controller/links/BundleContainer.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IOnlineLink.h"
#include "controller/links/ISaveLink.h"
#include "framework/data/GameDataAsset.h"
#include "framework/data/GameDataBuffer.h"
#include "framework/data/GameDataError.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "ui/UI_Manager.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace game {

namespace {

// How long the start-up waits for the save and for the sign-in before going on without them.
constexpr double kStartUpWaitSeconds = 10;

void ReportInitError(const std::string& text) {
    engine::Log::Error(text);
    NimboSdk::Instance().TrackEvent("GameInitError", "");
    GameManager::UploadErrorMsg(text);
}

// A packaged container as its asset loads it; null, with the report, when it is missing, of another kind or
// does not parse.
engine::Routine LoadContainer(const char* name, engine::Ref<GameDataContainer>& into) {
    const auto request = engine::Resources::LoadAsync<engine::TextAsset>(name);
    if (request) co_await request;
    const auto* text = request ? request->GetAsset<engine::TextAsset>() : nullptr;
    if (text) into = GameDataAsset::FromTextAsset(*text, name);
    if (!into) ReportInitError(std::string("LoadEditorData: the data container \"") + name + "\" did not load");
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.5);
}

// The typed caches of one container; a cell that does not parse leaves the container out.
void BuildCaches(const char* name, engine::Ref<GameDataContainer>& container) {
    if (!container) return;
    try {
        container->LoadData(false);
    } catch (const GameDataLoadError& e) {
        ReportInitError(std::string("LoadEditorData: the data container \"") + name + "\" is damaged | " + e.what());
        container.Reset();
    }
}

// One container from its downloaded bundle (the kept bundle when there is one). The file is used only once the
// asset delivery found its MD5 to be the listed one; whatever fails leaves the container as it was.
engine::Routine LoadDownloadedContainer(GameManager& gm, bool vorn) {
    engine::Ref<engine::Object>& kept = vorn ? gm.mEditorDataVornAB_ : gm.mEditorDataKeshAB_;
    engine::Ref<engine::AssetBundle> bundle(dynamic_cast<engine::AssetBundle*>(kept.get()));
    if (!bundle) {
        auto checked = std::make_shared<std::optional<std::string>>();
        gm.BundleLink().VerifiedGameDataBundle(vorn, [checked](const std::string& path) { *checked = path; });
        engine::WaitUntil answered([checked] { return checked->has_value(); });
        co_await answered;
        if (checked->value().empty()) co_return;
        const auto request = engine::AssetBundle::LoadFromFileAsync(checked->value());
        co_await request;
        bundle = request->assetBundle();
        if (!bundle) co_return;
        kept = bundle.get();
    }
    try {
        if (vorn) {
            const auto* buffer = bundle->LoadAsset<GameDataBuffer>(GameDataBuffer::VornDataPath);
            if (buffer) gm.mEditorDataVorn_ = engine::Object::Adopt(buffer->ToGameDataContainer());
        } else if (const auto* text = bundle->LoadAsset<engine::TextAsset>("Assets/Resources/GameData.asset")) {
            if (auto container = GameDataAsset::FromTextAsset(*text, "GameData")) gm.mEditorDataKesh_ = container;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("LoadNewVersionEditorData: a downloaded container did not load | ") +
                             e.what());
    }
}

}  // namespace

engine::Routine GameManager::LoadNewVersionEditorData() {
    co_await engine::WaitForSeconds(0.5);
    co_await LoadDownloadedContainer(*this, true);
    co_await engine::WaitForSeconds(0.5);
    co_await LoadDownloadedContainer(*this, false);
    co_await engine::WaitForSeconds(0.5);
}

void GameManager::UploadErrorMsg(const std::string& msg) {
    engine::Log::Info("UploadErrorMsg " + msg);
}

engine::Routine GameManager::LoadEditorData() {
    engine::Log::Info("StartUp: LoadEditorData");
    if (!mEditorDataKesh_) co_await LoadContainer("GameData", mEditorDataKesh_);
    if (!mEditorDataVorn_) co_await LoadContainer("GameDataVorn", mEditorDataVorn_);
    BuildCaches("GameData", mEditorDataKesh_);
    BuildCaches("GameDataVorn", mEditorDataVorn_);
    {
        const auto request = engine::Resources::LoadAsync<BulletGroupList>("ScenePrefab/GameWaves/GameWaveList");
        if (request) co_await request;
        mAllWavesData_ = request ? request->GetAsset<BulletGroupList>() : nullptr;
    }
    {
        const auto request = engine::Resources::LoadAsync<engine::Object>("AIData/AIBin");
        if (request) co_await request;
        mBattleHooks_->InitAIData(request ? request->asset() : nullptr);
    }
}

engine::Routine GameManager::InitWhenGameStart(engine::Ref<engine::Slider> slider) {
    engine::Log::Info("StartUp: InitWhenGameStart");
    try {
        const std::string device = DeviceID();
        mRunningData_->InitWhenGameStart();
        mRunningData_->InitWhenGameStartPartial();
        NimboSdk::Instance();
        mAdTurntableTimes = 5;
        mAdGetCoinTimesByLackCoin = 5;
        mAdTurntableMaxTimes = mAdTurntableTimes;
        mAdGetCoinMaxTimesByLackCoin = mAdGetCoinTimesByLackCoin;
        const std::string stored = mSaveLink_->LoginUuid();
        const std::string uuid = stored.empty() ? device : stored;
        if (!mOnlineLink_->SetBackEndUUID(uuid)) mSaveLink_->LoadOrCreateArchieve(uuid);
        if (mSaveLink_->IsArchiveLoaded() && mSaveLink_->IsArchiveLoadError() && mUuidData_) IsForceOverwrite = true;
        ParseSDKExtraData();
        DoSdkPreparAndLogin();
    } catch (const std::exception& e) {
        ReportInitError(std::string("InitWhenGameStart 1 Error |  Exception ") + e.what());
    }
    while (slider && slider->value() < 0.6f) {
        slider->SetValue(std::min(0.6f, slider->value() + static_cast<float>(engine::Time::deltaTime()) / 2));
        co_await engine::NextFrame();
    }
    try {
        GeneratorVip20MovieTicket();
        GeneratePayOrderMail();
        GenerateVipMovieTickets();
        SetDataWhenAppStart();
        CheckShowVideoReviveAlways();
    } catch (const std::exception& e) {
        ReportInitError(std::string("InitWhenGameStart 2 Error |  Exception ") + e.what());
    }
}

void GameManager::SetDataWhenAppStart() {
    if (mFirstTimeStartAppTag_) {
        mFirstTimeStartAppTag_ = false;
        const auto seconds = static_cast<std::int64_t>(GetTimeStamp(false));
        mLastRiviveADTime_ = seconds;
        mWeaponEquipedTime_ = seconds;
        mPurpleSupplyCheckTime_ = seconds;
        // Milliseconds, as the battle-pass expiry and the save read it.
        mFirstTimeStartApp_ = GetTimeStamp(true);
        SaveSupplyInfo(mArchiveData_.get(), true);
        SaveOtherInfo(mArchiveData_.get(), true, false);
    }
    if (mOfflineRewardSeconds_ < 1) mOfflineRewardSeconds_ = static_cast<std::int64_t>(GetTimeStamp(false));
}

engine::Routine GameManager::BeforeStartBattle_LoadProtoTypeObject() {
    co_await engine::NextFrame();
}

void GameManager::LoadEditorDataInTestScene() {
    mEditorDataKesh_ = GameDataAsset::Load("GameData");
    mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    BuildCaches("GameData", mEditorDataKesh_);
    BuildCaches("GameDataVorn", mEditorDataVorn_);
    StartCoroutine(BeforeStartBattle_LoadProtoTypeObject());
}

engine::Routine GameManager::StartUpChain(engine::Ref<engine::Slider> bar) {
    co_await LoadEditorData();
    co_await InitWhenGameStart(bar);
    engine::Log::Info("StartUp: BeforeStartGame_LoadProtoTypeObject");
    co_await BeforeStartGame_LoadProtoTypeObject();
    // Bounded like the sign-in below: a save that never reports loaded counts as a failed sign-in, and the game
    // goes on with the model as it stands (fresh, or what the backup gave); the unreadable file is kept aside.
    {
        const double until = engine::Time::realtimeSinceStartup() + kStartUpWaitSeconds;
        const engine::WaitUntil loaded(
            [this, until] { return ArchiveIsLoad() || engine::Time::realtimeSinceStartup() >= until; });
        co_await loaded;
        if (!ArchiveIsLoad()) {
            engine::Log::Error("StartUp: the save did not load within 10 s, going on without it");
            LoginCallback(false);
        }
    }
    engine::Log::Info("StartUp: server configuration and resets");
    mSaveLink_->LoadServerConfigurationAndResets();
    mBattleHooks_->StartAds();
    if (!mStartLoading_) {
        mStartLoading_ = true;
        NimboSdk::Instance().TrackEvent("start_loading", "");
        SaveOtherInfo(mArchiveData_.get(), true, false);
    }
    DoFirstTimeDotLogic("FirstTime1_loading");
    while (bar && bar->value() < 1) {
        bar->SetValue(bar->value() + static_cast<float>(engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    engine::Log::Info("StartUp: waiting for the sign-in");
    // Bounded: a sign-in that was never started (its block failed) or never answers must not hold the game.
    const double until = engine::Time::realtimeSinceStartup() + kStartUpWaitSeconds;
    const engine::WaitUntil signedIn(
        [until] { return HasRequestLogin || engine::Time::realtimeSinceStartup() >= until; });
    co_await signedIn;
    if (!HasRequestLogin) {
        engine::Log::Warning("StartUp: no sign-in answer after 10 s, going on without one");
        LoginCallback(false);
    }
    WatchLocalDay();
    const engine::WaitWhile choosing([this] { return mBattleHooks_->IsSaveChoiceWindowOpen(); });
    co_await choosing;
    co_await engine::WaitForSecondsRealtime(0.3);
    co_await engine::NextFrame();
    if (mBattleTutorialMoveTag_) {
        engine::Log::Info("StartUp: Scene_MainMenu");
        UI_Manager::ResetWindowsSortingOder(0);
        engine::SceneManager::LoadScene("Scene_MainMenu");
        co_return;
    }
    // A new player goes straight into the first battle (its record selected, the mode left as it is).
    engine::Log::Info("StartUp: the first battle");
    SetCurrentFirstPlayModeIndex(0);
    mFirstPlayTag_ = true;
    SetmGameState_(GameState::eReadyPlay);
    if (!mStartLearning) {
        mStartLearning = true;
        NimboSdk::Instance().TrackEvent("start_learning", "");
        SaveOtherInfo(mArchiveData_.get(), true, false);
    }
    ShowCurtain(false, true);
}

}  // namespace game
