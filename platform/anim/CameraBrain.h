#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// On a camera: in the animation step, cuts to the live virtual camera (the highest priority; of
// equals, the one enabled last) and copies its pose and lens onto the camera. Without a live one
// the camera keeps what it has.
class CameraBrain : public Behaviour {
public:
    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsLive(const VirtualCamera* vcam) const { return vcam && active_.get() == vcam; }

    // The animation step's.
    void UpdateCamera();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> active_;
};

}  // namespace engine
