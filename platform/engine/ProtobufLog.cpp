/*
 * Hands protobuf's log messages to the engine log through a handler set during static
 * initialization.
 */
#include "platform/engine/ProtobufLog.h"

#include "platform/engine/Log.h"

#include <google/protobuf/stubs/logging.h>

namespace engine {
namespace {

// Whatever is neither info nor warning, LOGLEVEL_FATAL included, becomes Error.
void ToEngineLog(google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
    const LogLevel ours = level == google::protobuf::LOGLEVEL_INFO      ? LogLevel::Info
                          : level == google::protobuf::LOGLEVEL_WARNING ? LogLevel::Warning
                                                                        : LogLevel::Error;
    Log::Write(ours, fmt::format("{}{} ({}:{})", ProtobufLog::kPrefix, message, file ? file : "?", line));
}

// The comma expression calls Install for its side effect and yields true.
[[maybe_unused]] const bool kInstalled = (ProtobufLog::Install(), true);

}  // namespace

void ProtobufLog::Install() {
    google::protobuf::SetLogHandler(&ToEngineLog);
}

}  // namespace engine
