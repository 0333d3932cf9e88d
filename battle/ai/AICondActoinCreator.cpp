#include "battle/ai/AICondActoinCreator.h"

#include "battle/ai/AIActions.h"
#include "battle/ai/AIConditions.h"
#include "battle/ai/AIDataManager.h"
#include "battle/ai/AIMoveActions.h"

namespace game {
namespace {

// Reads parameter i of an element as an integer. The library is looked up on each call, and
// without one the answer is 0, the same as for a missing parameter, so a unit can't tell an absent
// value from a written 0.
std::int32_t I(const AIBase& e, std::size_t i) {
    const AIDataManager* library = AIDataManager::GetInstance();
    return library ? library->IntParam(e, i) : 0;
}

// String counterpart of I. It returns by value, so a constructor can move the text into its unit
// and leave the library's pool alone.
std::string S(const AIBase& e, std::size_t i) {
    const AIDataManager* library = AIDataManager::GetInstance();
    return library ? library->StringParam(e, i) : std::string();
}

}  // namespace

// Ignores the element: the fixed true makes the condition pass on every evaluation, whatever
// parameters the data carries.
std::unique_ptr<AICondUnit> AICondActoinCreator::CondAlwaysCreator(const AICond&) {
    return std::make_unique<CondAlways>(true);
}

std::unique_ptr<AICondUnit> AICondActoinCreator::CondOnEnterGroupCreator(const AICond&) {
    return std::make_unique<CondOnEnterGroup>();
}

// Position 0 is the comparison symbol and position 1 the frame count that the group's run counter
// is compared with.
std::unique_ptr<AICondUnit> AICondActoinCreator::CondGroupTimerTestCreator(const AICond& e) {
    return std::make_unique<CondGroupTimerTest>(I(e, 0), I(e, 1));
}

// Position 1 picks the sense of the test: 1 asks for the same name, and anything else, a missing
// value included, asks for a different one.
std::unique_ptr<AICondUnit> AICondActoinCreator::CondPreGroupNameTestCreator(const AICond& e) {
    return std::make_unique<CondPreGroupNameTest>(S(e, 0), I(e, 1));
}

// Check value first, then maximum: 30 and 100 pass when a draw from 0 to 99 falls below 30, about
// 30 evaluations in 100.
std::unique_ptr<AICondUnit> AICondActoinCreator::CondRandomValueTestCreator(const AICond& e) {
    return std::make_unique<CondRandomValueTest>(I(e, 0), I(e, 1));
}

std::unique_ptr<AICondUnit> AICondActoinCreator::CondContextDataInGameTestCreator(const AICond& e) {
    return std::make_unique<CondContextDataInGameTest>(S(e, 0), I(e, 1), I(e, 2));
}

std::unique_ptr<AICondUnit> AICondActoinCreator::CondAniActionStateTestCreator(const AICond& e) {
    return std::make_unique<CondAniActionStateTest>(I(e, 0));
}

// Same layout as the frame timer, but position 1 is in hundredths of a second: 150 becomes a check
// time of 1.5 in the constructor.
std::unique_ptr<AICondUnit> AICondActoinCreator::CondGroupTimerFloatTestCreator(const AICond& e) {
    return std::make_unique<CondGroupTimerFloatTest>(I(e, 0), I(e, 1));
}

std::unique_ptr<AICondUnit> AICondActoinCreator::CondEnemyHpPercentTestCreator(const AICond& e) {
    return std::make_unique<CondEnemyHpPercentTest>(I(e, 0), I(e, 1));
}

// The data holds name, symbol, value, while the constructor takes symbol, value, name, hence the
// shuffled indices. Symbol and value are both integers, so a swap would still compile but compare
// with the wrong operator.
std::unique_ptr<AICondUnit> AICondActoinCreator::CondGameVariablesTestCreator(const AICond& e) {
    return std::make_unique<CondGameVariablesTest>(I(e, 1), I(e, 2), S(e, 0));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionChangeGroupCreator(const AIAction& e) {
    return std::make_unique<ActionChangeGroup>(S(e, 0));
}

// Reads no parameters, since the unit's constructor already fixes its result to eActionBreak.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionBreakCreator(const AIAction&) {
    return std::make_unique<ActionBreak>();
}

// Order is name, add type, value. A missing add type reads 0, which makes the unit set the value
// instead of adding to it.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionSetGameDataExInContextCreator(const AIAction& e) {
    return std::make_unique<ActionSetGameDataInContextEx>(S(e, 0), I(e, 1), I(e, 2));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionPlayAniActionCreator(const AIAction& e) {
    return std::make_unique<ActionPlayAniAction>(I(e, 0));
}

// The index is passed on as the data gives it; the adjustment for the main emitter belongs to
// AIEmitterActionBase, so adjusting here as well would shift it twice.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionActiveEmitterCreator(const AIAction& e) {
    return std::make_unique<ActionActiveEmitter>(I(e, 0));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionInactiveEmitterCreator(const AIAction& e) {
    return std::make_unique<ActionInactiveEmitter>(I(e, 0));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionChangeDirByMoveDirCreator(const AIAction&) {
    return std::make_unique<ActionChangeDirByMoveDir>();
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionFaceToTargetObjectCreator(const AIAction& e) {
    return std::make_unique<ActionFaceToTargetObject>(I(e, 0), I(e, 1));
}

// The count is in runs of the machine, not in seconds: 30 makes the next 31 runs end early.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionDelayTimeCreator(const AIAction& e) {
    return std::make_unique<ActionDelayTime>(I(e, 0));
}

// The eighth parameter is an optional flag. The size test comes first, so an element with seven or
// fewer entries gives false without a lookup, and only an exact 1 turns the flag on; 2 counts as
// off.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionMoveObjectByOrientationCreator(const AIAction& e) {
    return std::make_unique<ActionMoveObjectByOrientation>(I(e, 0), I(e, 1), I(e, 2), I(e, 3), I(e, 4), I(e, 5),
                                                           I(e, 6), e.vectorData.size() > 7 && I(e, 7) == 1);
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionChangeObjectDirCreator(const AIAction& e) {
    return std::make_unique<ActionChangeObjectDir>(I(e, 0), I(e, 1));
}

// Here the flag is the seventh parameter and has no size test: a missing position reads 0, which
// differs from 1 and so gives false.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionMoveObjectByRelativeAngleCreator(const AIAction& e) {
    return std::make_unique<ActionMoveObjectByRelativeAngle>(I(e, 0), I(e, 1), I(e, 2), I(e, 3), I(e, 4), I(e, 5),
                                                             I(e, 6) == 1);
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionAIBreakCreator(const AIAction&) {
    return std::make_unique<ActionAIBreak>();
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionPlayAniActionAndPlayStateCreator(const AIAction& e) {
    return std::make_unique<ActionPlayAniActionAndPlayState>(I(e, 0), I(e, 1));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionTowardPlayerCreator(const AIAction& e) {
    return std::make_unique<ActionTowardPlayer>(I(e, 0));
}

// The parameter is a frame count that the constructor divides by 60, so 90 gives 1.5 seconds.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionSetObjectInvincibleCreator(const AIAction& e) {
    return std::make_unique<ActionSetObjectInvincible>(I(e, 0));
}

// Action, state, then emitter index: the first two positions match
// ActionPlayAniActionAndPlayStateCreator, with the index added at the end.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionPlayAniActionAndPlayStateByEmitterIndexCreator(
    const AIAction& e) {
    return std::make_unique<ActionPlayAniActionAndPlayStateByEmitterIndex>(I(e, 0), I(e, 1), I(e, 2));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionObjectDieCreator(const AIAction&) {
    return std::make_unique<ActionObjectDie>();
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionControlPromoteFieldCreator(const AIAction& e) {
    return std::make_unique<ActionControlPromoteField>(I(e, 0));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionPlaySoundCreator(const AIAction& e) {
    return std::make_unique<ActionPlaySound>(S(e, 0));
}

// An element without its parameter reads 0, and so switches invincibility on.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionSetObjectInvincibleToggleCreator(const AIAction& e) {
    return std::make_unique<ActionSetObjectInvincibleToggle>(I(e, 0));
}

// Frames again, but unlike ActionSetObjectInvincible this unit keeps them as an integer, with no
// conversion to seconds at construction.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionDisableEnemyColliderCreator(const AIAction& e) {
    return std::make_unique<ActionDisableEnemyCollider>(I(e, 0));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionRotateSelfCreator(const AIAction& e) {
    return std::make_unique<ActionRotateSelf>(I(e, 0), I(e, 1));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionTeleportToPlayerCreator(const AIAction& e) {
    return std::make_unique<ActionTeleportToPlayer>(S(e, 0), I(e, 1));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionRotateSelfWithSecondCreator(const AIAction& e) {
    return std::make_unique<ActionRotateSelfWithSecond>(I(e, 0), I(e, 1));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionChangeGameVariableCreator(const AIAction& e) {
    return std::make_unique<ActionChangeGameVariable>(S(e, 0), I(e, 1));
}

// Path, then x, y and z in hundredths, then the pool flag: 150, 0, -50 become the local position
// (1.5, 0, -0.5). Only a pool value of exactly 1 asks for the pool.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionCreatePrefabObjectCreator(const AIAction& e) {
    return std::make_unique<ActionCreatePrefabObject>(S(e, 0), I(e, 1), I(e, 2), I(e, 3), I(e, 4));
}

std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionScreenMoveCreator(const AIAction& e) {
    return std::make_unique<ActionScreenMove>(I(e, 0), I(e, 1), I(e, 2));
}

// Both values are in hundredths and stay so in the unit's integer fields; the constructor does not
// scale them.
std::unique_ptr<AIActionUnit> AICondActoinCreator::ActionControlDefendObjectCreator(const AIAction& e) {
    return std::make_unique<ActionControlDefendObject>(I(e, 0), I(e, 1));
}

// Binds each condition id to its creator. Without a library it returns silently and no condition
// is registered. The ids are not contiguous (7 has no creator here), and renumbering one would
// make existing data build a different condition.
void AICondActoinCreator::RegisterAllAICond() {
    AIDataManager* library = AIDataManager::GetInstance();
    if (!library) return;
    library->RegisterAICondCreator(0, &CondAlwaysCreator);
    library->RegisterAICondCreator(1, &CondOnEnterGroupCreator);
    library->RegisterAICondCreator(2, &CondGroupTimerTestCreator);
    library->RegisterAICondCreator(3, &CondPreGroupNameTestCreator);
    library->RegisterAICondCreator(4, &CondRandomValueTestCreator);
    library->RegisterAICondCreator(5, &CondContextDataInGameTestCreator);
    library->RegisterAICondCreator(6, &CondAniActionStateTestCreator);
    library->RegisterAICondCreator(8, &CondGroupTimerFloatTestCreator);
    library->RegisterAICondCreator(9, &CondEnemyHpPercentTestCreator);
    library->RegisterAICondCreator(10, &CondGameVariablesTestCreator);
}

// Action ids are a separate number space from condition ids: 0 is CondAlways there and
// ActionChangeGroup here. Gaps such as 4, 7 and 13 have no creator registered here, so a new
// action must take an id that matches the data, not simply the next line's number.
void AICondActoinCreator::RegisterAllAIAction() {
    AIDataManager* library = AIDataManager::GetInstance();
    if (!library) return;
    library->RegisterAIActionCreator(0, &ActionChangeGroupCreator);
    library->RegisterAIActionCreator(1, &ActionBreakCreator);
    library->RegisterAIActionCreator(2, &ActionSetGameDataExInContextCreator);
    library->RegisterAIActionCreator(3, &ActionPlayAniActionCreator);
    library->RegisterAIActionCreator(5, &ActionActiveEmitterCreator);
    library->RegisterAIActionCreator(6, &ActionInactiveEmitterCreator);
    library->RegisterAIActionCreator(8, &ActionChangeDirByMoveDirCreator);
    library->RegisterAIActionCreator(9, &ActionFaceToTargetObjectCreator);
    library->RegisterAIActionCreator(10, &ActionDelayTimeCreator);
    library->RegisterAIActionCreator(11, &ActionMoveObjectByOrientationCreator);
    library->RegisterAIActionCreator(12, &ActionChangeObjectDirCreator);
    library->RegisterAIActionCreator(14, &ActionMoveObjectByRelativeAngleCreator);
    library->RegisterAIActionCreator(15, &ActionAIBreakCreator);
    library->RegisterAIActionCreator(16, &ActionPlayAniActionAndPlayStateCreator);
    library->RegisterAIActionCreator(17, &ActionTowardPlayerCreator);
    library->RegisterAIActionCreator(18, &ActionSetObjectInvincibleCreator);
    library->RegisterAIActionCreator(20, &ActionPlayAniActionAndPlayStateByEmitterIndexCreator);
    library->RegisterAIActionCreator(21, &ActionObjectDieCreator);
    library->RegisterAIActionCreator(22, &ActionControlPromoteFieldCreator);
    library->RegisterAIActionCreator(23, &ActionPlaySoundCreator);
    library->RegisterAIActionCreator(24, &ActionSetObjectInvincibleToggleCreator);
    library->RegisterAIActionCreator(26, &ActionDisableEnemyColliderCreator);
    library->RegisterAIActionCreator(27, &ActionRotateSelfCreator);
    library->RegisterAIActionCreator(29, &ActionTeleportToPlayerCreator);
    library->RegisterAIActionCreator(30, &ActionRotateSelfWithSecondCreator);
    library->RegisterAIActionCreator(31, &ActionChangeGameVariableCreator);
    library->RegisterAIActionCreator(33, &ActionCreatePrefabObjectCreator);
    library->RegisterAIActionCreator(34, &ActionScreenMoveCreator);
    library->RegisterAIActionCreator(35, &ActionControlDefendObjectCreator);
}

}  // namespace game
