/*
 * Loads the online section of the project settings on first use and keeps it in a process-wide
 * cache. Get fills the cache through Read, Set replaces it directly, and Internal_Reset,
 * registered as an engine reset hook during static initialisation, empties it so that the next Get
 * parses again. A missing key leaves its field empty without a word, while a wrong type also logs
 * a warning.
 */
#include "online/OnlineSettings.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace game {
namespace {

// A function-local static is built on first call, so the cache is usable even from another file's
// static initialiser.
std::optional<OnlineSettings>& Current() {
    static std::optional<OnlineSettings> current;
    return current;
}

// The warning names the key and not its value, which keeps secrets such as the salt out of the
// log.
void ReadText(const nlohmann::json& section, const char* key, std::string& out) {
    const auto it = section.find(key);
    if (it == section.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        engine::Log::Warningf("ProjectSettings: online.{} is not a text; left empty", key);
}

// Entries that are not text are skipped silently: ["a", 5, "b"] yields a and b. The otherwise text
// tells the log what an unusable list leads to.
void ReadTexts(const nlohmann::json& section, const char* key, std::vector<std::string>& out, const char* otherwise) {
    const auto it = section.find(key);
    if (it == section.end()) return;
    if (!it->is_array()) {
        engine::Log::Warningf("ProjectSettings: online.{} is not a list; {}", key, otherwise);
        return;
    }
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
}

OnlineSettings Read() {
    OnlineSettings s;
    const nlohmann::json& raw = engine::ProjectSettings::raw();
    const auto section = raw.find("online");
    if (section == raw.end()) return s;
    if (!section->is_object()) {
        engine::Log::Warning("ProjectSettings: \"online\" is not an object; the online services have no roots");
        return s;
    }
    ReadText(*section, "requestRoot", s.requestRoot);
    ReadText(*section, "rankRoot", s.rankRoot);
    ReadText(*section, "contactUsUrl", s.contactUsUrl);
    ReadText(*section, "contactUsUnreadMsgCountUrl", s.contactUsUnreadMsgCountUrl);
    ReadText(*section, "assetRoot", s.assetRoot);
    ReadText(*section, "applicationId", s.applicationId);
    ReadText(*section, "keyHashSalt", s.keyHashSalt);
    ReadText(*section, "supportEmail", s.supportEmail);
    ReadText(*section, "payloadKey", s.payloadKey);
    ReadText(*section, "payloadIv", s.payloadIv);
    ReadText(*section, "billingAppId", s.billingAppId);
    ReadText(*section, "termsUrl", s.termsUrl);
    ReadText(*section, "privacyUrl", s.privacyUrl);
    ReadText(*section, "chatPlayerInfoPath", s.chatPlayerInfoPath);
    ReadText(*section, "chatAdminListPath", s.chatAdminListPath);
    ReadText(*section, "chatAdminDisplayName", s.chatAdminDisplayName);
    ReadTexts(*section, "endpointHosts", s.endpointHosts, "no end point is allowed");
    ReadTexts(*section, "chatAdminIds", s.chatAdminIds, "no chat sender is an administrator");
    return s;
}

[[maybe_unused]] const bool kRegistered = (engine::Runtime::AddResetHook(&OnlineSettings::Internal_Reset), true);

}  // namespace

// The reference points into the cache, so it must not be kept across a reset, which destroys the
// object.
const OnlineSettings& OnlineSettings::Get() {
    if (!Current()) Current() = Read();
    return *Current();
}

void OnlineSettings::Set(OnlineSettings settings) {
    Current() = std::move(settings);
}

void OnlineSettings::Internal_Reset() {
    Current().reset();
}

}  // namespace game
