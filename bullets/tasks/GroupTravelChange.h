#pragma once

#include "bullets/tasks/FSM_BulletEmitterGroupAction_Base.h"
#include "platform/tween/Tween.h"

namespace game {

// What the turn and speed changes share: a goal absolute or relative to the value at the start, reached
// over `mTime_` frames (at once for 1), the task ending at once or with the tween.
class GroupTravelChange : public FSM_BulletEmitterGroupAction_Base {
public:
    bool mIsRelativeChange_ = false;
    int mTime_ = 0;
    float mValue_ = 0;
    bool mWaitEndAction_ = true;

    static void Reflect(engine::TypeBuilder<GroupTravelChange>& t);

protected:
    // "{0}秒 {1} {2}" after the subject.
    std::string InfoText(const char* subject) const;
    // Ends now, or when `tween` completes while this run lasts.
    void EndWith(const engine::Tween& tween);
};

// Turns the group's direction of travel (clockwise from +x) and its object's z rotation with it.
class FSM_BulletEmitterGroup_ChangeMoveAngle_Action : public GroupTravelChange {
public:
    std::string name() const override { return "改变移动角度"; }
    std::string info() const override { return InfoText("改变发射器组移动角度"); }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_ChangeMoveAngle_Action>& t);

protected:
    void OnExecute() override;
};

// Changes the group's speed; the value is given in the editor's units (× 0.0036).
class FSM_BulletEmitterGroup_ChangeMoveSpeed_Action : public GroupTravelChange {
public:
    static constexpr float kSpeedUnit = 0.0036f;

    std::string name() const override { return "改变移动速度"; }
    std::string info() const override { return InfoText("改变发射器组移动速度"); }
    static void Reflect(engine::TypeBuilder<FSM_BulletEmitterGroup_ChangeMoveSpeed_Action>& t);

protected:
    void OnExecute() override;
};

}  // namespace game
