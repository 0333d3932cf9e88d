#pragma once

#include "framework/Singleton.h"

#include <functional>
#include <map>
#include <string>

namespace game {

// Typed debug commands: the last space-separated word of keySeq_ runs one of a few commands. They exist only
// while the debug tools are on (DebugTool::IsDebugToolsEnabled); otherwise nothing runs.
class KeyBoardManager : public Singleton<KeyBoardManager> {
public:
    std::string keySeq_;
    double mLastInputSeconds_ = 0;

    // True when a command ran.
    bool DealKeySeq();

private:
    static const std::map<std::string, std::function<void()>>& Commands();
};

}  // namespace game
