#include "platform/engine/RepeatedLog.h"

#include <cstdlib>
#include <vector>

namespace engine {

RepeatedLog& RepeatedLog::ForProcess(LogLevel level) {
    static std::vector<RepeatedLog*>* all = [] {
        // The log is made first, so it is destroyed after the exit handler has written the counts.
        (void)Log::Filter();
        auto* list = new std::vector<RepeatedLog*>();
        std::atexit([] {
            for (RepeatedLog* log : *all) log->End();
        });
        return list;
    }();
    all->push_back(new RepeatedLog(level));
    return *all->back();
}

void RepeatedLog::Write(std::string_view line) {
    if (!line_.empty() && line == line_) {
        ++repeats_;
        return;
    }
    End();
    line_ = line;
    Log::Write(level_, line_);
}

void RepeatedLog::End() {
    if (repeats_ == 1) Log::Write(level_, line_ + " (again once)");
    if (repeats_ > 1) Log::Write(level_, fmt::format("{} (again {} times)", line_, repeats_));
    line_.clear();
    repeats_ = 0;
}

}  // namespace engine
