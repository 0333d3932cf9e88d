/*
 * Turns one AI of the library into a tree of units and walks it once per frame. After
 * InitByAIIndex has built the tree, Run starts at the current group and goes on through the groups
 * after it until an action list ends the run. Units receive the machine and its context, so the
 * group, the delays and the interrupt state can change while the walk is under way. An interrupt
 * saves the block and action positions from which a later Run goes on.
 */
#include "battle/ai/AIMachine.h"

#include "battle/ai/AIDataManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

AIMachine::AIMachine() = default;

// An object made inactive (a template) wakes the machine at its activation, possibly after InitByAIIndex: only
// the owner is set here, so nothing the enemy set up meanwhile is lost.
void AIMachine::Awake() {
    mContext_.mOwnerObject_ = gameObject();
}

void AIMachine::InitByAIIndex(int index) {
    // A negative index leaves the current units in place; one past the library's end is caught
    // after the clearing and leaves none.
    if (index < 0) return;
    mStateUnits_.clear();
    mStateUnitsList_.clear();
    const AIDataManager* library = AIDataManager::GetInstance();
    if (!library || index >= static_cast<int>(library->GetVectorTypes().size())) return;
    const AIType& type = library->GetVectorTypes()[index];
    const auto actions = [library](const std::vector<AIAction>& from, std::vector<std::unique_ptr<AIActionUnit>>& to) {
        for (const AIAction& a : from) {
            auto unit = library->GetAIActionUnitByRegister(a.typeID_, a);
            to.push_back(unit ? std::move(unit) : std::make_unique<AIActionUnit>());
        }
    };
    for (const ailib::AIState& state : type.vectorStates_) {
        AIStateUnit stateUnit;
        stateUnit.Name_ = state.name_;
        for (const AICondActionBlock& block : state.vectorBlocks_) {
            AICondActionBlockUnit blockUnit;
            for (const AICond& c : block.vectorConds_) {
                auto unit = library->GetAICondUnitByRegister(c.typeID_, c);
                if (!unit) unit = std::make_unique<AICondUnit>();
                // The library's connection types take effect: the content is authored with them.
                unit->mConnectionType_ = c.connectionType_;
                blockUnit.mAICondUnits_.push_back(std::move(unit));
            }
            actions(block.vectorConfirmActions_, blockUnit.mAIActionUnits_);
            actions(block.vectorNoConfirmActions_, blockUnit.mElseActionUnits_);
            stateUnit.mBlocks_.push_back(std::move(blockUnit));
        }
        // The size is taken before the push and so equals the new group's index. For a repeated
        // name the later group wins the lookup.
        mStateUnits_[stateUnit.Name_] = static_cast<std::int32_t>(mStateUnitsList_.size());
        mStateUnitsList_.push_back(std::move(stateUnit));
    }
    mIsInit_ = true;
    PreRun();
    mAIDataIndex_ = index;
}

void AIMachine::PreRun() {
    mCurrentStateName_ = mStateUnitsList_.empty() ? std::string() : mStateUnitsList_.front().Name_;
}

void AIMachine::ChangeGroup(const std::string& name) {
    if (mStateUnitsList_.empty() || !FindGroup(name)) return;
    // The callback still sees the old group as current, and the old name has to be saved before it
    // is overwritten.
    if (OnChangeGroupCallBack) OnChangeGroupCallBack(name);
    mContext_.SetPreGroupName(mCurrentStateName_);
    mCurrentStateName_ = name;
    mContext_.OnChangeGroup(*this);
    // A wait belongs to the group that started it: the new group (a "_dead_" entered inside a delay, say)
    // starts clean instead of resuming at the old group's saved position.
    mInInterrupeState_ = false;
    mResumeByCondition_ = false;
    mDelayTimer_ = -1;
    mDelayTimerInt_ = -1;
}

void AIMachine::SetInterrupt(bool interrupt) {
    mInInterrupeState_ = interrupt;
    // While one list of a block runs, the other list's index is -1. Interrupted at action 2, the
    // machine saves 3 for that list and -1 for the other. The reset at the end means
    // SetInterruptResumeByCondition must follow this call.
    if (interrupt) {
        mInterruptStateName_ = mCurrentStateName_;
        mInterruptBlockIndex_ = mRunningBlockIndex_;
        mInterruptElseActionIndex_ = mRunningElseActionIndex_ >= 0 ? mRunningElseActionIndex_ + 1 : -1;
        mInterruptActionIndex_ = mRunningActionIndex_ >= 0 ? mRunningActionIndex_ + 1 : -1;
    }
    mResumeByCondition_ = false;
}

