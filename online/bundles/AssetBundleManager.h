#pragma once

#include "framework/Singleton.h"
#include "online/bundles/AssetBundleData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {

class StageBundleContainer;

// Owns the bundle list in effect, knows the content server's address prefix, answers which bundles a stage or
// mode still lacks, hands lists to the downloader, checks each downloaded file's MD5 on a worker thread, and runs
// the background pre-download.
//
// Worker threads (one per MD5 check, one per pre-download filter) read an immutable copy of the list and the
// files, and hand their results to the main thread through one locked queue, drained every frame by a runtime
// system: all callbacks queued before or during a drain run in it, on the main thread, with the lock held (it is
// re-entrant, so a callback may queue more); a callback that throws ends the drain and the rest run next frame.
// An empty drain is one atomic load. Workers are joined when the manager goes.
class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    static constexpr const char* DependenceName = "Dependence.json";
    // The packaged list's resource.
    static constexpr const char* kPackagedList = "Dependence";

    // ---- the main-thread queue (any thread) ----
    static void AddCall(std::function<void()> a);
    static void SafeCallback(std::function<void()> action);
    template <class T>
    static void SafeCallback(std::function<void(T)> action, T p1) {
        if (!action) return;
        AddCall([action = std::move(action), p1 = std::move(p1)]() mutable { action(std::move(p1)); });
    }
    // The per-frame drain.
    static void DrainCallbacks();
    static int PendingCallbackCount() { return _callbackCount.load(std::memory_order_acquire); }
    // Runs `work` on a new worker thread, joined when the manager goes (or at the next join of finished ones).
    static void StartWorker(std::function<void()> work);
    static void JoinWorkers();

    // ---- the lists ----
    void DataCreator();
    std::shared_ptr<AssetBundleData> bundleData;
    std::shared_ptr<AssetBundleData> CurrentBundleData;
    const std::string& UrlPrex() const { return urlPrexfix; }
    void SetUrlPrex(const std::string& prefix) { urlPrexfix = prefix; }
    std::uint32_t GetJsonVersion() const { return bundleData ? bundleData->JsonVerion() : 0; }
    std::uint32_t GetAssetVersion() const { return bundleData ? bundleData->AssetVersion() : 0; }
    std::string GetGameDataPath() const;
    std::string GetGameDataVornPath() const;

    // ---- names, versions, sizes ----
    // "stage_" and the index padded to two digits.
    static std::string GetBundleName(int stage);
    // The stage bundle name of stage + 1.
    static std::string GetStageName(int stage) { return GetBundleName(stage + 1); }
    // prefix + name + ".abc"; `bNeedVersion`: prefix + name + "_" + version + ".abc".
    std::string GetUrl(const std::string& urlName, bool bNeedVersion) const;
    std::string GetBundleVersion(const std::string& bundleName) const;
    static std::int64_t GetBundleSize(const std::string& bundleName);
    static std::string GetDownloadBundleSize(const std::vector<std::string>& bundleUrl);
    // "{0}bytes" up to 1023, "{0}kb" up to 1048575, "{0}mb" from there, the fraction dropped.
    static std::string GetSizeString(std::int64_t size);

    // ---- what a stage or mode lacks ----
    std::vector<std::string> BundleOfStage(const std::string& stage) const;
    std::vector<std::string> BundleOfBossRushStage(int index) const;
    std::vector<std::string> BundleOfEndlessStage(int endlessIndex) const;
    std::vector<std::string> BundleOfExpeditionStage(int index) const;
    std::vector<std::string> BundleOfHonorRoadStage(int index) const;
    std::vector<std::string> BundleOfActivityStage(int index) const;
    bool IsStageAvailable(int stageIndex) const;
    bool IsBossRushAvailable(int index) const;
    bool IsEndlessStageAvailable(int endlessIndex) const;
    bool IsExpeditionStageAvailable(int index) const;
    bool IsHonorRoadAvailable(int index) const;
    bool IsActivityAvailable(int index) const;

    // ---- downloads ----
    void DownloadBundle(const std::vector<std::string>& bundleUrl);
    // Records a downloaded file and checks it on a worker thread; `callback(match)` on the main thread.
    void UpdateBundleResultAsync(const std::string& url, const std::string& cachePath,
                                 std::function<void(bool)> callback);
    void VerifyBundleAsync(const std::string& filePath, const std::string& version, std::function<void(bool)> callback);
    // The same on the main thread for bytes held in memory (nothing in the live flow calls them).
    bool UpdateBundleResult(const std::string& url, const std::string& data);
    bool VerifyBundle(const std::string& filePath, const std::string& version) const;
    void StartPreDownload(bool isInGame);
    static void ClearUnUsed();
    bool mPreDownloadActive_ = false;
    static std::vector<std::string>& _allNeedPreDownloadBundle();

    // ---- the remote list (nothing in the game starts it) ----
    static constexpr int kListTimeoutSeconds = 10;
    static constexpr int kListAttempts = 3;
    static constexpr float kListRetrySeconds = 1;
    using GameDataResult = std::function<void(std::vector<std::string> names, bool ok)>;
    using RequestedResult = std::function<void(std::vector<std::string> names, bool ok, std::string size)>;
    // When the list in effect is older than `version`, fetches the list at `urlName` (an address of the content
    // root; without one nothing is sent) and takes it as RemoteBundleList says; then reports the game-data bundles
    // to download.
    engine::Routine GetDependenceJson(std::string urlName, std::uint32_t version, GameDataResult result);
    // GetDependenceJson, tried again after a failure up to kListAttempts times in all; then the stale bundle files
    // go, and `resultUrl` gets the names sorted with their size text, or (none, false, "") after the last failure.
    engine::Routine RequestedGameData(std::string urlName, std::uint32_t version, RequestedResult resultUrl);
    int listTimeoutSeconds_ = kListTimeoutSeconds;

    // ---- containers ----
    std::shared_ptr<StageBundleContainer> GetStageContainer(int stageIndex) const;
    std::shared_ptr<StageBundleContainer> GetActivityContainer(int stageIndex) const;
    std::shared_ptr<StageBundleContainer> GetEndlessStageContainer(int endlessIndex) const;
    std::shared_ptr<StageBundleContainer> GetBossRushStageContainer(int index) const;
    std::shared_ptr<StageBundleContainer> GetExpeditionStageContainer(int index) const;
    std::shared_ptr<StageBundleContainer> GetHonorRoadContainer(int index) const;

    // The bundle name of an address: its file name without ending, cut at its last "_".
    static std::string BundleNameOfUrl(const std::string& url);

    int MainThreadId() const { return mainThreadId_; }
    static void Reflect(engine::TypeBuilder<AssetBundleManager>& t);
    static void Internal_Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::string> Missing(const std::string& name) const;
    std::shared_ptr<StageBundleContainer> ContainerOf(const std::string& name) const;
    void ReadRemoteSwitch();

    static inline std::vector<std::function<void()>> _callbackList;
    static inline std::atomic<int> _callbackCount{0};
    static inline std::recursive_mutex _locker;

    std::string urlPrexfix;
    int mainThreadId_ = 0;
    engine::Subscription sceneChanged_;
};

}  // namespace game
