/*
 * Passes lines to engine::Debug::Log, filling in the placeholders first when arguments are given.
 */
#include "ui/LogManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"

namespace game {

void LogManager::Log(const std::string& log) {
    engine::Debug::Log(log);
}

void LogManager::Log(const std::string& format, const std::vector<std::string>& args) {
    // Keeps the order, so args[0] fills {0}.
    std::vector<engine::FormatArg> list(args.begin(), args.end());
    engine::Debug::Log(engine::StringFormat::FormatArgs(format, list));
}

}  // namespace game
