/*
 * Evaluates "one op two" for the AI conditions, with the operator given as a plain int. Both
 * GetValueByOptSymbol overloads settle eModulo themselves and leave the rest to the shared Compare
 * template, whose default case turns eNull and unknown numbers into false. The percent form goes
 * straight to Compare, so eModulo is false there too.
 */
#include "battle/ai/AIUtil.h"

#include <cmath>

namespace game {
namespace {

template <class T>
bool Compare(int o, T one, T two) {
    switch (static_cast<AIUtil::OptSymbol>(o)) {
        case AIUtil::OptSymbol::eEqual:
            return one == two;
        case AIUtil::OptSymbol::eNotEqual:
            return one != two;
        case AIUtil::OptSymbol::eGreater:
            return one > two;
        case AIUtil::OptSymbol::eGreaterEqual:
            return one >= two;
        case AIUtil::OptSymbol::eLess:
            return one < two;
        case AIUtil::OptSymbol::eLessEqual:
            return one <= two;
        default:
            return false;
    }
}

}  // namespace

bool AIUtil::GetValueByOptSymbol(int o, int one, int two) {
    if (static_cast<OptSymbol>(o) == OptSymbol::eModulo) {
        if (two == 0) return one == 0;
        // -1 divides everything; the 64-bit remainder keeps INT_MIN % -1 defined.
        return static_cast<std::int64_t>(one) % two == 0;
    }
    return Compare(o, one, two);
}

bool AIUtil::GetValueByOptSymbol(int o, float one, float two) {
    if (static_cast<OptSymbol>(o) == OptSymbol::eModulo) return two != 0 && std::fmod(one, two) == 0;
    return Compare(o, one, two);
}

bool AIUtil::GetPercentValueByOptSymbol(int o, int one, int two, int percent) {
    // The product is taken in double, so two large ints cannot overflow; with two 55 and percent
    // 50 it is 27.5, cut to 27, and eEqual then holds for one = 27.
    const double scaled = static_cast<double>(two) * percent * 0.01;
    const auto t = static_cast<std::int64_t>(std::trunc(scaled));
    return Compare(o, static_cast<std::int64_t>(one), t);
}

}  // namespace game
