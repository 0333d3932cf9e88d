#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ITriggerHandler2D.h"

#include <memory>
#include <vector>

namespace game {

class StageSkill;

// A stage-skill pickup of activity levels ("ScenePrefab/BattleSceneShow/SkillItem"): it raises the battle level,
// shows the skills offered for the old level one after another (a ring fills while each is shown) and grants
// the one shown when the plane touches it. It bounces inside the playfield and never times out. The offered
// skills are promised in the player model's box while it is on the field.
class SkillItem : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    enum class State { mFreeMove = 0, mCollecting = 1, mCollected = 2 };

    static constexpr const char* kPath = "ScenePrefab/BattleSceneShow/SkillItem";

    // False when no offer could be made (the caller returns the pickup to its pool).
    bool Init();
    void Collect() { ChangeState(State::mCollecting); }
    void ChangeState(State s) { mCurrentState_ = s; }
    // Advances the shown skill's time and its ring; the next skill comes when the time is up.
    void ChangeSkill(float dt);
    void CheckSprite();
    // The skill shown now, or null.
    std::shared_ptr<StageSkill> ShownSkill() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<SkillItem>& t);

    // ---- fields ----
    engine::Ref<engine::SpriteRenderer> mSpriteCom_;
    engine::Ref<engine::SpriteRenderer> mProgressRenderer_;
    engine::Ref<engine::GameObject> mSkillPlus_;
    float mSpeed_ = 0.3f;
    engine::Vector3 mNormal_;
    engine::Ref<engine::Transform> mCurTrans_;
    float mCurSpeed_ = 0;
    float mRotateDir_ = 1;
    State mCurrentState_ = State::mFreeMove;
    float mCollectSpeed_ = 0;
    float mStoreTimer_ = 0;
    std::vector<std::shared_ptr<StageSkill>> mGoalSkills_;
    float mSkillChangeTime_ = 3;
    float mSkillChangeTimer_ = 0;
    int mCurSkillIndex = 0;
    engine::MaterialPropertyBlock mpb_;
    int angleID_ = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowSkill();
    void KeepInsidePlayfield();
    void Grant(std::shared_ptr<StageSkill> skill);
    // Gives the box back the skills this pickup promised (once).
    void ReleaseBox();

    bool mBoxed_ = false;
};

}  // namespace game
