#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class StageBundleContainer;

// A bundle list: every downloadable bundle with its version (the MD5 of its file, 32 upper-case hexadecimal
// digits) and size, and which bundles each stage or mode needs (its own and its map bundles). The packaged list
// "Dependence" and the stored copy "BundleConfig.ini" in the download folder "DownloadData" have this form; a
// downloaded bundle is the file "<name>_<MD5>.ab" there.
//
// The list text is checked where it is read: a bundle name is 1 to 64 of [a-z0-9_] and a version 32 upper-case
// hexadecimal digits, sizes are decimal; any other entry is dropped with one line, so no name can reach a path.
class AssetBundleData {
public:
    static constexpr const char* assetVersionName = "assetVersion";
    static constexpr const char* abVersionName = "abVersions";
    static constexpr const char* mStageDependence = "StageDependence";
    static constexpr const char* abSizeName = "abSizes";
    static constexpr const char* GameDataName = "gamedata";
    static constexpr const char* GameDataVornName = "gamedatavorn";
    static constexpr const char* BundleMapKey = "map";
    static constexpr const char* kDownloadFolder = "DownloadData";
    static constexpr const char* kConfigFile = "BundleConfig.ini";

    // What the pre-download filter and the match read: a copy taken on the main thread, never changed after, so
    // a worker thread may read it while the main thread changes the list.
    struct Lists {
        std::string downloadPath;  // absolute
        std::map<std::string, std::string> abVersions;
        std::map<std::string, std::string> abSizes;
        std::map<std::string, std::map<std::string, std::vector<std::string>>> allStageDepen;
        std::string ResourcesGameDataVersion;
        std::string ResourcesGameDataVornVersion;

        std::string GetBundleVersion(const std::string& name) const;
        std::string GetDeFilePath(const std::string& name, const std::string& version) const;
        bool MatchBundleVersion(const std::string& name, const std::string& version) const;
        // Appends to `list` what of `current` and its map bundles is missing and not in it yet (see UpdateList).
        void UpdateList(std::vector<std::string>& list, const Lists& newer, const std::string& current) const;
    };

    AssetBundleData() = default;

    // The download folder, then the list text parsed into the maps; text that is not a JSON object leaves them as
    // they were.
    AssetBundleData& InitAssetBundleData();

    const std::string& CurrentDependence() const { return currentDependence; }
    // Text that is not a JSON object is refused (logged) and the list in use stays.
    void SetCurrentDependence(const std::string& text);
    const std::string& AppVersion() const { return appVersion; }
    void SetAppVersion(const std::string& v) { appVersion = v; }
    std::uint32_t AssetVersion() const { return assetVersion; }
    void SetAssetVersion(std::uint32_t v) { assetVersion = v; }
    std::uint32_t JsonVerion() const { return jsonVersion; }
    void SetJsonVerion(std::uint32_t v) { jsonVersion = std::max(jsonVersion, v); }
    bool FirstUsed() const { return isFirstUsed; }
    void SetFirstUsed(bool v) { isFirstUsed = isFirstUsed && v; }

    int GetBundlesCount() const { return static_cast<int>(lists_.abVersions.size()); }
    const Lists& lists() const { return lists_; }
    std::shared_ptr<const Lists> Snapshot() const { return std::make_shared<const Lists>(lists_); }
    void SetResourcesGameDataVersions(const std::string& gameData, const std::string& gameDataVorn);

    std::string GetBundleVersion(const std::string& bundleName) const { return lists_.GetBundleVersion(bundleName); }
    std::int64_t GetBundleSize(const std::string& bundleName) const;
    void ModifyBundleVersion(const std::string& stage, const std::string& md5);
    std::string GetDeFilePath(const std::string& bundleName, const std::string& version) const {
        return lists_.GetDeFilePath(bundleName, version);
    }
    // The ".abc" form of the same name; nothing calls it.
    std::string GetFilePath(const std::string& bundleName, const std::string& version) const;
    // The MD5 of the whole file as 32 upper-case hexadecimal digits; empty when it cannot be read.
    static std::string CreateFileMD5(const std::string& filePath);
    bool MatchBundleVersion(const std::string& name, const std::string& version) const {
        return lists_.MatchBundleVersion(name, version);
    }
    // Appends the bundles of `current` (itself and its map bundles) that need a download, each once; `bundleData` is
    // the newer list, whose versions and map lists win.
    void UpdateList(std::vector<std::string>& list, const AssetBundleData& bundleData,
                    const std::string& current) const {
        lists_.UpdateList(list, bundleData.lists_, current);
    }
    std::vector<std::string> GetUpdateGameData(const AssetBundleData& bundleData) const;
    std::vector<std::string> CheckBundleOfCurrentStage(const AssetBundleData& bundleData) const;
    std::vector<std::string> GetStageMapBundleNameList(const std::string& stageName) const;
    std::vector<std::string> GetStageMapIndexBundleNameList(const std::string& stageName,
                                                            const std::string& mapIndex) const;
    static int GetStageUnLockNum(const std::string& stageName);
    // The stage members around the unlock stage U in download order, filtered on a new worker thread to the
    // bundles still missing (each once); `callback` gets them on the main thread in a later frame.
    void GetAllResNeedDownloadWithOrder(int unlockStage, std::function<void(std::vector<std::string>)> callback) const;
    // The candidates of that order before the filter, sorted by unlock level.
    std::vector<std::string> PreDownloadOrder(int unlockStage) const;

    // Writes the list as "BundleConfig.ini" (nothing for a missing list or asset version 0).
    static void DataSaver(AssetBundleData* bundleData);
    static std::string GetConfigPath();
    static std::string DownloadFolder();
    // Deletes every ".ab" file of the download folder that the list does not name at its version.
    void ClearExpiredAbFile() const;
    std::shared_ptr<StageBundleContainer> GetStageContainer(const std::string& stage,
                                                            const std::vector<std::string>& mapNameList) const;

    // The stored file's text, and a list read back from it (false when it is not a JSON object).
    std::string ToConfigText() const;
    bool FromConfigText(const std::string& text);

    // Name and version checks of the list text.
    static bool IsBundleName(const std::string& name);
    static bool IsBundleVersion(const std::string& version);

    // Fields, in declaration order (the stored file holds downloadPath, currentDependence, isFirstUsed,
    // appVersion, jsonVersion and the two packaged versions).
    std::string downloadPath;
    std::string currentDependence;
    bool isFirstUsed = true;
    std::string appVersion;
    std::uint32_t assetVersion = 0;
    std::uint32_t jsonVersion = 0;

private:
    std::string ListText() const;
    Lists lists_;
};

}  // namespace game
