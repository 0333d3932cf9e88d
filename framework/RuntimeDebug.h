#pragma once

#include "framework/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

#include <exception>
#include <string>
#include <string_view>

namespace game::runtime {

// The engine-runtime log facade: the same levels as the engine's log; the benchmark and frame-rate hooks are
// placeholders that do nothing.
struct Debug {
    static void Log(std::string_view text, const engine::Object* = nullptr) { engine::Log::Info(text); }
    static void LogWarning(std::string_view text, const engine::Object* = nullptr) { engine::Log::Warning(text); }
    static void LogError(std::string_view text, const engine::Object* = nullptr) { engine::Log::Error(text); }
    static void LogException(const std::exception& e, const engine::Object* = nullptr) { engine::Log::Error(e.what()); }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        engine::Log::Warning(game::Format(format, args...));
    }
    static void startBenchmark(std::string_view) {}
    static void stopBenchmark(std::string_view) {}
    static void startFPSLogger() {}
    static void stopFPSLogger() {}
};

}  // namespace game::runtime
