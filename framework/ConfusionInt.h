#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace game {

// A 32-bit integer that never stands in memory as itself: it is held as base - offset, with the offset changed
// as it is written. This is anti-tamper only (it defeats memory scanners looking for a known value), not
// security: the offset range is public in this file.
class ConfusionInt {
public:
    // Offsets are drawn from [-kOffsetBound, kOffsetBound).
    static constexpr int32_t kOffsetBound = 1 << 20;

    ConfusionInt(int32_t val = 0);  // NOLINT: implicit, as values are assigned from plain ints everywhere

    int32_t Value() const {
        return static_cast<int32_t>(static_cast<uint32_t>(mBaseVal_) - static_cast<uint32_t>(mRandomVal_));
    }
    // Re-disguises in a three-step cycle: move the base, move the offset, draw a new offset.
    void SetValue(int32_t value);

    ConfusionInt operator+(int32_t v) const { return Wrap(static_cast<uint32_t>(Value()) + static_cast<uint32_t>(v)); }
    ConfusionInt operator-(int32_t v) const { return Wrap(static_cast<uint32_t>(Value()) - static_cast<uint32_t>(v)); }
    ConfusionInt operator*(int32_t v) const { return Wrap(static_cast<uint32_t>(Value()) * static_cast<uint32_t>(v)); }
    // Division by zero gives 0, INT_MIN / -1 gives INT_MIN; never an error.
    ConfusionInt operator/(int32_t v) const;
    // Remainder by zero gives the dividend, INT_MIN % -1 gives 0.
    ConfusionInt operator%(int32_t v) const;
    ConfusionInt operator+(const ConfusionInt& o) const { return *this + o.Value(); }
    ConfusionInt operator-(const ConfusionInt& o) const { return *this - o.Value(); }
    ConfusionInt operator*(const ConfusionInt& o) const { return *this * o.Value(); }
    ConfusionInt operator/(const ConfusionInt& o) const { return *this / o.Value(); }
    ConfusionInt operator%(const ConfusionInt& o) const { return *this % o.Value(); }

    bool operator==(int32_t v) const { return Value() == v; }
    auto operator<=>(int32_t v) const { return Value() <=> v; }
    bool operator==(const ConfusionInt& o) const { return Value() == o.Value(); }
    auto operator<=>(const ConfusionInt& o) const { return Value() <=> o.Value(); }

    std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<uint32_t>(Value())); }

private:
    static ConfusionInt Wrap(uint32_t bits) { return ConfusionInt(static_cast<int32_t>(bits)); }

    uint8_t mRandomSelectType_ = 0;
    int32_t mBaseVal_ = 0;
    int32_t mRandomVal_ = 0;
};

// A 64-bit integer disguised the same way: its two 32-bit halves are each a ConfusionInt.
class ConfusionInt64 {
public:
    ConfusionInt64(int64_t val = 0)  // NOLINT: implicit, as ConfusionInt is
        : mHigh_(static_cast<int32_t>(val >> 32)), mLow_(static_cast<int32_t>(static_cast<uint32_t>(val))) {}

    int64_t Value() const {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(mHigh_.Value())) << 32) |
                                    static_cast<uint32_t>(mLow_.Value()));
    }
    void SetValue(int64_t value) {
        mHigh_.SetValue(static_cast<int32_t>(value >> 32));
        mLow_.SetValue(static_cast<int32_t>(static_cast<uint32_t>(value)));
    }

    bool operator==(int64_t v) const { return Value() == v; }
    auto operator<=>(int64_t v) const { return Value() <=> v; }
    bool operator==(const ConfusionInt64& o) const { return Value() == o.Value(); }
    auto operator<=>(const ConfusionInt64& o) const { return Value() <=> o.Value(); }

private:
    ConfusionInt mHigh_;
    ConfusionInt mLow_;
};

}  // namespace game

template <>
struct std::hash<game::ConfusionInt> {
    std::size_t operator()(const game::ConfusionInt& v) const { return v.GetHashCode(); }
};
