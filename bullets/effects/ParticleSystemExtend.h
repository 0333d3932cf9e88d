#pragma once

#include "bullets/effects/PSE_EventBase.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One particle effect with timed events that fire once per playback as the effect's own clock passes them,
// named trigger callbacks, and a clean end: when the particle system reports its stop, the effect (or the
// object it stands for) goes back to the pool, hides, or is destroyed.
class ParticleSystemExtend : public engine::Behaviour {
public:
    bool isDestoryWhenStop_ = false;
    bool isInvisibleWhenStop_ = false;
    bool isUsePoolMode_ = true;
    bool isForceUseCallBackStopActionMode_ = true;
    engine::Ref<engine::GameObject> mPoolObject_;
    engine::Ref<engine::ParticleSystem> mMainPS_;
    std::vector<std::shared_ptr<PSE_EventBase>> mEventList_;
    std::function<void()> OnParticleSystemStoppedCallback;

    // Binds the particle system; also run by screens on effects they place themselves.
    void Start() override;
    void AddTriggerAction(const std::string& name, std::function<void()> action);
    void RemoveTriggerAction(const std::string& name);
    void RemoveAllTriggerAction();
    void TriggerAtion(const std::string& name);
    void ResetEvents();

    // Editor hooks keeping the three end modes exclusive.
    void CheckDestoryMode() { SetMode(isDestoryWhenStop_, isDestoryWhenStop_); }
    void CheckPoolMode() { SetMode(isUsePoolMode_, isUsePoolMode_); }
    void CheckInvisibleMode() { SetMode(isInvisibleWhenStop_, isInvisibleWhenStop_); }

    // The particle system's stop report.
    void OnParticleSystemStopped();

    static void Reflect(engine::TypeBuilder<ParticleSystemExtend>& t);

protected:
    void Update() override;

private:
    void SetMode(bool& chosen, bool value);
    engine::GameObject* Target() const;

    std::unique_ptr<std::map<std::string, std::function<void()>>> mTriggerActionSaver_;
};

}  // namespace game
