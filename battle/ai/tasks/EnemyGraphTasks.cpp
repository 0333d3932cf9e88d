// The enemies' own graph tasks: the AI and invincibility switches, an animation action from an emitter's
// graph, and a move to a playfield point.
#include "battle/BattlePlayfield.h"
#include "battle/BattleServices.h"
#include "battle/ai/AIMachine.h"
#include "battle/ai/IAIEnemy.h"
#include "battle/ai/tasks/FSM_AIMachineSwitch.h"
#include "battle/ai/tasks/FSM_BulletEmitter_ChangeAniplayerAction.h"
#include "battle/ai/tasks/FSM_EnemyIgnoreAttackLogicSwitch.h"
#include "battle/ai/tasks/FSM_ScreenMove_Action.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/tween/TransformTweens.h"

namespace game {

namespace {

// The Chinese words for "turn on" and "turn off", put at the front of the two switches' info
// texts.
const char* OnOff(bool on) {
    return on ? "开启" : "关闭";
}

// Compared with AI_GetInfoType, which is -1 for an enemy without info, so such an enemy is never
// taken for this kind.
constexpr int kTrapKind = 6;
constexpr int kStretchAction = 4;
constexpr int kShrinkAction = 7;

}  // namespace

// Finishes within the call and reports success on every path, so the graph is not held up by a
// missing target. A null agent is logged, while a group without an AIMachine is passed over
// silently.
void FSM_AIMachineSwitch::OnExecute() {
    if (BulletEmitterGroup* group = agent()) {
        if (AIMachine* ai = group->GetComponent<AIMachine>()) ai->SetActived(mEnable_.value());
    } else {
        engine::Log::Warning("FSM_AIMachineSwitch Agent is null");
    }
    EndAction(true);
}

std::string FSM_AIMachineSwitch::info() const {
    return engine::StringFormat::Format("{0} AI系统", OnOff(mEnable_.value()));
}

void FSM_AIMachineSwitch::Reflect(engine::TypeBuilder<FSM_AIMachineSwitch>& t) {
    t.Base<engine::ActionTask<BulletEmitterGroup>>();
    t.Field("mEnable_", &FSM_AIMachineSwitch::mEnable_);
}

void FSM_EnemyIgnoreAttackLogicSwitch::OnExecute() {
    if (BulletEmitterGroup* group = agent()) {
        // The second argument is keepColliders: the switch changes the attack logic and asks for
        // the colliders to be kept, whether it turns on or off.
        if (IAIEnemy* enemy = group->GetComponent<IAIEnemy>()) enemy->AI_SetIgnoreAttackLogic(mEnable_.value(), true);
    } else {
        engine::Log::Warning("FSM_EnemyIgnoreAttackLogicSwitch Agent is null");
    }
    EndAction(true);
}

std::string FSM_EnemyIgnoreAttackLogicSwitch::info() const {
    return engine::StringFormat::Format("{0} 无敌", OnOff(mEnable_.value()));
}

void FSM_EnemyIgnoreAttackLogicSwitch::Reflect(engine::TypeBuilder<FSM_EnemyIgnoreAttackLogicSwitch>& t) {
    t.Base<engine::ActionTask<BulletEmitterGroup>>();
    t.Field("mEnable_", &FSM_EnemyIgnoreAttackLogicSwitch::mEnable_);
}

void FSM_BulletEmitter_ChangeAniplayerAction::OnExecute() {
    const BulletEmitter* emitter = agent();
    // The enemy is looked up through the emitter's direct parent; with no agent, no parent or no
    // enemy there, the task does nothing and still ends successfully.
    engine::Transform* parent = emitter ? emitter->transform()->parent() : nullptr;
    if (IAIEnemy* enemy = parent ? parent->GetComponent<IAIEnemy>() : nullptr) {
        if (enemy->AI_HasAnimatorController()) enemy->AI_PlayAnimation(mValueInt_);
        // Independent of the animator check above, so a trap without an animator still changes its
        // laser.
        if (enemy->AI_GetInfoType() == kTrapKind) {
            // Action 4 asks for length 1.4 and action 7 for length 1 again, each over one second;
            // other actions leave the laser alone. The returned bool is ignored, since a trap with
            // no link laser just answers false.
            if (mValueInt_ == kStretchAction)
                enemy->AI_SetLinkLaserLength(1.4f, 1);
            else if (mValueInt_ == kShrinkAction)
                enemy->AI_SetLinkLaserLength(1, 1);
        }
    }
    EndAction(true);
}

std::string FSM_BulletEmitter_ChangeAniplayerAction::info() const {
    return engine::StringFormat::Format("改变发射器动画Action至 {0}", mValueInt_);
}

void FSM_BulletEmitter_ChangeAniplayerAction::Reflect(engine::TypeBuilder<FSM_BulletEmitter_ChangeAniplayerAction>& t) {
    t.Base<FSM_BulletEmitterAction_Base>();
    t.Field("mValueInt_", &FSM_BulletEmitter_ChangeAniplayerAction::mValueInt_);
}

// Turns fractions of the playfield into a point with z 0. Without a live game manager the result
// is the zero vector, which the caller cannot tell from a real point.
engine::Vector3 FSM_ScreenMove_Action::PlayfieldPoint(float fx, float fy) {
    const GameManager* gm = LiveGameManager();
    if (!gm) return {};
    const engine::Vector2 p = BattlePlayfield::Point(*gm, fx, fy);
    return {p.x, p.y, 0};
}

engine::Tween FSM_ScreenMove_Action::StartTween(engine::Transform* target) {
    // The fractions are resolved once, when the tween starts. Unlike ActionScreenMove, this code
    // gives a negative fraction no special treatment and passes it on unchanged.
    const engine::Vector3 p = PlayfieldPoint(destinationXPercent, destinationYPercent);
    // The target keeps its own z, because PlayfieldPoint's 0 would otherwise pull it to another
    // depth during the move.
    return engine::TransformTweens::Move(target, {p.x, p.y, target->position().z}, duration.value(), snapping.value());
}

void FSM_ScreenMove_Action::Reflect(engine::TypeBuilder<FSM_ScreenMove_Action>& t) {
    t.Base<TransformMoveAction>();
    // The string is the field's reflected name and is separate from the C++ member, so renaming
    // the member alone leaves it as it was.
    t.Field("destinationXPercent", &FSM_ScreenMove_Action::destinationXPercent);
    t.Field("destinationYPercent", &FSM_ScreenMove_Action::destinationYPercent);
}

}  // namespace game

// Placed outside the namespace, hence the qualified names; each of the four tasks defined above
// has its own line.
ENGINE_REGISTER_TASK(game::FSM_AIMachineSwitch)
ENGINE_REGISTER_TASK(game::FSM_EnemyIgnoreAttackLogicSwitch)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_ChangeAniplayerAction)
ENGINE_REGISTER_TASK(game::FSM_ScreenMove_Action)
