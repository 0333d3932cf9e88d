#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Parameter kinds of the library; the record's `AIDataType` numbers them alike.
enum class AIElementType : std::int32_t {
    eTypeInt = 0,
    eTypeString = 1,
    eTypeList = 2,
    eTypeAIGroup = 3,
    eTypeAIType = 4,
    eTypeAniAction = 5,
    eTypeArray = 6
};

// How a condition joins the block's fold. The stream form stores the byte unchanged, so other values can occur;
// the machine folds only these two.
enum class AIConnectionType : std::int32_t { eAnd = 0, eOr = 1 };

// The parameter kinds of one condition or action id.
class AIBaseType {
public:
    AIBaseType() = default;
    explicit AIBaseType(int id) : id_(id) {}

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }

    std::int32_t id_ = 0;
    std::vector<AIElementType> typeList_;
};

class AICondType : public AIBaseType {
public:
    using AIBaseType::AIBaseType;
    AICondType() = default;
    explicit AICondType(const AIBaseType& from) : AIBaseType(from) {}
};

class AIActionType : public AIBaseType {
public:
    using AIBaseType::AIBaseType;
    AIActionType() = default;
    explicit AIActionType(const AIBaseType& from) : AIBaseType(from) {}
};

// One condition or action of a block: its id and, per stored parameter, the key in its kind's pool.
class AIBase {
public:
    AIBase() = default;
    explicit AIBase(int typeID) : typeID_(typeID) {}

    std::int32_t typeID_ = 0;
    std::vector<std::int32_t> vectorData;
};

class AICond : public AIBase {
public:
    AICond() = default;
    AICond(int connectionType, int typeID)
        : AIBase(typeID), connectionType_(static_cast<AIConnectionType>(connectionType)) {}

    AIConnectionType connectionType_ = AIConnectionType::eAnd;
};

class AIAction : public AIBase {
public:
    using AIBase::AIBase;
};

class AICondActionBlock {
public:
    std::vector<AICond> vectorConds_;
    std::vector<AIAction> vectorConfirmActions_;
    std::vector<AIAction> vectorNoConfirmActions_;
};

// The library's own state and AI types. The record has a type of the same name (`game::AIState`, the editor's
// state entry), so the library's live in their own namespace.
namespace ailib {

class AIState {
public:
    AIState() = default;
    explicit AIState(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<AICondActionBlock> vectorBlocks_;
};

}  // namespace ailib

class AIType {
public:
    AIType() = default;
    explicit AIType(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<ailib::AIState> vectorStates_;
};

}  // namespace game
