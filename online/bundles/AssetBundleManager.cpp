/*
 * Chooses the bundle list in effect, tells what a stage still lacks, starts downloads and checks
 * what arrives. The methods share two lists: bundleData, the one in effect, and CurrentBundleData,
 * whose versions are wanted. DataCreator points both at one object, and GetDependenceJson replaces
 * them after asking for a remote list. Stage queries go through Missing, which compares the two.
 * Asynchronous checks hash files on worker threads and report through a locked queue that
 * DrainCallbacks empties on the main thread. Until Awake has made the lists, the queries answer as
 * if nothing were missing.
 */
#include "online/bundles/AssetBundleManager.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "online/bundles/DefaultListenerInstance.h"
#include "online/bundles/RemoteBundleList.h"
#include "online/bundles/StageBundleContainer.h"
#include "online/bundles/VelkDownloadManager.h"
#include "online/net/NetManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StringFormat.h"
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace game {
namespace {

// One started thread and its finished mark. The mark is shared with the thread itself, so it stays
// valid whichever of the two lasts longer.
struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};

// A thread stays in the list until it is joined, because destroying a joinable std::thread ends
// the program.
struct Workers {
    std::mutex mutex;
    std::vector<Worker> list;
};

// A function-local static is built at its first use, so it is ready even if static set-up
// elsewhere starts a worker.
Workers& W() {
    static Workers w;
    return w;
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::Runtime::AddSystem(engine::FramePhase::Update, "AssetBundleManager.callbacks",
                               &AssetBundleManager::DrainCallbacks);
    engine::Runtime::AddResetHook(&AssetBundleManager::Internal_Reset);
    return true;
}();

}  // namespace

// ---- the main-thread queue ----

void AssetBundleManager::AddCall(std::function<void()> a) {
    // The atomic count repeats the list size so that DrainCallbacks can see an empty queue without
    // taking the lock. It is stored after the push, so a reader that sees the new count also finds
    // the entry.
    std::lock_guard lock(_locker);
    _callbackList.push_back(std::move(a));
    _callbackCount.store(static_cast<int>(_callbackList.size()), std::memory_order_release);
}

void AssetBundleManager::SafeCallback(std::function<void()> action) {
    if (action) AddCall(std::move(action));
}

void AssetBundleManager::DrainCallbacks() {
    // The last callback queued runs first, so callers cannot rely on queue order. Example: with A,
    // B, C queued, C runs; if it queues D, the list is A, B, D, and the walk goes on to B and A,
    // leaving D for the next turn of the outer loop. The lock is held throughout, so a worker that
    // reports meanwhile has to wait.
    if (_callbackCount.load(std::memory_order_acquire) == 0) return;
    std::lock_guard lock(_locker);
    try {
        while (!_callbackList.empty()) {
            // From the last entry to the first; what a callback queues lands past the walk and runs in the next one.
            for (std::size_t i = _callbackList.size(); i-- > 0;) {
                // Taken out of the list before the call, so a callback that throws is not run
                // again next frame.
                std::function<void()> callback = std::move(_callbackList[i]);
                _callbackList.erase(_callbackList.begin() + static_cast<std::ptrdiff_t>(i));
                if (callback) callback();
            }
            _callbackCount.store(static_cast<int>(_callbackList.size()), std::memory_order_release);
        }
        _callbackCount.store(0, std::memory_order_release);
    } catch (const std::exception& e) {
        // The count keeps its value, so the rest run next frame.
        engine::Log::Error(std::string("Exception in AssetBundleManager callback: ") + e.what());
    } catch (...) {
        engine::Log::Error("Exception in AssetBundleManager callback");
    }
}

void AssetBundleManager::StartWorker(std::function<void()> work) {
    Workers& w = W();
    std::lock_guard lock(w.mutex);
    // Finished threads are joined at the next start, which keeps the list from growing. The mark
    // is the last thing a thread sets, so this join hardly waits.
    std::erase_if(w.list, [](Worker& worker) {
        if (!worker.done->load()) return false;
        worker.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), done] {
        // An exception that leaves a thread's function ends the program, so a std::exception is
        // logged instead. The mark is set afterwards, so the thread can still be collected.
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("AssetBundleManager: a worker failed: ") + e.what());
        }
        done->store(true);
    });
    w.list.push_back({std::move(thread), std::move(done)});
}

