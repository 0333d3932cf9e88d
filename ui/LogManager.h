#pragma once

#include <string>
#include <vector>

namespace game {

// Forwards lines to the engine log.
class LogManager {
public:
    static void Log(const std::string& log);
    // Composite format ("{0}", "{1}"), as the rest of the game writes its texts.
    static void Log(const std::string& format, const std::vector<std::string>& args);
};

}  // namespace game
