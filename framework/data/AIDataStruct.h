#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// Value kind of one parameter of an AI condition or action kind.
enum class AIDataType {
    eTypeInt = 0,
    eTypeString = 1,
    eTypeList = 2,
    eTypeAIGroup = 3,
    eTypeAIList = 4,
    eTypeAniAction = 5,
    eTypeArray = 6
};

struct AIParam {
    std::string mName;
    AIDataType mType = AIDataType::eTypeInt;

    static void Reflect(engine::TypeBuilder<AIParam>& t);
};

// A condition or action kind: its name, numeric id and the ordered kinds of its parameters.
struct AIParameter {
    std::string name;
    int id = 0;
    std::vector<AIParam> paramValues;

    static void Reflect(engine::TypeBuilder<AIParameter>& t);
};

// An action: the kind's id and its parameter values as texts, in the kind's parameter order.
struct AIActionValue {
    int id = 0;
    std::vector<std::string> valueList;

    static void Reflect(engine::TypeBuilder<AIActionValue>& t);
};

// A condition; connectType 1 joins it to the block's other conditions as a conjunction.
struct AIConditionValue : AIActionValue {
    int connectType = 0;

    static void Reflect(engine::TypeBuilder<AIConditionValue>& t);
};

struct AIBlock {
    std::vector<AIConditionValue> conditions;
    std::vector<AIActionValue> success;
    std::vector<AIActionValue> fail;

    static void Reflect(engine::TypeBuilder<AIBlock>& t);
};

struct AIState {
    std::string name;
    std::vector<AIBlock> blocks;

    static void Reflect(engine::TypeBuilder<AIState>& t);
};

struct AIElement {
    std::string name;
    std::vector<AIState> allStates;

    static void Reflect(engine::TypeBuilder<AIElement>& t);
};

// The AI data asset the enemy AI library is built from. An AI's position in
// allAIs is its index, as the data tables' AI cells answer it.
class AIDataStruct : public engine::DataAsset {
public:
    std::vector<AIElement> allAIs;
    std::vector<AIParameter> conditionList;
    std::vector<AIParameter> actionList;

    static void Reflect(engine::TypeBuilder<AIDataStruct>& t);
};

}  // namespace game