void AssetBundleManager::JoinWorkers() {
    std::vector<Worker> list;
    {
        Workers& w = W();
        std::lock_guard lock(w.mutex);
        // The list is taken out under the lock but joined without it: a worker that itself calls
        // StartWorker needs this mutex, and holding it during the join would block both for ever.
        list.swap(w.list);
    }
    for (Worker& worker : list)
        if (worker.thread.joinable()) worker.thread.join();
}

std::vector<std::string>& AssetBundleManager::_allNeedPreDownloadBundle() {
    static std::vector<std::string> pending;
    return pending;
}

void AssetBundleManager::Internal_Reset() {
    // Joined before the queue lock is taken, because a finishing worker may need that lock in
    // AddCall. Clearing afterwards also removes what those workers queued last.
    JoinWorkers();
    std::lock_guard lock(_locker);
    _callbackList.clear();
    _callbackCount.store(0);
    _allNeedPreDownloadBundle().clear();
}

// ---- lifecycle ----

void AssetBundleManager::Awake() {
    mainThreadId_ = static_cast<int>(std::hash<std::thread::id>{}(std::this_thread::get_id()) & 0x7fffffff);
    DataCreator();
    // A change of the active scene stops the running downloads through ClearUnUsed.
    sceneChanged_ =
        engine::SceneManager::activeSceneChanged.Subscribe([](engine::Scene*, engine::Scene*) { ClearUnUsed(); });
    ReadRemoteSwitch();
}

void AssetBundleManager::OnDestroy() {
    AssetBundleData::DataSaver(bundleData.get());
    // Waits for the running checks, so the workers started so far do not outlive the manager.
    JoinWorkers();
    Singleton<AssetBundleManager>::OnDestroy();
}

void AssetBundleManager::ReadRemoteSwitch() {
    // Off is the default: only a JSON boolean, {"bundle_predownload": true}, switches it on, while
    // 1, "true", damaged text or no text leave it off.
    mPreDownloadActive_ = false;
    const auto extra = NimboSdk::Instance().GetExtraData();
    if (!extra || extra->empty()) return;
    std::string error;
    const auto doc = engine::JsonText::Parse(*extra, &error);
    if (!doc || !doc->is_object()) return;
    const auto it = doc->find("bundle_predownload");
    if (it != doc->end() && it->is_boolean()) mPreDownloadActive_ = it->get<bool>();
}

void AssetBundleManager::DataCreator() {
    auto packaged = std::make_shared<AssetBundleData>();
    if (const auto text = engine::Resources::ReadText(kPackagedList)) {
        packaged->SetCurrentDependence(*text);
    } else {
        engine::Log::Error("AssetBundleManager: the packaged bundle list \"Dependence\" is missing; nothing is listed");
        packaged->InitAssetBundleData();
    }
    // Noted from the packaged list so that MatchBundleVersion counts these two bundles as present
    // without a downloaded file.
    packaged->SetResourcesGameDataVersions(packaged->GetBundleVersion(AssetBundleData::GameDataName),
                                           packaged->GetBundleVersion(AssetBundleData::GameDataVornName));
    std::shared_ptr<AssetBundleData> stored;
    const std::string config = std::string(AssetBundleData::kDownloadFolder) + "/" + AssetBundleData::kConfigFile;
    if (engine::Files::Exists(engine::FileRoot::Persistent, config)) {
        const auto text = engine::Files::ReadAllText(engine::FileRoot::Persistent, config);
        stored = std::make_shared<AssetBundleData>();
        if (text && stored->FromConfigText(*text)) {
            // FromConfigText restores only the stored fields; the maps and the assetVersion
            // compared below come from this call.
            stored->InitAssetBundleData();
        } else {
            engine::Log::Warning(std::string("AssetBundleManager: BundleConfig.ini is damaged") +
                                 (text ? "" : " (" + engine::Files::LastError() + ")") +
                                 "; the packaged list replaces it");
            stored.reset();
        }
    }
    const std::string versionName = NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_VERSION_NAME);
    // The stored list stays in use only while the asset version and the app's version name are
    // both unchanged. Otherwise the packaged list takes its place with jsonVersion at 0, so
    // GetDependenceJson asks again for a remote version above 0.
    if (stored && stored->AssetVersion() == packaged->AssetVersion() && stored->AppVersion() == versionName) {
        bundleData = stored;
    } else {
        packaged->SetAppVersion(versionName);
        AssetBundleData::DataSaver(packaged.get());
        bundleData = packaged;
    }
    CurrentBundleData = bundleData;
}

