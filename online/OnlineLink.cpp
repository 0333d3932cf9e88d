#include "online/OnlineLink.h"

#include "framework/sdk/NimboSdk.h"
#include "model/links/KeyedAssetLoader.h"
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "online/net/NetConfig.h"
#include "persistence/config/ServerConfig.h"
#include "platform/engine/KeyedAssets.h"

namespace game {
namespace {

[[maybe_unused]] const bool kInstalled = (OnlineLink::Install(), true);

}  // namespace

OnlineLink::OnlineLink() {
    NimboSdk::PayUrlFunc = [] { return NetConfig::PayUrl(); };
    ServerConfig::SetAllowedEndpointHosts(OnlineSettings::Get().endpointHosts);
    KeyedAssetLoader::backend = [](const KeyedAssetLoader::Request& r) {
        return std::static_pointer_cast<engine::ResourceRequest>(engine::KeyedAssets::LoadAsync(r.key, r.kind, r.pick));
    };
}

void OnlineLink::Install() {
    OnlineLinkSlot::Install([] { return std::make_unique<OnlineLink>(); });
}

std::string OnlineLink::BackEndUUID() const {
    return BackEnd::UUID();
}

bool OnlineLink::SetBackEndUUID(const std::string& uuid) {
    BackEnd::SetUUID(uuid);
    return true;
}

void OnlineLink::GoSplash() {
    BackEnd::GoSplash();
}

}  // namespace game
