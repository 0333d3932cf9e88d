#pragma once

#include "ui_holders/Bg_Endless_Skill_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>

namespace game {

class StageSkill;

// One offered skill of the endless start choice; a tap asks the window to choose or free it and the frame
// follows only when the window agrees.
class Bg_Endless_Skill_ItemSAComponent : public Bg_Endless_Skill_ItemSAComponent_Generated {
public:
    using Action = std::function<bool(Bg_Endless_Skill_ItemSAComponent*)>;

    void InitWith(std::shared_ptr<StageSkill> skillData, Action selectAction, Action unSelectAction, bool isSelect);
    void SetSelect(bool isSelect);
    bool IsSelected() const { return isSelected_; }
    const std::shared_ptr<StageSkill>& SkillData() const { return mSkillData_; }

    static void Reflect(engine::TypeBuilder<Bg_Endless_Skill_ItemSAComponent>&) {}

protected:
    void Start() override;

private:
    void ShowSelected(bool on);

    std::shared_ptr<StageSkill> mSkillData_;
    bool isSelected_ = false;
    bool wired_ = false;
    Action selectAction_;
    Action unSelectAction_;
};

}  // namespace game
