#pragma once

#include <memory>

class Activity;

namespace game {

// The illegal-zone map ("UI_IllegalZone_Main"), opened by its map entry with the activity of id 3. A window
// without this interface is just opened.
class IUI_IllegalZone_Main {
public:
    virtual ~IUI_IllegalZone_Main() = default;

    virtual void SetActivityData(std::shared_ptr<Activity> activity) = 0;
};

}  // namespace game
