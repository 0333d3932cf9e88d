#pragma once

#include <string>

namespace game {

// The game's standard analytics events, sent as (name, "action," + value).
class TrackEventHelper {
public:
    static void TrackEvent(const std::string& eventName, const std::string& paramValue);
    static void TrackLevelStart(int stageIndex);
    static void TrackLevelEnd(int stageIndex);
    static void TrackWavePassEvent(int stageIndex, int waveIndex);
    static void TrackPlaneUnlockedEvent(int planeIndex);
    static void TrackRewardVideo(const std::string& tag);
    // The value as it goes out: commas would split it into extra key-value pairs, so they are dropped.
    static std::string CleanValue(const std::string& value);
};

}  // namespace game
