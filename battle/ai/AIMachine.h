#pragma once

#include "battle/ai/AIContext.h"
#include "battle/ai/AIUnits.h"
#include "platform/engine/Behaviour.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// Runs one AI of the library for one enemy: every frame while enabled it walks the current group's blocks
// (and the groups after it), folds each block's conditions, runs its action or else list and obeys the
// answers. Frame and second delays and the interrupt-and-resume let actions pause the walk and continue
// at the exact place later.
class AIMachine : public engine::Behaviour {
public:
    AIMachine();

    void Awake() override;
    void Update() override { Run(); }

    // Builds the units of the AI at that library position; beyond the library the machine stays uninitialised.
    void InitByAIIndex(int index);
    // One frame of the machine.
    void Run();
    // Makes another group current; an unknown name is ignored. A pending resume and both delays end with the
    // group they belonged to.
    void ChangeGroup(const std::string& name);
    bool FindGroup(const std::string& name) const { return mStateUnits_.count(name) != 0; }
    bool IsEmpty() const { return mStateUnitsList_.empty(); }
    const std::string& GetCurrentGroupName() const { return mCurrentStateName_; }
    AIContext& GetContext() { return mContext_; }
    const AIContext& GetContext() const { return mContext_; }
    void PreRun();

    // Records where the walk stands so that a later run resumes at the unit after the running one.
    void SetInterrupt(bool interrupt);
    void SetInterruptResumeByCondition(bool v) { mResumeByCondition_ = v; }
    bool IsInInterruptState() const { return mInInterrupeState_; }

    void SetDelayTime(float seconds) { mDelayTimer_ = seconds; }
    float GetDelayTime() const { return mDelayTimer_; }
    void SetDelayTimeInt(int frames) { mDelayTimerInt_ = frames; }
    int GetDelayTimeInt() const { return mDelayTimerInt_; }
    void SetActived(bool v) { mActived_ = v; }
    bool IsActived() const { return mActived_; }
    void SetAIDataIndex(int index) { mAIDataIndex_ = index; }
    int GetAIDataIndex() const { return mAIDataIndex_; }
    void SetInit(bool v) { mIsInit_ = v; }
    bool IsInit() const { return mIsInit_; }

    const std::vector<AIStateUnit>& GetStateUnits() const { return mStateUnitsList_; }

    std::int32_t mAIDataIndex_ = 0;
    bool mIsInit_ = false;
    std::vector<AIStateUnit> mStateUnitsList_;
    std::map<std::string, std::int32_t> mStateUnits_;
    std::string mCurrentStateName_;
    AIContext mContext_;
    std::int32_t mDelayTimerInt_ = -1;
    float mDelayTimer_ = -1;
    bool mActived_ = true;
    bool mIsPause = false;
    std::function<void(const std::string&)> OnChangeGroupCallBack;
    bool mResumeByCondition_ = false;
    bool mInInterrupeState_ = false;
    std::string mInterruptStateName_;
    std::int32_t mRunningBlockIndex_ = 0;
    std::int32_t mRunningElseActionIndex_ = 0;
    std::int32_t mRunningActionIndex_ = 0;
    std::int32_t mInterruptBlockIndex_ = 0;
    std::int32_t mInterruptElseActionIndex_ = 0;
    std::int32_t mInterruptActionIndex_ = 0;

private:
    enum class ListEnd { kGoOn, kEndRun };
    ListEnd RunList(std::vector<std::unique_ptr<AIActionUnit>>& list, int from, std::int32_t& runningIndex);
    ListEnd RunBlock(AICondActionBlockUnit& block, int index, bool resuming);
};

}  // namespace game
