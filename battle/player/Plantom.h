#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class BulletEmitterGroup;
class FollowConstraint;

// A phantom copy of the player's plane: a translucent copy of the plane's model that trails its leader (the
// plane or the copy before it) 0.5 behind, folds into it while the plane's weapons are paused, and fires the
// plane's main weapon pattern silently with a share of the main weapon's attack.
class Plantom : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mOrigin_;
    engine::Ref<engine::GameObject> mModel_;
    engine::Ref<BulletEmitterGroup> mEmitterGroup_;
    engine::Ref<BulletEmitterGroup> mOriginEmitterGroup;
    std::vector<engine::Ref<engine::Renderer>> mModelRenderers_;
    std::vector<engine::Vector3> mPathQueue_;
    float mDelay = 0;
    engine::Ref<engine::Transform> mTransform_;
    float mDuration_ = 0;
    float mModelScale_ = 0.9f;
    engine::Vector3 mOriginScale = engine::Vector3::one();
    float mAtkRatio_ = 0.5f;
    engine::Ref<engine::Material> mPlantomMt_;
    std::vector<engine::Ref<engine::Material>> mPlantomMTArray_;
    std::vector<engine::Ref<engine::ParticleSystem>> mPS_;
    engine::Ref<FollowConstraint> mDc_;
    bool mIsInit_ = false;
    bool mPreStatus_ = true;
    bool mPreActive_ = true;

    Plantom() { mPathQueue_.reserve(90); }

    // Starts the copy from a model key and a group asset path, following `parent` and mirroring the plane's main
    // weapon `originEg`; the model arrives over frames. A missing asset ends the start (no model, no weapon).
    void Init(engine::GameObject* parent, const std::string& modelPath, const std::string& egPath,
              BulletEmitterGroup* originEg);
    // Finishes the set-up with a ready model and weapon.
    void Init(engine::GameObject* parent, engine::GameObject* modelObj, BulletEmitterGroup* eg,
              BulletEmitterGroup* originEg);
    // Mirrors the leader: pause, attack, rotation, and folding in or trailing.
    void CopyOriginStatus();

    float AttackRatio() const { return mAtkRatio_; }
    void SetAttackRatio(float ratio) { mAtkRatio_ = ratio; }

    static constexpr const char* kMaterialPath = "Materials/PlanePlantom";
    static constexpr float kFollowDistance = 0.5f;
    static constexpr float kFoldSeconds = 0.5f;

    static void Reflect(engine::TypeBuilder<Plantom>& t);

protected:
    void Update() override;
    // A weapon made before the model arrived is not under the copy yet: it goes with it.
    void OnDestroy() override;

private:
    engine::Routine StartCopy(engine::Ref<engine::GameObject> parent, std::string modelPath, std::string egPath,
                              engine::Ref<BulletEmitterGroup> originEg);
    engine::Coroutine mStart_;
};

}  // namespace game
