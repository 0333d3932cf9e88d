#pragma once

#include "ui_holders/Selected_Pos_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "screens/modes/Bg_Endless_Skill_ItemSAComponent.h"

#include <functional>
#include <memory>

namespace game {

class StageSkill;

// One slot of the endless start choice: the chosen skill's picture flies in from its cell in real time; a
// slot cannot be emptied while it flies.
class Selected_Pos_ItemSAComponent : public Selected_Pos_ItemSAComponent_Generated {
public:
    static constexpr float kFlyTime = 0.5f;

    bool Select(const Bg_Endless_Skill_ItemSAComponent& item, std::function<void()> onArrived);
    bool UnSelect();
    const std::shared_ptr<StageSkill>& SkillData() const { return mStageSkill_; }
    bool IsFlying() const { return mFlyTween_.IsPlaying(); }
    void InitWith(std::function<void()>) {}
    void SetStageData(const std::shared_ptr<StageSkill>&) {}

    static void Reflect(engine::TypeBuilder<Selected_Pos_ItemSAComponent>&) {}

private:
    std::shared_ptr<StageSkill> mStageSkill_;
    engine::Tween mFlyTween_;
};

}  // namespace game
