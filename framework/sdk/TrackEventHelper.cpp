/*
 * Builds the names and values of the analytics events and passes them through TrackEvent, which
 * cleans the value, logs it and hands it to the SDK.
 */
#include "TrackEventHelper.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string TrackEventHelper::CleanValue(const std::string& value) {
    std::string out = value;
    out.erase(std::remove(out.begin(), out.end(), ','), out.end());
    return out;
}

void TrackEventHelper::TrackEvent(const std::string& eventName, const std::string& paramValue) {
    const std::string value = CleanValue(paramValue);
    engine::Log::Info("[TrackEvent] " + eventName + " : " + value);
    // The comma after "action" is added after cleaning, so it is the only one in the text;
    // eventName goes out uncleaned.
    NimboSdk::Instance().TrackEvent(eventName, "action," + value);
}

void TrackEventHelper::TrackLevelStart(int stageIndex) {
    // Stages count from 0 in code and from 1 in analytics: stageIndex 0 is sent as "level_1".
    TrackEvent("level_begin", fmt::format("level_{}", stageIndex + 1));
}

void TrackEventHelper::TrackLevelEnd(int stageIndex) {
    TrackEvent("level_end", fmt::format("level_{}", stageIndex + 1));
}

void TrackEventHelper::TrackWavePassEvent(int stageIndex, int waveIndex) {
    // The stage is part of the event name: stage 2, wave 0 sends "chapter_3" with "wave_1".
    TrackEvent(fmt::format("chapter_{}", stageIndex + 1), fmt::format("wave_{}", waveIndex + 1));
}

void TrackEventHelper::TrackPlaneUnlockedEvent(int planeIndex) {
    // The plane index is sent unshifted, so 0 gives "plane_0".
    TrackEvent("plane_unlocked", fmt::format("plane_{}", planeIndex));
}

void TrackEventHelper::TrackRewardVideo(const std::string& tag) {
    TrackEvent("reward_video_v2", tag);
}

}  // namespace game
