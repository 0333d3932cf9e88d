#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text is stored as UTF-8, but lengths and positions seen by game code count UTF-16 code units (a character
// outside the basic plane counts 2), the way the content and the UI measure them. Invalid UTF-8 reads as U+FFFD;
// a cut through a surrogate pair leaves U+FFFD for the half that remains.
struct Utf16 {
    static constexpr int npos = -1;

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    // The same text with every invalid sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view utf8);
    // Byte offset of the first sequence that is not UTF-8 (overlong forms and surrogates included), or
    // std::string_view::npos when the whole text is.
    static std::size_t InvalidAt(std::string_view utf8);
    // Each non-ASCII character becomes "?".
    static std::string ToAscii(std::string_view utf8);

    static int Length(std::string_view utf8);
    // The code unit at `index`, or 0 outside the text.
    static char16_t CharAt(std::string_view utf8, int index);
    // `length` < 0 means "to the end"; start and length are clamped to the text.
    static std::string Substring(std::string_view utf8, int start, int length = -1);
    // Ordinal searches; positions in code units; npos when absent. An empty needle is found at `start`.
    static int IndexOf(std::string_view utf8, std::string_view needle, int start = 0);
    static int LastIndexOf(std::string_view utf8, std::string_view needle);
    // Byte offset in the UTF-8 text of the character holding code unit `index` (the text's size past the end).
    static std::size_t ByteOffset(std::string_view utf8, int index);
};

}  // namespace engine
