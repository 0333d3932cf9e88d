#include "framework/ConfusionInt.h"

#include <limits>
#include <random>

namespace game {
namespace {

int32_t AddWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t SubWrap(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Offsets come from the disguise's own generator: the game's random stream is for gameplay draws, and a write of
// hit points or a count must not shift them (a seeded battle would replay differently).
int32_t DrawOffset(std::mt19937& rand) {
    std::uniform_int_distribution<int32_t> offsets(-ConfusionInt::kOffsetBound, ConfusionInt::kOffsetBound - 1);
    return offsets(rand);
}

std::mt19937& Rand() {
    static std::mt19937 rand;  // default seed, like the runtime's shared generator
    return rand;
}

}  // namespace

ConfusionInt::ConfusionInt(int32_t val) {
    mRandomVal_ = DrawOffset(Rand());
    mBaseVal_ = AddWrap(val, mRandomVal_);
}

void ConfusionInt::SetValue(int32_t value) {
    switch (mRandomSelectType_) {
        case 0:
            mBaseVal_ = AddWrap(value, mRandomVal_);
            mRandomSelectType_ = 1;
            break;
        case 1:
            mRandomVal_ = SubWrap(mBaseVal_, value);
            mRandomSelectType_ = 2;
            break;
        default:
            mRandomVal_ = DrawOffset(Rand());
            mBaseVal_ = AddWrap(value, mRandomVal_);
            mRandomSelectType_ = 0;
            break;
    }
}

ConfusionInt ConfusionInt::operator/(int32_t v) const {
    int32_t a = Value();
    if (v == 0) return ConfusionInt(0);
    if (v == -1) return Wrap(0u - static_cast<uint32_t>(a));  // INT_MIN / -1 stays INT_MIN
    return ConfusionInt(a / v);
}

ConfusionInt ConfusionInt::operator%(int32_t v) const {
    int32_t a = Value();
    if (v == 0) return ConfusionInt(a);
    if (v == -1) return ConfusionInt(0);
    return ConfusionInt(a % v);
}

}  // namespace game
