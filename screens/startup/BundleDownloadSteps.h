#pragma once

#include "online/bundles/AssetBundleManager.h"
#include "online/bundles/DefaultListenerInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <string>
#include <vector>

// The steps the download dialog and the background download notice share.
namespace game::bundle_downloads {

// The download events of the dialogs and the background notice, by their place in the event table.
enum DownloadEvent {
    kAsk = 0,
    kAskNo = 1,
    kAskYes = 2,
    kAskSuccess = 3,
    kAskFail = 4,
    kPreStart = 8,
    kPreSuccess = 9,
    kPreFail = 10,
    kAskStart = 11,
};

inline void Track(int event, const std::string& url = {}, const std::string& error = {}) {
    DefaultListenerInstance::TrackEvent(event, url, error);
}

inline engine::GameObject* OpenWindow(const std::string& name, const std::string& layer) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(name, layer, UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

// Removes `name` from `names`; false, with a line, when it is not there.
inline bool TakeBundle(std::vector<std::string>& names, const std::string& url, const char* who) {
    const std::string name = AssetBundleManager::BundleNameOfUrl(url);
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        engine::Log::Warning(std::string(who) + ": \"" + name + "\" arrived but was not asked for; ignored");
        return false;
    }
    names.erase(it);
    return true;
}

}  // namespace game::bundle_downloads
