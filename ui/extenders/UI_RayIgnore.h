#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"

#include <functional>

namespace game {

// Touch filter of a blocking graphic: while enabled, touches inside the zone pass through.
class UI_RayIgnore : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool enable = false;
    std::function<void()> mCallBack_;

    // With a delay above 0 the zone applies after that many real-time seconds.
    void SetNotIgnoreScreenZone(float l, float r, float t, float b, float delay, std::function<void()> callback);
    void SetEnable(bool flag) { enable = flag; }
    // False (the touch passes) exactly inside an enabled zone, bounds included.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;

    static void Reflect(engine::TypeBuilder<UI_RayIgnore>& t);

private:
    void Apply(float l, float r, float t, float b, std::function<void()> callback);
    engine::Routine ApplyLater(float l, float r, float t, float b, float delay, std::function<void()> callback);
};

}  // namespace game
