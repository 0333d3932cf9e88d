#pragma once

#include "battle/ai/AITypes.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AIMachine;
class AIContext;

// What an action answers the machine.
enum class AIActionResult : std::int32_t {
    eActionNext = 0,       // go on
    eActionBreak = 1,      // finish the current list, then end this frame's walk
    eActionInterrupt = 2,  // end this frame's walk at once
};

// A condition as one machine runs it; the base (an id without a creator) is always false.
class AICondUnit {
public:
    virtual ~AICondUnit() = default;
    virtual bool Execute(AIMachine& m, AIContext& con);

    AIConnectionType mConnectionType_ = AIConnectionType::eAnd;
};

// An action as one machine runs it; the base (an id without a creator) does nothing.
class AIActionUnit {
public:
    virtual ~AIActionUnit() = default;
    virtual AIActionResult Execute(AIMachine& m, AIContext& con);

    AIActionResult mAIActionResult_ = AIActionResult::eActionNext;
};

class AICondActionBlockUnit {
public:
    std::vector<std::unique_ptr<AICondUnit>> mAICondUnits_;
    std::vector<std::unique_ptr<AIActionUnit>> mAIActionUnits_;
    std::vector<std::unique_ptr<AIActionUnit>> mElseActionUnits_;
};

class AIStateUnit {
public:
    std::string Name_;
    std::vector<AICondActionBlockUnit> mBlocks_;
};

}  // namespace game
