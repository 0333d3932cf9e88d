#pragma once

#include "framework/sdk/NimboJson.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// The ad settings: one JSON object from the SDK's remote string "ads_player_type", with the debug tool's
// backup object behind it. Each is parsed once, on the first lookup after it is available, then kept for
// the process.
class SDKHelper {
public:
    // The backup configuration text; the debug tool installs it (absent until then).
    static std::function<std::optional<std::string>()> LocalConfigSource;

    static int GetRemoteConfigInt(const std::string& key);
    static bool GetRemoteConfigBoolean(const std::string& key);
    static void UpdateRemoteConfigs();

    static const std::optional<NimboJson::Node>& remoteConfig() { return remoteConfig_; }
    static const std::optional<NimboJson::Node>& localConfig() { return localConfig_; }
    // Forgets both objects and the backup source (a reset hook).
    static void Internal_Reset();

private:
    static const NimboJson::Node* Lookup(const std::string& key);
    static std::optional<NimboJson::Node> remoteConfig_;
    static std::optional<NimboJson::Node> localConfig_;
};

}  // namespace game
