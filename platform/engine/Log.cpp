/*
 * Sends each line that passes the level filter to every registered capture, then to a coloured
 * stderr logger if the console is on. One lazily built state holds the filter, the switch and the
 * list of captures. Captures add themselves on construction and leave on destruction, and guard
 * their own entries with a second mutex.
 */
#include "platform/engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::atomic<LogLevel> filter{LogLevel::Debug};
    std::atomic<bool> console{true};
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("game");
        logger->set_pattern("%^[%L]%$ %v");
        // Opened fully so that the filter in Write alone decides; spdlog's default level would
        // drop Debug lines.
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser still finds it ready.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Off needs its own test: with the filter also at Off, 4 < 4 is false and the line would pass.
    if (level < s.filter.load() || level == LogLevel::Off) return;
    {
        // Holding this lock through the loop keeps a capture from being destroyed while it is
        // written to. The order is state mutex first, then the capture's own.
        std::lock_guard lock(s.mutex);
        for (LogCapture* c : s.captures) c->Add(level, text);
    }
    // The text goes in as an argument, so braces inside it are not parsed as a format.
    if (s.console.load()) s.logger->log(ToSpd(level), "{}", text);
}

void Log::SetFilter(LogLevel minimum) {
    State().filter = minimum;
}
LogLevel Log::Filter() {
    return State().filter.load();
}
void Log::SetConsole(bool on) {
    State().console = on;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Removal is by address, so captures may end in any order.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t LogCapture::Count(std::string_view needle, LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level >= atLeast && e.text.find(needle) != std::string::npos;
    }));
}

std::size_t LogCapture::ErrorCount() const {
    return Count("", LogLevel::Error);
}

std::size_t LogCapture::WarningCount() const {
    std::lock_guard lock(mutex_);
    // Matches warnings exactly; errors are not included, unlike a Count call with a Warning
    // minimum.
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const LogEntry& e) { return e.level == LogLevel::Warning; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::string LogCapture::Text() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const LogEntry& e : entries_) {
        out += e.text;
        out += '\n';
    }
    return out;
}

}  // namespace engine