AIMachine::ListEnd AIMachine::RunList(std::vector<std::unique_ptr<AIActionUnit>>& list, int from,
                                      std::int32_t& runningIndex) {
    bool broke = false;
    for (int j = std::max(from, 0); j < static_cast<int>(list.size()); ++j) {
        // Set before Execute, so an interrupt raised in there saves this unit's position. A break
        // lets the rest of the list run and only then ends the walk, while eActionInterrupt stops
        // at once.
        runningIndex = j;
        const AIActionResult r = list[j]->Execute(*this, mContext_);
        if (r == AIActionResult::eActionInterrupt) return ListEnd::kEndRun;
        if (r == AIActionResult::eActionBreak) broke = true;
    }
    runningIndex = -1;
    return broke ? ListEnd::kEndRun : ListEnd::kGoOn;
}

AIMachine::ListEnd AIMachine::RunBlock(AICondActionBlockUnit& block, int index, bool resuming) {
    // Normally a resumed block skips its conditions and goes on in the saved list. With resume by
    // condition it starts over from its conditions.
    if (resuming) {
        const bool byCondition = mResumeByCondition_;
        mInInterrupeState_ = false;
        mResumeByCondition_ = false;
        if (!byCondition) {
            if (mInterruptElseActionIndex_ >= 0) {
                mRunningActionIndex_ = -1;
                return RunList(block.mElseActionUnits_, mInterruptElseActionIndex_, mRunningElseActionIndex_);
            }
            mRunningElseActionIndex_ = -1;
            return RunList(block.mAIActionUnits_, mInterruptActionIndex_, mRunningActionIndex_);
        }
    }
    mRunningBlockIndex_ = index;
    // A block without conditions runs its else list. Otherwise the fold goes left to right with no
    // precedence, and every unit executes: true, AND false, OR true gives true.
    bool held = !block.mAICondUnits_.empty();
    for (auto& cond : block.mAICondUnits_) {
        const bool r = cond->Execute(*this, mContext_);
        if (cond->mConnectionType_ == AIConnectionType::eOr)
            held = held || r;
        else if (cond->mConnectionType_ == AIConnectionType::eAnd)
            held = held && r;
    }
    if (held) {
        mRunningElseActionIndex_ = -1;
        return RunList(block.mAIActionUnits_, 0, mRunningActionIndex_);
    }
    mRunningActionIndex_ = -1;
    return RunList(block.mElseActionUnits_, 0, mRunningElseActionIndex_);
}

void AIMachine::Run() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    if (dt <= 0 || !mActived_ || !mIsInit_ || mIsPause) return;
    mContext_.Step(dt);
    // Zero still counts as waiting: a frame delay of 2 skips three runs, at 2, 1 and 0. The frame
    // delay starts only after the seconds have run out.
    if (mDelayTimer_ >= 0) {
        mDelayTimer_ -= dt;
        return;
    }
    if (mDelayTimerInt_ >= 0) {
        mDelayTimerInt_ -= 1;
        return;
    }
    const auto found = mStateUnits_.find(mInInterrupeState_ ? mInterruptStateName_ : mCurrentStateName_);
    if (found == mStateUnits_.end()) return;
    const auto current = mStateUnits_.find(mCurrentStateName_);
    if (current == mStateUnits_.end()) return;
    // Units may change the group while the walk goes on; the walk keeps its own place.
    for (std::size_t g = static_cast<std::size_t>(current->second); g < mStateUnitsList_.size(); ++g) {
        auto& blocks = mStateUnitsList_[g].mBlocks_;
        // Read anew for each group: RunBlock clears the flag on resuming, so the groups after the
        // resumed one start at block 0.
        const bool resuming = mInInterrupeState_;
        for (int i = resuming ? mInterruptBlockIndex_ : 0; i < static_cast<int>(blocks.size()); ++i) {
            if (RunBlock(blocks[i], i, resuming && i == mInterruptBlockIndex_ && mInInterrupeState_) ==
                ListEnd::kEndRun)
                return;
        }
    }
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::AIMachine)
