#pragma once

#include "bullets/effects/PSE_EventBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace game {

// Takes a pooled instance of a template to the effect's position, give or take a random offset.
class PSE_Event_CreatePrefab : public PSE_EventBase {
public:
    bool mPlayed_ = false;
    float mCreateTime_ = 0;
    engine::Vector3 mRandomPosition_;
    engine::Ref<engine::GameObject> mPrefabObject;

    void Reset() override { mPlayed_ = false; }
    void DoEvent(ParticleSystemExtend& pse, float curTime, const engine::Vector3& worldPos,
                 const engine::Vector3& locaPos) override;

    static void Reflect(engine::TypeBuilder<PSE_Event_CreatePrefab>& t);
};

}  // namespace game
