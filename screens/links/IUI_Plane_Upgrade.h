#pragma once

#include <memory>

namespace game {

class PlayerPlaneData;

// "UI_Plane_Upgrade": one plane's details and level-up, or its purchase when it is not owned.
class IUI_Plane_Upgrade {
public:
    virtual ~IUI_Plane_Upgrade() = default;
    virtual void InitWithData(std::shared_ptr<PlayerPlaneData> plane) = 0;
};

}  // namespace game
