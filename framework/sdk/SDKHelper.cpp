/*
 * Answers integer and boolean setting lookups from two cached JSON objects, the remote one ahead
 * of the local one. Both getters go through Lookup, which first retries whichever object is still
 * empty, so a configuration that arrives late is picked up by a later call. The caches are static
 * and used without a lock.
 */
#include "SDKHelper.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace game {

std::function<std::optional<std::string>()> SDKHelper::LocalConfigSource;
std::optional<NimboJson::Node> SDKHelper::remoteConfig_;
std::optional<NimboJson::Node> SDKHelper::localConfig_;

namespace {

// Only an object counts: anything else leaves the slot empty, to be tried again next time.
std::optional<NimboJson::Node> ParseObject(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto node = NimboJson::Deserialize(text);
    if (!node || !node->is_object()) return std::nullopt;
    return node;
}

}  // namespace

void SDKHelper::UpdateRemoteConfigs() {
    if (!remoteConfig_) {
        const std::string text = NimboSdk::Instance().GetRemoteConfigString("ads_player_type");
        engine::Log::Info("ads_player_type:" + text);
        remoteConfig_ = ParseObject(text);
    }
    if (!localConfig_ && LocalConfigSource) {
        if (auto text = LocalConfigSource()) localConfig_ = ParseObject(*text);
    }
}

const NimboJson::Node* SDKHelper::Lookup(const std::string& key) {
    UpdateRemoteConfigs();
    // The fallback works per key: one missing from the remote object is still sought in the local
    // one. The returned pointer points into the cached object, so it must not outlive
    // Internal_Reset.
    if (remoteConfig_) {
        if (const auto* n = NimboJson::Find(*remoteConfig_, key)) return n;
    }
    if (localConfig_) return NimboJson::Find(*localConfig_, key);
    return nullptr;
}

int SDKHelper::GetRemoteConfigInt(const std::string& key) {
    const NimboJson::Node* n = Lookup(key);
    if (n && n->is_boolean()) return n->get<bool>() ? 1 : 0;
    return static_cast<int>(NimboJson::AsLong(n, 0));
}

bool SDKHelper::GetRemoteConfigBoolean(const std::string& key) {
    const NimboJson::Node* n = Lookup(key);
    // A nonzero number counts as true, so 1 and 0.5 give true and 0 gives false.
    if (n && n->is_number()) return NimboJson::AsDouble(n) != 0;
    return NimboJson::AsBool(n, false);
}

void SDKHelper::Internal_Reset() {
    remoteConfig_.reset();
    localConfig_.reset();
    LocalConfigSource = nullptr;
}

ENGINE_RESET_HOOK(&SDKHelper::Internal_Reset)

}  // namespace game
