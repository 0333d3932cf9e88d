/*
 * Converts between UTF-8 and code points by way of UTF-16, and tells wide characters from narrow
 * ones with a range table. Decoding joins surrogate pairs and encoding splits them again.
 */
#include "platform/ui/UiText.h"

#include "platform/engine/Utf16.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::ui_text {

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    // Plain ASCII (numbers, most labels) needs no conversion.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // Bytes below 0x80 are their own code points, so they copy one to one. Empty text comes
        // this way too.
        out.assign(text.begin(), text.end());
        return;
    }
    const std::u16string units = Utf16::ToUtf16(text);
    // A pair shrinks to one code point, so the unit count is an upper bound for the buffer.
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // The length test must come before the read of the next unit. A surrogate without its
        // partner is kept as it is.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(u);
        }
    }
}

std::string EncodeUtf8(const std::u32string& text) {
    std::u16string units;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return Utf16::ToUtf8(units);
}

bool IsWide(char32_t c) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 14> kWide = {{
        {0x1100, 0x115F},
        {0x2001, 0x2001},
        {0x2600, 0x27BF},
        {0x2E80, 0x303E},
        {0x3041, 0x33FF},
        {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF},
        {0xAC00, 0xD7A3},
        {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F},
        {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6},
        {0x1F000, 0x3FFFD},
    }};
    // Both ends of a range belong to it: 0xFF60 is wide, 0xFF61 is not.
    for (const auto& [lo, hi] : kWide) {
        if (c >= lo && c <= hi) return true;
    }
    return false;
}

}  // namespace engine::ui_text
