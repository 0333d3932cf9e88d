#pragma once

#include <memory>

class Activity;

namespace game {

// The activity ready window ("UI_Activity_Ready"), opened by a map entry with the activity it starts. A window
// without this interface is just opened.
class IUI_Activity_Ready {
public:
    virtual ~IUI_Activity_Ready() = default;

    virtual void InitWith(std::shared_ptr<Activity> activity) = 0;
};

}  // namespace game
