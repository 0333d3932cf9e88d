#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// The named control values of the cut-scene timelines ("loopangel", "loopdevil"), for the whole run of the
// game: a time-machine clip loops while one fails its comparison, and the supply window sets it when the
// player is done. A name never set reads -1.
class TimeLineManger {
public:
    static TimeLineManger& GetInstance();

    std::map<std::string, int, std::less<>> mTimeLineControlDataSaver_;

    int GetControlValue(std::string_view name) const;
    void SetControlValue(const std::string& name, int value);
    // Adds `delta`, or stores it when the name is absent.
    void ChangeControlValue(const std::string& name, int delta);

    static void Internal_Reset();
};

}  // namespace game
