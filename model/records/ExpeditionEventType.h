#pragma once

#include <cstdint>

namespace game {

// The kind of an expedition map node; the row of an expedition event record is its kind.
enum class ExpeditionEventType : std::int32_t {
    eNormalBattle = 0,
    eEliteBattle = 1,
    eBossBattle = 2,
    eAngel = 3,
    eDemon = 4,
    eBusinessman = 5,
    eFAQ = 6,
    eRandom = 7,
};

}  // namespace game
