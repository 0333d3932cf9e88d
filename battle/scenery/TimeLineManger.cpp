/*
 * Keeps a single process-wide table of named integers; reads leave it untouched, writes create
 * missing names, and a reset hook empties it.
 */
#include "battle/scenery/TimeLineManger.h"

#include "platform/engine/Runtime.h"

namespace game {

TimeLineManger& TimeLineManger::GetInstance() {
    static TimeLineManger instance;
    return instance;
}

int TimeLineManger::GetControlValue(std::string_view name) const {
    const auto it = mTimeLineControlDataSaver_.find(name);
    return it == mTimeLineControlDataSaver_.end() ? -1 : it->second;
}

void TimeLineManger::SetControlValue(const std::string& name, int value) {
    mTimeLineControlDataSaver_[name] = value;
}

void TimeLineManger::ChangeControlValue(const std::string& name, int delta) {
    // An absent name starts from 0, not from the -1 that reads report: a delta of 2 stores 2.
    const auto [it, inserted] = mTimeLineControlDataSaver_.try_emplace(name, delta);
    if (!inserted) it->second += delta;
}

void TimeLineManger::Internal_Reset() {
    GetInstance().mTimeLineControlDataSaver_.clear();
}

}  // namespace game

ENGINE_RESET_HOOK(&game::TimeLineManger::Internal_Reset)
