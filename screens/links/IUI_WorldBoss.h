#pragma once

class Activity;

namespace game {

// The world-boss hub ("UI_WorldBoss"), opened by the menu's leaderboard return with the activity of id 5. A
// window without this interface is just opened.
class IUI_WorldBoss {
public:
    virtual ~IUI_WorldBoss() = default;

    virtual void OnInit(const Activity& activity) = 0;
};

}  // namespace game
