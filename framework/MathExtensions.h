#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

struct MathExtensions {
    // 1000 → "1000" and 10^6 → "1000k": the single-precision 1/ln 1000 keeps exact powers one order lower.
    static std::string ToStringWithSuffix(int64_t data, int digitsAfterPoint);
    static std::string ToStringWithSuffix(int32_t data, int digitsAfterPoint) {
        return ToStringWithSuffix(static_cast<int64_t>(data), digitsAfterPoint);
    }
    // Invariant parse; 0 when the text is not a number.
    static float ToFloat(std::string_view text);
    // Error-free scan without exponent: "12.5x" → 12.5, "1e5" → 15.
    static float ToFloatUnchecked(std::string_view text);
    // At most five decimals, trailing zeros dropped; thread-safe.
    static std::string ToStringFast(float data);
    // h = 173, then h = h × 37 + c over the UTF-16 code units; offset and len count code units.
    static int32_t GetStableHashCode(std::string_view str);
    static int32_t GetStableHashCode(std::string_view str, int offset, int len);

    template <class T>
    static void Fill(std::span<T> array, const T& value, int length) {
        if (length <= 0) return;
        if (static_cast<int>(array.size()) < length)
            throw std::invalid_argument("MathExtensions.Fill: array too short");
        array[0] = value;
        int done = 1;
        while (done < length) {
            int block = std::min(done, length - done);
            std::copy(array.begin(), array.begin() + block, array.begin() + done);
            done += block;
        }
    }

private:
    static std::mutex& BufferLock();
};

}  // namespace game
