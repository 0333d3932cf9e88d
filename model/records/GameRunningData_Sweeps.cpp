// The running sweeps, one per kind.
#include "model/GameRunningData.h"
#include "model/records/SweepData.h"

namespace game {

// Null means that no sweep of this kind is stored; the other queries treat that as neither running
// nor complete.
std::shared_ptr<SweepData> GameRunningData::GetSweepDataByType(SweepType type) const {
    const auto it = mSweepDataDic_.find(type);
    return it == mSweepDataDic_.end() ? nullptr : it->second;
}

bool GameRunningData::AddSweepDataByType(SweepType type, const std::shared_ptr<SweepData>& data) {
    // One sweep per kind: a second one is refused, not swapped in, so the old one has to be
    // removed first, even if complete.
    if (!data || mSweepDataDic_.count(type)) return false;
    mSweepDataDic_[type] = data;
    MarkSection(Section::SaveSweepData);
    return true;
}

void GameRunningData::RemoveSweepDataByType(SweepType type) {
    // Marks the section for saving only when something was removed.
    if (mSweepDataDic_.erase(type) == 0) return;
    MarkSection(Section::SaveSweepData);
}

std::shared_ptr<SweepData> GameRunningData::GetAllSweepIsHavePlaneByIndex(int planeIndex) const {
    // Finds the sweep that uses this plane, complete or not, so a plane stays taken until its
    // sweep is removed.
    for (const auto& [type, sweep] : mSweepDataDic_)
        if (sweep && sweep->mUsePlaneIndex == planeIndex) return sweep;
    return nullptr;
}

bool GameRunningData::IsSweeping(SweepType type) const {
    const auto sweep = GetSweepDataByType(type);
    // Together with the next method this splits stored sweeps in two: exactly one of them is true
    // for a stored sweep, and both are false without one.
    return sweep && !sweep->GetIsCompleteSweep();
}

bool GameRunningData::GetSweepIsHaveAndIsCompleteByType(SweepType type) const {
    const auto sweep = GetSweepDataByType(type);
    return sweep && sweep->GetIsCompleteSweep();
}

bool GameRunningData::GetAllSweepIsHaveOneComplete() const {
    for (const auto& [type, sweep] : mSweepDataDic_)
        if (sweep && sweep->GetIsCompleteSweep()) return true;
    return false;
}

}  // namespace game