// ---- names ----

std::string AssetBundleManager::GetBundleName(int stage) {
    // 5 gives "stage_05", 12 gives "stage_12" and 100 gives "stage_100". The padding has to agree
    // with the names in the list, or lookups find nothing.
    std::string index = std::to_string(stage);
    if (index.size() < 2) index.insert(0, 2 - index.size(), '0');
    return "stage_" + index;
}

std::string AssetBundleManager::BundleNameOfUrl(const std::string& url) {
    // "root/stage_05_AB12.abc?x=1" is cut to "stage_05_AB12.abc?x=1", then loses the query, the
    // extension and the part after the last "_", leaving "stage_05". The address has to carry a
    // version: "stage_05.abc" would come out as "stage".
    std::string file = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
    file = file.substr(0, std::min(file.find('?'), file.size()));
    if (const auto dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
    if (const auto us = file.rfind('_'); us != std::string::npos) file.resize(us);
    return file;
}

std::string AssetBundleManager::GetUrl(const std::string& urlName, bool bNeedVersion) const {
    // Addresses end in ".abc", while GetDeFilePath names the local file ".ab".
    if (bNeedVersion) return urlPrexfix + urlName + "_" + GetBundleVersion(urlName) + ".abc";
    return urlPrexfix + urlName + ".abc";
}

std::string AssetBundleManager::GetBundleVersion(const std::string& bundleName) const {
    // The wanted list goes first, so its version wins; the list in effect fills in names the other
    // lacks. Empty means that neither has it.
    if (CurrentBundleData) {
        std::string v = CurrentBundleData->GetBundleVersion(bundleName);
        if (!v.empty()) return v;
    }
    return bundleData ? bundleData->GetBundleVersion(bundleName) : std::string();
}

std::int64_t AssetBundleManager::GetBundleSize(const std::string& bundleName) {
    const AssetBundleManager* manager = GetInstance();
    return manager && manager->bundleData ? manager->bundleData->GetBundleSize(bundleName) : 0;
}

std::string AssetBundleManager::GetDownloadBundleSize(const std::vector<std::string>& bundleUrl) {
    std::int64_t total = 0;
    // A name without a known size adds 0, so the sum can be too low.
    for (const std::string& name : bundleUrl) total += GetBundleSize(name);
    return GetSizeString(total);
}

std::string AssetBundleManager::GetSizeString(std::int64_t size) {
    // Integer division rounds down: 1536 gives "1kb", 1048575 gives "1023kb" and 1572864 gives
    // "1mb".
    if (size < 1024) return engine::StringFormat::Format("{0}bytes", size);
    if (size < 1048576) return engine::StringFormat::Format("{0}kb", size / 1024);
    return engine::StringFormat::Format("{0}mb", size / 1048576);
}

std::string AssetBundleManager::GetGameDataPath() const {
    // Only the path is built. There may be no such file when the packaged version is the wanted
    // one, as MatchBundleVersion asks for none then.
    return bundleData ? bundleData->GetDeFilePath(AssetBundleData::GameDataName,
                                                  GetBundleVersion(AssetBundleData::GameDataName))
                      : std::string();
}

std::string AssetBundleManager::GetGameDataVornPath() const {
    return bundleData ? bundleData->GetDeFilePath(AssetBundleData::GameDataVornName,
                                                  GetBundleVersion(AssetBundleData::GameDataVornName))
                      : std::string();
}

// ---- what a stage lacks ----

std::vector<std::string> AssetBundleManager::Missing(const std::string& name) const {
    // Empty means nothing to download, which is also the answer for a name the list in effect
    // lacks. UpdateList hashes files on the calling thread, so the BundleOf and Available queries
    // cost a read of the stage's downloaded files.
    std::vector<std::string> list;
    if (bundleData) bundleData->UpdateList(list, CurrentBundleData ? *CurrentBundleData : *bundleData, name);
    return list;
}

std::vector<std::string> AssetBundleManager::BundleOfStage(const std::string& stage) const {
    int index = 0;
    // "5" becomes "stage_05" through the padding, while text that is no number is appended as it
    // is: "x" gives "stage_x".
    return engine::StringFormat::TryParseInt(stage, index) ? Missing(GetBundleName(index)) : Missing("stage_" + stage);
}
std::vector<std::string> AssetBundleManager::BundleOfBossRushStage(int index) const {
    return Missing("bossrush_" + std::to_string(index));
}
std::vector<std::string> AssetBundleManager::BundleOfEndlessStage(int endlessIndex) const {
    return Missing("endless_" + std::to_string(endlessIndex));
}
std::vector<std::string> AssetBundleManager::BundleOfExpeditionStage(int index) const {
    return Missing("crusademode_" + std::to_string(index));
}
std::vector<std::string> AssetBundleManager::BundleOfHonorRoadStage(int index) const {
    return Missing("tower_" + std::to_string(index));
}
std::vector<std::string> AssetBundleManager::BundleOfActivityStage(int index) const {
    return Missing("activity_" + std::to_string(index));
}
bool AssetBundleManager::IsStageAvailable(int stageIndex) const {
    return Missing(GetBundleName(stageIndex)).empty();
}
bool AssetBundleManager::IsBossRushAvailable(int index) const {
    return BundleOfBossRushStage(index).empty();
}
bool AssetBundleManager::IsEndlessStageAvailable(int endlessIndex) const {
    return BundleOfEndlessStage(endlessIndex).empty();
}
bool AssetBundleManager::IsExpeditionStageAvailable(int index) const {
    return BundleOfExpeditionStage(index).empty();
}
bool AssetBundleManager::IsHonorRoadAvailable(int index) const {
    return BundleOfHonorRoadStage(index).empty();
}
bool AssetBundleManager::IsActivityAvailable(int index) const {
    return BundleOfActivityStage(index).empty();
}

// ---- downloads ----

void AssetBundleManager::DownloadBundle(const std::vector<std::string>& bundleUrl) {
    std::vector<UrlParam> pairs;
    for (const std::string& name : bundleUrl) {
        const std::string version = GetBundleVersion(name);
        // The version becomes part of the address, which lets BundleNameOfUrl recover the bundle
        // name when the download reports back.
        pairs.push_back(
            {GetUrl(name + "_" + version, false), version, bundleData ? bundleData->GetBundleSize(name) : 0});
    }
    if (VelkDownloadManager* downloader = VelkDownloadManager::GetInstance()) downloader->AddDownloadUrl(&pairs);
}

void AssetBundleManager::UpdateBundleResultAsync(const std::string& url, const std::string& cachePath,
                                                 std::function<void(bool)> callback) {
    const std::string name = BundleNameOfUrl(url);
    const std::string version = CurrentBundleData ? CurrentBundleData->GetBundleVersion(name) : std::string();
    if (bundleData) bundleData->ModifyBundleVersion(name, version);
    // The answer comes in a later frame, when the manager may be gone, so it is held through a Ref
    // that is tested before the save. The callback hears of a mismatch as well as a match.
    engine::Ref<AssetBundleManager> self(this);
    VerifyBundleAsync(cachePath, version, [self, name, callback = std::move(callback)](bool match) {
        if (match && self) AssetBundleData::DataSaver(self->bundleData.get());
        engine::Log::Info("AssetBundleManager: " + name + (match ? " verified" : " failed its MD5 check"));
        if (callback) callback(match);
    });
}

void AssetBundleManager::VerifyBundleAsync(const std::string& filePath, const std::string& version,
                                           std::function<void(bool)> callback) {
    StartWorker([filePath, version, callback = std::move(callback)] {
        std::error_code ec;
        bool match = false;
        if (std::filesystem::is_regular_file(filePath, ec)) {
            match = !version.empty() && AssetBundleData::CreateFileMD5(filePath) == version;
            // A file with the wrong content is removed, so it cannot be taken for a finished
            // bundle; VerifyBundle leaves that to its caller. An empty version counts as a
            // mismatch, so the file goes then too.
            if (!match) std::filesystem::remove(filePath, ec);
        }
        SafeCallback<bool>(callback, match);
    });
}

bool AssetBundleManager::VerifyBundle(const std::string& filePath, const std::string& version) const {
    std::error_code ec;
    return !version.empty() && std::filesystem::is_regular_file(filePath, ec) &&
           AssetBundleData::CreateFileMD5(filePath) == version;
}

bool AssetBundleManager::UpdateBundleResult(const std::string& url, const std::string& data) {
    const std::string name = BundleNameOfUrl(url);
    const std::string version = GetBundleVersion(name);
    // The name comes from an address, so it and the version are checked before they become part of
    // a path.
    if (!bundleData || !AssetBundleData::IsBundleName(name) || !AssetBundleData::IsBundleVersion(version)) return false;
    const std::string relative = std::string(AssetBundleData::kDownloadFolder) + "/" + name + "_" + version + ".ab";
    if (!engine::Files::WriteAllText(engine::FileRoot::Persistent, relative, data)) return false;
    // The data is read back from disk and hashed, which catches a short write as well as wrong
    // content. The list is changed and saved only after that; a file that fails is deleted and the
    // list stays as it was.
    if (!VerifyBundle(bundleData->GetDeFilePath(name, version), version)) {
        engine::Files::Delete(engine::FileRoot::Persistent, relative);
        return false;
    }
    bundleData->ModifyBundleVersion(name, version);
    AssetBundleData::DataSaver(bundleData.get());
    return true;
}

void AssetBundleManager::ClearUnUsed() {
    try {
        // Only a downloader that already exists is told to stop. A std::exception is swallowed
        // here, so the scene change that triggered the call goes on.
        if (VelkDownloadManager::IsInstantiated())
            if (VelkDownloadManager* downloader = VelkDownloadManager::GetInstance()) downloader->StopDownload();
    } catch (const std::exception&) {
    }
}

void AssetBundleManager::StartPreDownload(bool isInGame) {
    if (!mPreDownloadActive_) {
        engine::Log::Info("AssetBundleManager: pre-download is off");
        return;
    }
    if (!NetManager::IsNetConnect()) return;
    // The three actions are static and replace those set before. They capture nothing, so they
    // stay usable after this manager is destroyed.
    DefaultListenerInstance::StartAction = [](const std::string& url, std::int64_t) {
        DefaultListenerInstance::TrackEvent(8, url, "");
    };
    DefaultListenerInstance::FailureAction = [](const std::string& url, const std::string& error) {
        DefaultListenerInstance::TrackEvent(10, url, error);
    };
    DefaultListenerInstance::CompleteAction = [](const std::string& url, const std::string&) {
        auto& pending = _allNeedPreDownloadBundle();
        // A finished bundle leaves the pending list, and the status cache is written when none is
        // left.
        std::erase(pending, BundleNameOfUrl(url));
        DefaultListenerInstance::TrackEvent(9, url, "");
        if (pending.empty())
            if (VelkDownloadManager* downloader = VelkDownloadManager::GetInstance()) downloader->WriteStatusCache();
    };
    const GameManager* gm = LiveGameManager();
    if (!gm) return;
    int unlockStage = 0;
    if (isInGame) {
        // In a game only the normal mode pre-downloads, around the stage being played; otherwise
        // mAchieveStage_ sets the level.
        if (!gm->IsNormalModeType()) return;
        unlockStage = gm->mCurrentStageIndex_;
    } else {
        unlockStage = gm->GetRunningData()->mAchieveStage_;
    }
    if (!bundleData) return;
    engine::Ref<AssetBundleManager> self(this);
    bundleData->GetAllResNeedDownloadWithOrder(unlockStage, [self](std::vector<std::string> names) {
        // Set before DownloadBundle, so that CompleteAction finds the names it removes. An empty
        // result replaces the list too, which drops leftovers of an earlier run.
        _allNeedPreDownloadBundle() = names;
        if (names.empty()) {
            engine::Log::Info("AssetBundleManager: nothing to pre-download");
            return;
        }
        if (self) self->DownloadBundle(names);
    });
}

// ---- the remote list ----

namespace {

// Only an address under a content root is fetched: the packaged settings have none, so nothing is sent.
bool HasContentRoot(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

engine::Routine AssetBundleManager::GetDependenceJson(std::string urlName, std::uint32_t version,
                                                      GameDataResult result) {
    // result is not called on this path; RequestedGameData allows for that by starting with ok at
    // false.
    if (!bundleData) co_return;
    // Apply gets one of three states: no value when no request was due, an empty text when one was
    // due but brought nothing, or the received text. With jsonVersion at 7, version 7 asks for
    // nothing and version 8 is due.
    std::optional<std::string> answer;
    if (bundleData->JsonVerion() < version) {
        answer.emplace();
        if (HasContentRoot(urlName)) {
            const std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(urlName);
            request->SetTimeout(listTimeoutSeconds_);
            request->SetMaxBytes(RemoteBundleList::kMaxBytes);
            co_await request->SendWebRequest();
            if (request->result() == engine::HttpRequest::Result::Success)
                *answer = request->text();
            else
                engine::Log::Warning("AssetBundleManager: the bundle list did not come (" + request->error() + ")");
        }
    }
    // Both pointers are replaced before result is called, so a callback that queries the manager
    // sees the new lists.
    RemoteBundleList::Outcome outcome = RemoteBundleList::Apply({bundleData, CurrentBundleData}, answer, version);
    bundleData = outcome.lists.inEffect;
    CurrentBundleData = outcome.lists.current;
    if (result) result(std::move(outcome.gameData), outcome.ok);
}

engine::Routine AssetBundleManager::RequestedGameData(std::string urlName, std::uint32_t version,
                                                      RequestedResult resultUrl) {
    // Waiting would not supply a root, so this answers at once instead of going through the
    // attempts.
    if (!HasContentRoot(urlName)) {
        engine::Log::Info("AssetBundleManager: no content root; the bundle list is not fetched");
        if (resultUrl) resultUrl({}, false, {});
        co_return;
    }
    for (int attempt = 1; attempt <= kListAttempts; ++attempt) {
        // Made anew for each attempt, so one attempt's result cannot pass for the next one's, and
        // shared, so the callback's targets live as long as it does.
        auto names = std::make_shared<std::vector<std::string>>();
        auto ok = std::make_shared<bool>(false);
        GameDataResult take = [names, ok](std::vector<std::string> got, bool success) {
            *names = std::move(got);
            *ok = success;
        };
        engine::Routine fetch = GetDependenceJson(urlName, version, std::move(take));
        co_await std::move(fetch);
        // Runs after a failed attempt as well, against the list in effect at that moment.
        if (bundleData) bundleData->ClearExpiredAbFile();
        if (*ok) {
            std::sort(names->begin(), names->end());
            // Worked out before the names are moved into the callback, which leaves the vector
            // with unspecified content.
            const std::string size = GetDownloadBundleSize(*names);
            if (resultUrl) resultUrl(std::move(*names), true, size);
            co_return;
        }
        // No wait follows the last attempt, so N attempts have N - 1 pauses.
        if (attempt < kListAttempts) co_await engine::WaitForSecondsRealtime(kListRetrySeconds);
    }
    engine::Log::Warning("AssetBundleManager: the bundle list failed " + std::to_string(kListAttempts) +
                         " times; the list in effect stays");
    if (resultUrl) resultUrl({}, false, {});
}

// ---- containers ----

std::shared_ptr<StageBundleContainer> AssetBundleManager::ContainerOf(const std::string& name) const {
    if (!bundleData) return nullptr;
    // Null when there is no list or it lacks the name; the files themselves are not looked at.
    return bundleData->GetStageContainer(name, bundleData->GetStageMapBundleNameList(name));
}

std::shared_ptr<StageBundleContainer> AssetBundleManager::GetStageContainer(int stageIndex) const {
    // Stages below 3 get null even if they are listed, so callers have to handle null for them.
    return stageIndex < 3 ? nullptr : ContainerOf(GetBundleName(stageIndex));
}
std::shared_ptr<StageBundleContainer> AssetBundleManager::GetActivityContainer(int stageIndex) const {
    return ContainerOf("activity_" + std::to_string(stageIndex));
}
std::shared_ptr<StageBundleContainer> AssetBundleManager::GetEndlessStageContainer(int endlessIndex) const {
    return ContainerOf("endless_" + std::to_string(endlessIndex));
}
std::shared_ptr<StageBundleContainer> AssetBundleManager::GetBossRushStageContainer(int index) const {
    return ContainerOf("bossrush_" + std::to_string(index));
}
std::shared_ptr<StageBundleContainer> AssetBundleManager::GetExpeditionStageContainer(int index) const {
    return ContainerOf("crusademode_" + std::to_string(index));
}
std::shared_ptr<StageBundleContainer> AssetBundleManager::GetHonorRoadContainer(int index) const {
    return ContainerOf("tower_" + std::to_string(index));
}

void AssetBundleManager::Reflect(engine::TypeBuilder<AssetBundleManager>& t) {
    (void)t;
}

ENGINE_REGISTER_TYPE(AssetBundleManager)

}  // namespace game
