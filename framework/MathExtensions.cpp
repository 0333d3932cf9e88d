#include "framework/MathExtensions.h"

#include "platform/engine/StringFormat.h"
#include "platform/engine/Utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr std::array<const char*, 7> kShortNumberOrders = {"", "k", "M", "G", "T", "P", "E"};
constexpr float kInvLog1K = 0.14476483f;

std::string& FloatToStrBuf() {
    static std::string buffer = [] {
        std::string b;
        b.reserve(64);
        return b;
    }();
    return buffer;
}

}  // namespace

std::mutex& MathExtensions::BufferLock() {
    static std::mutex lock;
    return lock;
}

std::string MathExtensions::ToStringWithSuffix(int64_t data, int digitsAfterPoint) {
    int order = 0;
    if (data != 0 && data != std::numeric_limits<int64_t>::min())
        order = static_cast<int>(
            std::floor(std::log(std::fabs(static_cast<double>(data))) * static_cast<double>(kInvLog1K)));
    order = std::clamp(order, 0, 6);
    std::string pattern = digitsAfterPoint == 2
                              ? "0.##"
                              : "0." + std::string(static_cast<std::size_t>(std::max(0, digitsAfterPoint)), '#');
    double scaled = static_cast<double>(data) / std::pow(1000.0, order);
    return engine::StringFormat::ToString(scaled, pattern) + kShortNumberOrders[static_cast<std::size_t>(order)];
}

float MathExtensions::ToFloat(std::string_view text) {
    float v = 0;
    engine::StringFormat::TryParseFloat(text, v);
    return v;
}

float MathExtensions::ToFloatUnchecked(std::string_view text) {
    double whole = 0;
    double fraction = 0;
    double weight = 0.1;
    bool negative = false;
    bool afterPoint = false;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        if (!afterPoint) {
            if (c == '.')
                afterPoint = true;
            else if (c == '-')
                negative = true;
            else if (digit)
                whole = whole * 10 + (c - '0');
        } else if (digit) {
            fraction += (c - '0') * weight;
            weight *= 0.1;
        }
    }
    double v = whole + fraction;
    return static_cast<float>(negative ? -v : v);
}

std::string MathExtensions::ToStringFast(float data) {
    std::lock_guard lock(BufferLock());
    std::string& buf = FloatToStrBuf();
    buf.clear();
    double a = std::fabs(static_cast<double>(data));
    auto integer = static_cast<int64_t>(a);
    double scaled = (a - static_cast<double>(integer)) * 100000.0;
    auto fraction = static_cast<int64_t>(scaled);
    double rest = scaled - static_cast<double>(fraction);
    if (rest > 0.5 || (rest == 0.5 && (fraction == 0 || fraction % 2 == 1))) ++fraction;
    if (fraction >= 100000) {
        ++integer;
        fraction -= 100000;
    }
    if (data < 0) buf.push_back('-');
    buf += std::to_string(integer);
    if (fraction > 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 5 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        buf += '.' + digits;
    }
    return buf;
}

int32_t MathExtensions::GetStableHashCode(std::string_view str) {
    return GetStableHashCode(str, 0, engine::Utf16::Length(str));
}

int32_t MathExtensions::GetStableHashCode(std::string_view str, int offset, int len) {
    std::u16string units = engine::Utf16::ToUtf16(str);
    int size = static_cast<int>(units.size());
    if (len == 0 && offset >= 0 && offset <= size) return 0;
    if (offset < 0 || len < 0 || offset >= size || len > size - offset)
        throw std::invalid_argument("MathExtensions.GetStableHashCode: range outside the text");
    uint32_t h = 173;
    for (int i = offset; i < offset + len; ++i) h = h * 37u + units[static_cast<std::size_t>(i)];
    return static_cast<int32_t>(h);
}

}  // namespace game
