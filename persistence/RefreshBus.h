#pragma once

#include <string>

namespace game {

// Tells the screens that data changed: every handler of the group on the window manager's refresh bus is called
// with the parameter ("" or, for updates that must not open pop-ups, "noPop" / "NotAutoPop").
class RefreshBus {
public:
    static void Raise(const std::string& group, const std::string& parameter = {});
};

}  // namespace game
