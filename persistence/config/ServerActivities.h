#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Activity;

namespace game {

// The timed game modes the server configuration opens: the current activity list (one per mode, shifted from
// the server's zone to the device's), the remaining and purchasable entries of each across days, the day's
// extra entries and the activity red marks.
class ServerActivities {
public:
    // Installs the list (null clears it): unknown modes and ended activities are dropped, one per mode kept.
    static void CheckActivities(const std::shared_ptr<std::vector<Activity>>& activities);
    // Rebuilds the remaining-entry list: the stored counts on the same day, refills on a new day.
    static void CheckResetActivityEnterTime();
    // Clears the day's VIP and distinguished-grade extra entries on a new day.
    static void CheckResetAdditionActivityTimes();

    static const Activity* GetActivityByActivityIndex(int index);
    static const Activity* GetActivityByActivityIndexes(const std::vector<int>& indexes);

    // Remaining entries of an activity (by its text id); 0 when it has none.
    static std::uint32_t GetActivityRemainingEnterTime(const std::string& id);
    // Spends entries; refused (false, nothing spent) when fewer remain.
    static bool ConsumeActivityEnterTime(const std::string& id, std::uint32_t count);

    static bool IsShowActivityMark(int index);
    // The PvP activity answers the player model's IsShowActivityPvpMark.
    static bool CheckIsShowActivityMark(const Activity& activity);
    static void SetUnShowActivityMark(int index);
};

}  // namespace game
