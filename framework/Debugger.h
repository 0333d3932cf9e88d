#pragma once

#include "platform/engine/StringFormat.h"

#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// The net log of the backend client and the item conversions: every line has a level and one of three types,
// a type can be switched off, and what is written goes to the log as "Velk.Debugger: " + the line. Info lines are
// plain lines, Warning lines warnings, Error lines plain lines that begin "VORN ERROR ------ "; Debug lines are
// never written. A form that takes a level uses it for that line only; the others use LogLevel.
class Debugger {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2, Debug = 3 };
    enum class Type { eNormal = 0, eNet = 1, eNetCheck = 2, eCount = 3 };
    using Args = std::initializer_list<engine::FormatArg>;

    static inline bool enable = true;
    static constexpr const char* SignString = "Velk.Debugger";

    static Level LogLevel();
    static void SetLogLevel(Level level);
    static std::bitset<3> showTypes();
    static void SetShowTypes(std::bitset<3> types);
    static void SetTypeShow(Type type, bool isShow);
    static void SetAllShow(bool isShow);

    // prefix + "  " + value.
    static void Log(Type type, std::string_view value, std::string_view prefix);
    static void Log(Level level, Type type, std::string_view value, std::string_view prefix);
    // The formatted text.
    static void logFormat(Type type, std::string_view format, Args args);
    static void logFormat(Level level, Type type, std::string_view format, Args args);
    // prefix + "  " + the formatted text.
    static void logFormat(Type type, std::string_view format, std::string_view prefix, Args args);
    static void logFormat(Level level, Type type, std::string_view format, std::string_view prefix, Args args);
    // type name + " *** " + value.
    static void LogWithTypePrefix(Type type, std::string_view value);
    static void LogWithTypePrefix(Level level, Type type, std::string_view value);
    // type name + " *** " + prefix + " " + value.
    static void LogWithTypePrefix(Type type, std::string_view value, std::string_view prefix);
    static void LogWithTypePrefix(Level level, Type type, std::string_view value, std::string_view prefix);
    // type name + " *** " + the formatted text + " ".
    static void LogFormatWithTypePrefix(Type type, std::string_view format, Args args);
    static void LogFormatWithTypePrefix(Level level, Type type, std::string_view format, Args args);
    // type name + " *** " + extraPrefix + "  " + the formatted text.
    static void LogFormatWithTypePrefix(Type type, std::string_view format, std::string_view extraPrefix, Args args);
    static void LogFormatWithTypePrefix(Level level, Type type, std::string_view format, std::string_view extraPrefix,
                                        Args args);

    // "eNormal", "eNet", "eNetCheck".
    static std::string_view TypeName(Type type);
    static void Internal_Reset();

private:
    static void Write(Level level, Type type, std::string_view line);
};

}  // namespace game
