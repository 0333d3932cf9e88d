#pragma once

namespace game {

class PlayerPlaneData;

// The new-plane celebration ("UI_GetNewPlane").
class IUI_GetNewPlane {
public:
    virtual ~IUI_GetNewPlane() = default;

    virtual void InitWithData(PlayerPlaneData& planeData) = 0;

    // Opens the window on "PopUp" over the others and shows the plane in it; a window without this
    // interface is just opened. False when no window could be made.
    static bool Open(PlayerPlaneData& planeData);
};

}  // namespace game
