/*
 * Describes the AI records to the engine's type system, one Reflect function per type. The nesting
 * runs from the asset through AIs, states and blocks to conditions and actions. The registered
 * names are separate strings, so renaming a member in C++ leaves its registered name unchanged
 * until the string is edited too.
 */
#include "framework/data/AIDataStruct.h"

namespace game {

void AIParam::Reflect(engine::TypeBuilder<AIParam>& t) {
    t.Field("mName", &AIParam::mName);
    t.Field("mType", &AIParam::mType);
}

void AIParameter::Reflect(engine::TypeBuilder<AIParameter>& t) {
    t.Field("name", &AIParameter::name);
    t.Field("id", &AIParameter::id);
    t.Field("paramValues", &AIParameter::paramValues);
}

void AIActionValue::Reflect(engine::TypeBuilder<AIActionValue>& t) {
    t.Field("id", &AIActionValue::id);
    t.Field("valueList", &AIActionValue::valueList);
}

void AIConditionValue::Reflect(engine::TypeBuilder<AIConditionValue>& t) {
    // id and valueList are inherited from AIActionValue but listed here directly, so a field added
    // to that base must be added here as well.
    t.Field("id", &AIConditionValue::id);
    t.Field("valueList", &AIConditionValue::valueList);
    t.Field("connectType", &AIConditionValue::connectType);
}

void AIBlock::Reflect(engine::TypeBuilder<AIBlock>& t) {
    t.Field("conditions", &AIBlock::conditions);
    t.Field("success", &AIBlock::success);
    t.Field("fail", &AIBlock::fail);
}

void AIState::Reflect(engine::TypeBuilder<AIState>& t) {
    t.Field("name", &AIState::name);
    t.Field("blocks", &AIState::blocks);
}

void AIElement::Reflect(engine::TypeBuilder<AIElement>& t) {
    t.Field("name", &AIElement::name);
    t.Field("allStates", &AIElement::allStates);
}

void AIDataStruct::Reflect(engine::TypeBuilder<AIDataStruct>& t) {
    t.Field("allAIs", &AIDataStruct::allAIs);
    t.Field("conditionList", &AIDataStruct::conditionList);
    t.Field("actionList", &AIDataStruct::actionList);
}

ENGINE_REGISTER_TYPE(AIDataStruct)

}  // namespace game
