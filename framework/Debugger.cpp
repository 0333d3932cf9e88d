/*
 * Builds log lines and passes them to the engine log. The public overloads differ only in how they
 * decorate the text and in whether the caller names a level; all of them end in Write, which
 * applies the enable switch and the per-type filter. Level, filter and switch are shared by the
 * whole program and return to their defaults through a reset hook.
 */
#include "framework/Debugger.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <span>
#include <vector>

namespace game {
namespace {

// The level is not a threshold: it is what lines logged without a level of their own are given,
// and it decides how Write outputs them.
struct State {
    Debugger::Level level = Debugger::Level::Info;
    std::bitset<3> shown = std::bitset<3>().set();
};

State& S() {
    // Being local to the function, the state is constructed on first use, so logging during static
    // initialisation finds it ready.
    static State s;
    return s;
}

std::string Formatted(std::string_view format, Debugger::Args args) {
    // The named copy keeps the arguments alive and contiguous for as long as the span is in use.
    const std::vector<engine::FormatArg> list(args);
    return engine::StringFormat::FormatArgs(format, std::span<const engine::FormatArg>(list));
}

std::string Prefixed(std::string_view prefix, std::string_view text) {
    std::string line(prefix);
    line += "  ";
    line += text;
    return line;
}

std::string Typed(Debugger::Type type, std::string_view text) {
    std::string line(Debugger::TypeName(type));
    line += " *** ";
    line += text;
    return line;
}

// The initialiser is run for its side effect, registering the reset hook; the comma expression
// merely supplies a value to store.
[[maybe_unused]] const bool kRegistered = (engine::Runtime::AddResetHook(&Debugger::Internal_Reset), true);

}  // namespace

Debugger::Level Debugger::LogLevel() {
    return S().level;
}
void Debugger::SetLogLevel(Level level) {
    S().level = level;
}
std::bitset<3> Debugger::showTypes() {
    return S().shown;
}
void Debugger::SetShowTypes(std::bitset<3> types) {
    S().shown = types;
}
void Debugger::SetTypeShow(Type type, bool isShow) {
    const auto i = static_cast<std::size_t>(type);
    // bitset::set throws for a position outside the set, so types beyond the three filter bits are
    // ignored here.
    if (i < 3) S().shown.set(i, isShow);
}
void Debugger::SetAllShow(bool isShow) {
    if (isShow)
        S().shown.set();
    else
        S().shown.reset();
}

std::string_view Debugger::TypeName(Type type) {
    switch (type) {
        case Type::eNormal:
            return "eNormal";
        case Type::eNet:
            return "eNet";
        case Type::eNetCheck:
            return "eNetCheck";
        case Type::eCount:
            return "eCount";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "eNormal";
}

// The range check must stay ahead of test(), which throws for a bad position. The text is already
// fully built on arrival, so a hidden line costs its formatting as well.
void Debugger::Write(Level level, Type type, std::string_view line) {
    const auto i = static_cast<std::size_t>(type);
    if (!enable || i >= 3 || !S().shown.test(i)) return;
    std::string text(SignString);
    text += ": ";
    text += line;
    switch (level) {
        case Level::Info:
            engine::Log::Info(text);
            break;
        case Level::Warning:
            engine::Log::Warning(text);
            break;
        case Level::Error:
            // Errors share the Info channel and are told apart by this marker, which comes before
            // SignString.
            engine::Log::Info("VORN ERROR ------ " + text);
            break;
        // Debug lines are dropped, so setting the default level to Debug silences every overload
        // that takes no level.
        case Level::Debug:
            break;
    }
}

void Debugger::Log(Type type, std::string_view value, std::string_view prefix) {
    Write(LogLevel(), type, Prefixed(prefix, value));
}
void Debugger::Log(Level level, Type type, std::string_view value, std::string_view prefix) {
    Write(level, type, Prefixed(prefix, value));
}
void Debugger::logFormat(Type type, std::string_view format, Args args) {
    Write(LogLevel(), type, Formatted(format, args));
}
void Debugger::logFormat(Level level, Type type, std::string_view format, Args args) {
    Write(level, type, Formatted(format, args));
}
void Debugger::logFormat(Type type, std::string_view format, std::string_view prefix, Args args) {
    Write(LogLevel(), type, Prefixed(prefix, Formatted(format, args)));
}
void Debugger::logFormat(Level level, Type type, std::string_view format, std::string_view prefix, Args args) {
    Write(level, type, Prefixed(prefix, Formatted(format, args)));
}
void Debugger::LogWithTypePrefix(Type type, std::string_view value) {
    Write(LogLevel(), type, Typed(type, value));
}
void Debugger::LogWithTypePrefix(Level level, Type type, std::string_view value) {
    Write(level, type, Typed(type, value));
}
void Debugger::LogWithTypePrefix(Type type, std::string_view value, std::string_view prefix) {
    // One space follows the prefix here, whereas Prefixed puts two: type eNet, prefix P and value
    // x give "eNet *** P x".
    Write(LogLevel(), type, Typed(type, std::string(prefix) + " " + std::string(value)));
}
void Debugger::LogWithTypePrefix(Level level, Type type, std::string_view value, std::string_view prefix) {
    Write(level, type, Typed(type, std::string(prefix) + " " + std::string(value)));
}
void Debugger::LogFormatWithTypePrefix(Type type, std::string_view format, Args args) {
    Write(LogLevel(), type, Typed(type, Formatted(format, args) + " "));
}
void Debugger::LogFormatWithTypePrefix(Level level, Type type, std::string_view format, Args args) {
    Write(level, type, Typed(type, Formatted(format, args) + " "));
}
void Debugger::LogFormatWithTypePrefix(Type type, std::string_view format, std::string_view extraPrefix, Args args) {
    Write(LogLevel(), type, Typed(type, Prefixed(extraPrefix, Formatted(format, args))));
}
void Debugger::LogFormatWithTypePrefix(Level level, Type type, std::string_view format, std::string_view extraPrefix,
                                       Args args) {
    Write(level, type, Typed(type, Prefixed(extraPrefix, Formatted(format, args))));
}

// Replacing the whole State restores level Info with all types shown; enable lives outside it and
// needs its own line.
void Debugger::Internal_Reset() {
    S() = State{};
    enable = true;
}

}  // namespace game
