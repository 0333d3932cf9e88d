#pragma once

#include <functional>
#include <string>

namespace game {

// Tells the screens that data changed: every handler of the group on the window manager's refresh bus is called
// with the parameter ("" or, for updates that must not open pop-ups, "noPop" / "NotAutoPop").
class RefreshBus {
public:
    static void Raise(const std::string& group, const std::string& parameter = {});
    // Tests: hears every group raised, before the window manager does (cleared by a runtime reset).
    static void SetObserver(std::function<void(const std::string& group, const std::string& parameter)> observer);
};

}  // namespace game
