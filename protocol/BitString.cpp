/*
 * Turns a list of flags into a string of digits and back, reading by character rather than by byte
 * so that a stray multi-byte character cannot shift the flags after it.
 */
#include "protocol/BitString.h"

#include "platform/engine/Utf16.h"

namespace game {

std::string BitString::Write(const std::vector<bool>& flags) {
    std::string text;
    text.reserve(flags.size());
    for (bool flag : flags) text.push_back(flag ? '1' : '0');
    return text;
}

std::vector<bool> BitString::Read(std::string_view text) {
    const std::u16string units = engine::Utf16::ToUtf16(text);
    std::vector<bool> flags;
    flags.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        flags.push_back(units[i] == u'1');
        // A character outside the basic plane is two units, one flag.
        const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
        // Skips the second half, so a "1", an emoji and a "1" read as set, clear, set.
        if (pair) ++i;
    }
    return flags;
}

}  // namespace game
