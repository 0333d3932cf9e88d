#pragma once

#include "screens/links/IAssetDelivery.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// Asset delivery with scripted answers: the test says what is missing and how big it is, and drives the running
// download's start, progress, completion and failure by hand. Every call is recorded.
class FakeAssetDelivery final : public game::IAssetDelivery {
public:
    std::vector<std::string> missing;
    std::vector<std::string> preDownload;
    std::map<std::string, std::int64_t> sizes;
    bool preDownloadActive = false;
    std::vector<std::string> calls;
    std::vector<std::vector<std::string>> downloads;
    game::BundleDownloadHooks hooks;

    std::vector<std::string> MissingBundlesOfStage(int stageIndex) const override {
        return stageIndex >= 0 ? missing : std::vector<std::string>{};
    }
    std::vector<std::string> MissingPreDownloadBundles(int) const override { return preDownload; }
    // Activity stages by id; the boss rush's stage under id 6.
    std::map<int, std::vector<std::string>> activityMissing;
    std::vector<std::string> MissingBundlesOfActivityStage(int id) const override {
        const auto it = activityMissing.find(id);
        return it == activityMissing.end() ? std::vector<std::string>{} : it->second;
    }
    std::vector<std::string> MissingBundlesOfBossRushStage(int) const override {
        return MissingBundlesOfActivityStage(6);
    }
    std::vector<std::string> honorRoadMissing;
    std::vector<std::string> MissingBundlesOfHonorRoadStage(int) const override { return honorRoadMissing; }
    std::int64_t BundleSize(const std::string& name) const override {
        const auto it = sizes.find(name);
        return it == sizes.end() ? 0 : it->second;
    }
    void Download(const std::vector<std::string>& names, game::BundleDownloadHooks h) override {
        downloads.push_back(names);
        calls.push_back("Download");
        hooks = std::move(h);
    }
    void StopAll() override {
        calls.push_back("StopAll");
        hooks = {};
    }
    bool IsPreDownloadActive() const override { return preDownloadActive; }
    void StartPreDownload(bool isInGame) override {
        calls.push_back(isInGame ? "StartPreDownload(true)" : "StartPreDownload(false)");
    }
    void WriteDownloadStatus() override { calls.push_back("WriteDownloadStatus"); }

    // The hooks are copied before they run: the dialog's own hooks stop the run and drop them.
    // The address the content server gives a bundle: prefix, name, "_" and its version.
    static std::string Url(const std::string& name) { return "https://cdn.example/bundles/" + name + "_3.abc"; }
    void Start(const std::string& name) {
        if (auto h = hooks.start) h(Url(name));
    }
    void Progress(const std::string& name, float progress) {
        if (auto h = hooks.progress) h(Url(name), progress, BundleSize(name), 512.5f);
    }
    void Complete(const std::string& name) {
        if (auto h = hooks.complete) h(Url(name));
    }
    void Fail(const std::string& name, const std::string& error) {
        if (auto h = hooks.failure) h(Url(name), error);
    }
};

}  // namespace testsupport
