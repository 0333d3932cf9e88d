/*
 * Sends persistence's error texts to the log and its events to the SDK, and shortens account ids.
 */
#include "persistence/SaveReports.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"

namespace game {

void SaveReports::UploadErrorMsg(std::string_view text) {
    engine::Log::Info("UploadErrorMsg " + std::string(text));
}

void SaveReports::TrackEvent(const std::string& eventName, const std::string& data) {
    NimboSdk::Instance().TrackEvent(eventName, data);
}

std::string SaveReports::MaskId(std::string_view id) {
    constexpr std::size_t kShown = 6;
    // "Default" has 7 characters, so it needs its own test; "Uuid" passes by length.
    if (id.size() <= kShown || id == "Default") return std::string(id);
    return std::string(id.substr(0, kShown)) + "\u2026";
}

}  // namespace game
