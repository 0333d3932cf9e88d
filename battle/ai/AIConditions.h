#pragma once

// The condition units of an AI's blocks, one class per condition id of the library.
#include "battle/ai/AIUnits.h"

#include <cstdint>
#include <string>

namespace game {

class IAIEnemy;

// The enemy component on the machine's owner, or null.
IAIEnemy* AIOwnerEnemy(const AIContext& con);

class CondAlways : public AICondUnit {
public:
    explicit CondAlways(bool ret) : ret_(ret) {}
    bool Execute(AIMachine&, AIContext&) override { return ret_; }
    bool ret_ = true;
};

// The first run in the current group.
class CondOnEnterGroup : public AICondUnit {
public:
    bool Execute(AIMachine& m, AIContext& con) override;
};

class CondGroupTimerTest : public AICondUnit {
public:
    CondGroupTimerTest(int symbol, int frames) : mSymbol_(symbol), testTimer_(frames) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mSymbol_;
    std::int32_t testTimer_;
};

class CondPreGroupNameTest : public AICondUnit {
public:
    CondPreGroupNameTest(std::string name, int testType) : mTestGroupName_(std::move(name)), testType_(testType) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::string mTestGroupName_;
    std::int32_t testType_;
};

// A fresh draw in [0, max) below the check value, on every evaluation.
class CondRandomValueTest : public AICondUnit {
public:
    CondRandomValueTest(int check, int max) : mRandomCheckValue_(check), mRandomMaxValue_(max) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mRandomCheckValue_;
    std::int32_t mRandomMaxValue_;
};

// A missing name is first stored as -1.
class CondContextDataInGameTest : public AICondUnit {
public:
    CondContextDataInGameTest(std::string name, int symbol, int value)
        : mName_(std::move(name)), mSymbol_(symbol), mValue_(value) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::string mName_;
    std::int32_t mSymbol_;
    std::int32_t mValue_;
};

class CondAniActionStateTest : public AICondUnit {
public:
    enum class AniActionState : std::int32_t {
        eNotCircle = 0,
        eCircle = 1,
        ePlayOver = 2,
        ePlayHold = 3,
        eCircleReverse = 4,
        eNotCircleReverse = 5
    };
    explicit CondAniActionStateTest(int state) : mState_(static_cast<AniActionState>(state)) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    AniActionState mState_;
};

// Group time against a time given in hundredths of a second.
class CondGroupTimerFloatTest : public AICondUnit {
public:
    CondGroupTimerFloatTest(int symbol, int hundredths)
        : mSymbol_(symbol), mCheckTime_(static_cast<float>(hundredths) * 0.01f) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mSymbol_;
    float mCheckTime_;
};

class CondEnemyHpPercentTest : public AICondUnit {
public:
    CondEnemyHpPercentTest(int symbol, int percent) : mSymbol_(symbol), mValue_(percent) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mSymbol_;
    std::int32_t mValue_;
};

// A variable the registry does not know answers false and is reported once per unit.
class CondGameVariablesTest : public AICondUnit {
public:
    CondGameVariablesTest(int symbol, int value, std::string name)
        : mName_(std::move(name)), mSymbol_(symbol), mValue_(value) {}
    bool Execute(AIMachine& m, AIContext& con) override;
    std::string mName_;
    std::int32_t mSymbol_;
    std::int32_t mValue_;
    bool mReportedUnknown_ = false;
};

}  // namespace game
