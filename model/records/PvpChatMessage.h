#pragma once

#include <string>

namespace game {

// One PvP quick-chat phrase (a row of the second container's table 86).
class PvpChatMessage {
public:
    std::string mContent_;
    int mType_ = 0;

    PvpChatMessage() = default;
    explicit PvpChatMessage(int index);
};

}  // namespace game
