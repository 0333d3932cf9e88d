#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui_text {

// Code points for the text layout, through engine::Utf16; invalid bytes read as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// The same into `out` (cleared first), so a layout that runs every frame reuses its buffer.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);
std::string EncodeUtf8(const std::u32string& text);
inline int Utf16Units(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}

// Wide East-Asian characters and emoji take a full em; everything else half of one.
bool IsWide(char32_t c);

}  // namespace engine::ui_text
