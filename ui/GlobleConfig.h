#pragma once

#include <string>

namespace game {

// Switch of the prototype-action start-up log; it stays off in the shipped game.
class GlobleConfig {
public:
    static constexpr bool DEFAULT_SHOW_GAME_PROTOTYPEACTION_INIT_LOG = false;
    static inline std::string show_Game_ProtoTypeAction_Init_Log_Key = "SHOW_GAME_PROTOTYPEACTION_INIT_LOG";
    static inline bool show_Game_ProtoTypeAction_Init_Log = false;

    static bool IsShowGameProtoTypeActionInitLog() { return false; }
};

}  // namespace game
