#pragma once

#include "platform/engine/Log.h"

#include <string>
#include <string_view>

namespace engine {

// A failure that comes back again and again (a folder that cannot be written, every save of a run) is one line:
// the first time it is written; identical lines after it are only counted, and "<line> (again N times)" is
// written (or "(again once)") once the run of them ends: at a different line, at End(), or when the object goes.
class RepeatedLog {
public:
    explicit RepeatedLog(LogLevel level = LogLevel::Warning) : level_(level) {}
    ~RepeatedLog() { End(); }
    RepeatedLog(const RepeatedLog&) = delete;
    RepeatedLog& operator=(const RepeatedLog&) = delete;

    // One for a static of the engine: never destroyed, and its count is written when the process exits (after
    // the last object is gone), the log still there.
    static RepeatedLog& ForProcess(LogLevel level);

    void Write(std::string_view line);
    // The failure is over: the count of the lines left out, if any, and the next line is written again.
    void End();

private:
    LogLevel level_;
    std::string line_;
    int repeats_ = 0;
};

}  // namespace engine
