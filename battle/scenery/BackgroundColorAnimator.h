#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <mutex>

namespace game {

// A colour blend of the background materials, shared by every animator: a new blend replaces the running
// one. Each animator's frame step advances the shared blend, so with several animators it runs that many
// times faster, and the one whose step ends it applies the exact target.
class BackgroundColorAnimator : public engine::Behaviour {
public:
    struct ModifyValue {
        float Temperature = 5000;
        float Tint = 0;
        float Hue = 0;
        float Saturation = 1;
        float Contrast = 1;
        engine::Color32 MaskColor{255, 255, 255, 255};

        static void Reflect(engine::TypeBuilder<ModifyValue>& t);
    };

    engine::Ref<engine::Material> _material;

    static ModifyValue StandardValue() { return ModifyValue{}; }
    static ModifyValue target();
    static ModifyValue previous();
    static float animaDuration();
    static float deltaTime();
    static bool bRunning();

    // From the current target to `to`.
    static void SetValueOfAnimation(const ModifyValue& to, float duration);
    static void SetValueOfAnimation(const ModifyValue& from, const ModifyValue& to, float duration);
    static void Apply(const ModifyValue& v, engine::Material& material);

    static void Internal_Reset();
    static void Reflect(engine::TypeBuilder<BackgroundColorAnimator>& t);

protected:
    void Update() override;

private:
    struct Shared {
        ModifyValue target;
        ModifyValue previous;
        float animaDuration = 1;
        float deltaTime = 0;
        bool bRunning = false;
    };
    static Shared& S();
    static std::mutex& lockObj();
};

}  // namespace game
