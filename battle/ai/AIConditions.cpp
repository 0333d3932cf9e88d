/*
 * Evaluates the conditions that decide whether an AI block applies. Each Execute reads the
 * machine's AIContext, the enemy component on its owner, a random draw or a game variable, and
 * answers true or false. Most comparisons go through AIUtil::GetValueByOptSymbol with the symbol
 * from the data. The group counters read here depend on AIContext being stepped once per run and
 * zeroed on a group change.
 */
#include "battle/ai/AIConditions.h"

#include "battle/ai/AIContext.h"
#include "battle/ai/AIUtil.h"
#include "battle/ai/IAIEnemy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/GameVariablesManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// A negative state turns into a huge index and fails the bounds test, so any unknown value is
// printed as its number.
std::string StateName(CondAniActionStateTest::AniActionState s) {
    static constexpr std::array<const char*, 6> kNames = {"eNotCircle", "eCircle",        "ePlayOver",
                                                          "ePlayHold",  "eCircleReverse", "eNotCircleReverse"};
    const auto i = static_cast<std::size_t>(s);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(s));
}

}  // namespace

IAIEnemy* AIOwnerEnemy(const AIContext& con) {
    engine::GameObject* owner = con.GetOwnerObject();
    return owner ? owner->GetComponent<IAIEnemy>() : nullptr;
}

// A unit that does not override this never passes.
bool AICondUnit::Execute(AIMachine&, AIContext&) {
    return false;
}

// The group counter restarts at 0 and each step adds 1, so it reads 1 during the first run after a
// change.
bool CondOnEnterGroup::Execute(AIMachine&, AIContext& con) {
    return con.GetCounterByGroupChange() == 1;
}

bool CondGroupTimerTest::Execute(AIMachine&, AIContext& con) {
    return AIUtil::GetValueByOptSymbol(mSymbol_, static_cast<float>(con.GetCounterByGroupChange()),
                                       static_cast<float>(testTimer_));
}

bool CondPreGroupNameTest::Execute(AIMachine&, AIContext& con) {
    const auto& pre = con.GetPreGroupName();
    // Before the first group change there is no previous name: equal is false, so type 1 fails and
    // the other types pass.
    const bool equal = pre && *pre == mTestGroupName_;
    return testType_ == 1 ? equal : !equal;
}

bool CondRandomValueTest::Execute(AIMachine&, AIContext&) {
    return engine::Random::Range(0, mRandomMaxValue_) < mRandomCheckValue_;
}

bool CondContextDataInGameTest::Execute(AIMachine&, AIContext& con) {
    // Get would answer -1 anyway; storing it makes the name present for later Contains and Values
    // calls.
    if (!con.Contains(mName_)) con.Set(mName_, -1);
    return AIUtil::GetValueByOptSymbol(mSymbol_, con.Get(mName_), mValue_);
}

bool CondAniActionStateTest::Execute(AIMachine&, AIContext& con) {
    const std::uint32_t g = con.GetCounterByGroupChange();
    // The first 10 runs in a group always fail. After that ePlayOver asks the animator; the other
    // states, or an enemy without an animator, pass from run 82 on.
    if (g < 11) return false;
    if (mState_ == AniActionState::ePlayOver) {
        if (IAIEnemy* enemy = AIOwnerEnemy(con); enemy && enemy->AI_HasAnimatorController())
            return enemy->AI_IsAnimationPlayOver();
    } else {
        engine::Log::Info(fmt::format("请注意 AI 状态使用了 {0}", StateName(mState_)));
    }
    return g > 81;
}

bool CondGroupTimerFloatTest::Execute(AIMachine&, AIContext& con) {
    const float now = con.GetCounterFloatByGroupChange();
    const float before = con.GetLastCounterFloatByGroupChange();
    const float t = mCheckTime_;
    switch (static_cast<AIUtil::OptSymbol>(mSymbol_)) {
        case AIUtil::OptSymbol::eEqual:
            // Float time rarely hits t exactly, so equal means t was crossed in this run. With t =
            // 0.5, a step from 0.49 to 0.51 passes; the next one starts at 0.51 and fails.
            return before <= t && t < now;
        case AIUtil::OptSymbol::eNotEqual:
            return !(before <= t && t < now);
        case AIUtil::OptSymbol::eGreater:
            return now > t;
        case AIUtil::OptSymbol::eGreaterEqual:
            return now >= t;
        case AIUtil::OptSymbol::eLess:
            return now < t;
        case AIUtil::OptSymbol::eLessEqual:
            return now <= t;
        default:
            return false;
    }
}

bool CondEnemyHpPercentTest::Execute(AIMachine&, AIContext& con) {
    const IAIEnemy* enemy = AIOwnerEnemy(con);
    // Also keeps the division below from having a zero divisor.
    if (!enemy || enemy->AI_GetMaxHp() <= 0) return false;
    // Truncates toward zero: 199 of 1000 HP is 19.9 and compares as 19. The clamp keeps the cast
    // within int range.
    const double p = std::trunc(static_cast<double>(enemy->AI_GetHp()) * 100.0 / enemy->AI_GetMaxHp());
    return AIUtil::GetValueByOptSymbol(mSymbol_, static_cast<int>(std::clamp(p, -1e9, 1e9)), mValue_);
}

bool CondGameVariablesTest::Execute(AIMachine&, AIContext&) {
    GameVariablesManager* variables = GameVariablesManager::GetInstance();
    const GameVariable* variable = variables ? variables->GetGameVariable(mName_) : nullptr;
    // A missing manager takes this same path, whatever the symbol, so even a not-equal test fails.
    if (!variable) {
        if (!mReportedUnknown_) {
            engine::Log::Warningf("CondGameVariablesTest: no game variable \"{}\"; the condition answers false",
                                  mName_);
            mReportedUnknown_ = true;
        }
        return false;
    }
    return AIUtil::GetValueByOptSymbol(mSymbol_, variable->mValue_, mValue_);
}

}  // namespace game
