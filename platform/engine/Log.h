#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The one log of the process. Text is written verbatim (no prefixes are added
// to the message itself), so tests can compare whole lines.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... A>
    static void Debugf(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Lines below this level reach neither the console nor any capture.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    // Console output on or off (captures still record). Tests keep it quiet.
    static void SetConsole(bool on);
};

// Records every line written while it lives; captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of lines containing `needle` (at `level` or above).
    std::size_t Count(std::string_view needle, LogLevel atLeast = LogLevel::Debug) const;
    bool Contains(std::string_view needle, LogLevel atLeast = LogLevel::Debug) const {
        return Count(needle, atLeast) > 0;
    }
    std::size_t ErrorCount() const;
    std::size_t WarningCount() const;
    void Clear();
    // All lines joined with '\n', for failure messages.
    std::string Text() const;

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// The engine's debug-log facade as game code calls it.
struct Debug {
    static void Log(std::string_view text) { engine::Log::Info(text); }
    static void LogWarning(std::string_view text) { engine::Log::Warning(text); }
    static void LogError(std::string_view text) { engine::Log::Error(text); }
};

}  // namespace engine
