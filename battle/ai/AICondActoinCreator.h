/*
 * Declares the factory that links numeric ids in the AI data to the unit classes. It is made up of
 * static functions and holds no state; what registration produces lives in AIDataManager. The
 * creators of one kind share one signature, which lets their addresses be registered in the same
 * way and called without knowing the concrete unit. Each returns a unique_ptr, so the caller owns
 * the new unit.
 */
#pragma once

#include "battle/ai/AITypes.h"
#include "battle/ai/AIUnits.h"

#include <memory>

namespace game {

// The creators of every condition and action id: each reads its element's parameters from the library's pools
// (a missing position or key reads 0 or "") and makes the unit. The two registrations fill the library's maps.
class AICondActoinCreator {
public:
    // Needs the AIDataManager instance to exist already, because it does not create one and
    // reports nothing when it is absent.
    static void RegisterAllAICond();
    // Independent of RegisterAllAICond: neither calls the other, so both must be called to cover
    // conditions and actions.
    static void RegisterAllAIAction();

    // Condition creators take an AICond and return the AICondUnit base. A new one needs this same
    // signature, plus a line in RegisterAllAICond, or no id leads to it.
    static std::unique_ptr<AICondUnit> CondAlwaysCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondOnEnterGroupCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondGroupTimerTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondPreGroupNameTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondRandomValueTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondContextDataInGameTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondAniActionStateTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondGroupTimerFloatTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondEnemyHpPercentTestCreator(const AICond& e);
    static std::unique_ptr<AICondUnit> CondGameVariablesTestCreator(const AICond& e);

    // Action creators follow the same pattern with AIAction and AIActionUnit, and are bound to
    // their ids in RegisterAllAIAction.
    static std::unique_ptr<AIActionUnit> ActionChangeGroupCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionBreakCreator(const AIAction& e);
    // The word order differs from the unit it makes, ActionSetGameDataInContextEx.
    static std::unique_ptr<AIActionUnit> ActionSetGameDataExInContextCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionPlayAniActionCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionActiveEmitterCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionInactiveEmitterCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionChangeDirByMoveDirCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionFaceToTargetObjectCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionDelayTimeCreator(const AIAction& e);
    // The one creator that looks at the element's parameter count itself, for its optional last
    // flag.
    static std::unique_ptr<AIActionUnit> ActionMoveObjectByOrientationCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionChangeObjectDirCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionMoveObjectByRelativeAngleCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionAIBreakCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionPlayAniActionAndPlayStateCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionTowardPlayerCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionSetObjectInvincibleCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionPlayAniActionAndPlayStateByEmitterIndexCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionObjectDieCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionControlPromoteFieldCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionPlaySoundCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionSetObjectInvincibleToggleCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionDisableEnemyColliderCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionRotateSelfCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionTeleportToPlayerCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionRotateSelfWithSecondCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionChangeGameVariableCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionCreatePrefabObjectCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionScreenMoveCreator(const AIAction& e);
    static std::unique_ptr<AIActionUnit> ActionControlDefendObjectCreator(const AIAction& e);
};

}  // namespace game
