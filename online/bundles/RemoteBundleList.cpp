#include "online/bundles/RemoteBundleList.h"

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

#include <utility>

namespace game {

std::shared_ptr<AssetBundleData> RemoteBundleList::Read(const std::string& text, const AssetBundleData& inEffect) {
    std::string error;
    const auto doc = engine::JsonText::Parse(text, &error);
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("RemoteBundleList: the answer is not a JSON object" +
                             (error.empty() ? std::string() : " (" + error + ")") + "; no list changes");
        return nullptr;
    }
    auto list = std::make_shared<AssetBundleData>();
    list->SetCurrentDependence(text);
    // What the packaged content holds and which app wrote the list are this device's, not the server's.
    list->SetResourcesGameDataVersions(inEffect.lists().ResourcesGameDataVersion,
                                       inEffect.lists().ResourcesGameDataVornVersion);
    list->SetAppVersion(inEffect.AppVersion());
    list->SetJsonVerion(inEffect.JsonVerion());
    return list;
}

RemoteBundleList::Outcome RemoteBundleList::Apply(Lists lists, const std::optional<std::string>& answer,
                                                  std::uint32_t version) {
    Outcome out;
    if (!lists.inEffect) return out;
    if (!lists.current) lists.current = lists.inEffect;
    bool failed = false;
    if (answer) {
        std::shared_ptr<AssetBundleData> fetched = answer->empty() ? nullptr : Read(*answer, *lists.inEffect);
        if (fetched) {
            lists.current = fetched;
            if (fetched->GetBundlesCount() >= lists.inEffect->GetBundlesCount()) lists.inEffect = fetched;
        } else {
            if (answer->empty()) engine::Log::Warning("RemoteBundleList: no answer; no list changes");
            lists.current = lists.inEffect;
            failed = true;
        }
    }
    const AssetBundleData& newer = lists.current->GetBundlesCount() > 0 ? *lists.current : *lists.inEffect;
    // A failed fetch leaves the version where it was, so the next try fetches again rather than answer with the
    // old list as if it were new.
    if (!failed) {
        lists.inEffect->SetJsonVerion(version);
        lists.current->SetJsonVerion(version);
    }
    out.gameData = lists.inEffect->GetUpdateGameData(newer);
    out.ok = !failed && lists.inEffect->GetBundlesCount() > 0;
    out.lists = std::move(lists);
    return out;
}

}  // namespace game
