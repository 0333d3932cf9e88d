#pragma once

#include "model/records/ChargeType.h"

#include <array>
#include <cstdint>
#include <span>

namespace game {

class GameManager;

// One thing a purchase does besides granting its payload.
struct ChargeStep {
    enum class Op : std::uint8_t {
        eNone,
        eClearServerDailyPack,  // the server gift set's first daily pack goes
        eClearDailyGift,        // today's daily gift `arg` (1..5) goes
        eBoughtDiamond,         // the diamond-pack mark
        eChatGift,              // the chat's pay-money gift
        eRaiseOldMedal,         // the old medal tag raised to `arg` (1 silver, 2 gold)
        eRaiseNewMedal,         // the new medal tag raised to `arg`
        eSilverSteps,
        eGoldSteps,
        ePassToken,         // the battle pass's token for this season
        ePlaneOwned,        // plane `arg` owned
        eDailyGiftPop,      // the daily gift may pop from now on
        eClearSpecialGift,  // special offer `arg` (1 the server's, 2..4 the follow-ups) goes, the next one comes
        eNewbieSteps,       // the one-shot newbie-pack flag and its event
        eCustomGiftPair,    // the custom gift's two picks from key `arg` go
        eMonthCard,         // the month card starts (`arg` 1: the distinguished card)
        eClose,             // window `text` closes
        eEvent,             // refresh event `text` with the pay id
        eEventEmpty,        // refresh event `text` with no argument
        eEventNextFrame,    // refresh event `text`, no argument, a frame later
        eSave,              // section `text` saved
        eFlag,              // one-shot analytics flag `flag`
        eTrackNextFrame,    // analytics event `text` a frame later
        eSync,
        eUpload,
        eEndComeBackSupply,
        eSuperValue,     // the super-value pack's bought mark
        ePlaneGiftNone,  // no plane material pack on offer
        eLevelFundTag,   // the level fund bought
    };
    Op op = Op::eNone;
    int arg = 0;
    const char* text = nullptr;
    bool GameManager::*flag = nullptr;
};

using ChargeSteps = std::array<ChargeStep, 5>;

// What a purchase of one kind does besides its payload, in order; kinds without a row do nothing more.
struct ChargeEffect {
    ChargeType type;
    ChargeSteps steps;
    // Whether the obtained-items dialog shows its title.
    bool title = true;
};

std::span<const ChargeEffect> ChargeEffects();
// The row of a kind, or null.
const ChargeEffect* FindChargeEffect(int chargeType);

}  // namespace game
