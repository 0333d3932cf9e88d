/*
 * Recognises the two gift charge kinds, 25 and 26.
 */
#include "screens/offers/SpecialGiftRules.h"

namespace game {

namespace SpecialGiftRules {

bool IsSpecialGiftOneOrTwo(int kind) {
    return kind == 25 || kind == 26;
}

}  // namespace SpecialGiftRules

}  // namespace game
