#pragma once

#include "controller/links/IPvpSkillItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class InteractionSkill;
class StageSkill;

// One of the pair of PvP skill pickups that fall at the end of a PvP wave ("ScenePrefab/BattleSceneShow/
// PvpSkillItem"): the left or the right one, carrying a self skill or an attack skill. Taking one closes the pair,
// so the other goes in its next frame; both go when they fall below the screen.
class PvpSkillItem : public engine::Behaviour, public IPvpSkillItem {
public:
    enum class State { mFreeMove = 0, mCollecting = 1, mCollected = 2 };

    static constexpr const char* kPath = "ScenePrefab/BattleSceneShow/PvpSkillItem";

    // False when it has nothing to carry (no self skill left to give, no attack skill to draw).
    bool Init(int leftAndRight, bool isAttackSkill) override;

    static void Reflect(engine::TypeBuilder<PvpSkillItem>& t);

    engine::Ref<engine::SpriteRenderer> mSpriteCom_;
    engine::Ref<engine::GameObject> mLeftGameObject_;
    engine::Ref<engine::GameObject> mRightGameObject_;
    // Falling speed in units per second.
    float mSpeed_ = 1.2f;
    engine::Ref<engine::Transform> mCurTrans_;
    State mCurrentState_ = State::mFreeMove;
    std::shared_ptr<StageSkill> mSelfGoalSkill_;
    std::shared_ptr<InteractionSkill> mAttackGoalSkill;

protected:
    void Awake() override;
    void Update() override;

private:
    void Take();
    void TakeAttackSkill();
    void ShowIcon();
};

}  // namespace game
