#pragma once

#include <functional>

namespace game {

// The plane-choice window of endless and honor-road runs (mode screens): it calls the callback with the
// index of the plane chosen (`mSelectCallback_`) before it removes itself.
class IUI_Endless_SelectPlane {
public:
    virtual ~IUI_Endless_SelectPlane() = default;

    virtual void SetSelectCallback(std::function<void(int)> callback) = 0;
};

}  // namespace game
