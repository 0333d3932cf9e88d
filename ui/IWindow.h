#pragma once

namespace engine {
class Transform;
}

namespace game {

// What every window offers to the code that opens it.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual engine::Transform* Transform() = 0;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Close(bool destroy) = 0;
    virtual void ClearUIComponents() = 0;
};

}  // namespace game
