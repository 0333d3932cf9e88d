#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Scales a camera's view on screens taller than the design aspect, so the whole design width stays visible.
class CameraAdjust : public engine::Behaviour {
public:
    int mDesignWidth_ = 720;
    int mDesignHeight_ = 1280;
    float mDefaultFOV = 40;
    float mDefaultOrthographicSize = 2;

    void RefreshAdjust();
    // The factor for a screen of `w` × `h` pixels (1 for no screen).
    float FactorFor(int w, int h) const;

    static void Reflect(engine::TypeBuilder<CameraAdjust>& t);

protected:
    void Awake() override;
};

}  // namespace game
