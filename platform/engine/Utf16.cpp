/*
 * Converts text between UTF-8 and UTF-16 through ICU and answers length and position queries on
 * UTF-8 text in UTF-16 code units. CharAt, Substring and the searches convert the whole text on
 * each call, so calling them once per index in a loop takes quadratic time. InvalidAt and
 * ByteOffset walk the UTF-8 bytes directly instead. No state is kept between calls.
 */
#include "platform/engine/Utf16.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace engine {

std::u16string Utf16::ToUtf16(std::string_view utf8) {
    // ICU replaces each maximal invalid subsequence with U+FFFD.
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // The length is passed explicitly because ICU does not promise a terminating null here, and
    // the text may hold nulls itself.
    return std::u16string(u.getBuffer(), u.getBuffer() + u.length());
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    icu::UnicodeString u(utf16.data(), static_cast<int32_t>(utf16.size()));
    std::string out;
    u.toUTF8String(out);  // lone surrogates become U+FFFD
    return out;
}

std::string Utf16::Sanitize(std::string_view utf8) {
    return ToUtf8(ToUtf16(utf8));
}

std::size_t Utf16::InvalidAt(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        // U8_NEXT moves i past what it reads, so the start is kept for the result: bytes 61 FF 62
        // give 1.
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return static_cast<std::size_t>(start);
    }
    return std::string_view::npos;
}

std::string Utf16::ToAscii(std::string_view utf8) {
    std::u16string u = ToUtf16(utf8);
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        char16_t c = u[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        out.push_back('?');
        // A surrogate pair is one character, so its second half is skipped and it yields one "?",
        // not two. The bounds test must come before u[i + 1] is read.
        bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF;
        if (pair) ++i;
    }
    return out;
}

int Utf16::Length(std::string_view utf8) {
    // Fast path for the common all-ASCII text.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return static_cast<int>(utf8.size());
    return static_cast<int>(ToUtf16(utf8).size());
}

char16_t Utf16::CharAt(std::string_view utf8, int index) {
    std::u16string u = ToUtf16(utf8);
    if (index < 0 || index >= static_cast<int>(u.size())) return 0;
    return u[static_cast<std::size_t>(index)];
}

std::string Utf16::Substring(std::string_view utf8, int start, int length) {
    std::u16string u = ToUtf16(utf8);
    int size = static_cast<int>(u.size());
    start = std::clamp(start, 0, size);
    // Comparing with size - start keeps start + length from overflowing. For "hello", start 3 and
    // length 10 give end 5, so "lo".
    int end = length < 0 ? size : start + std::min(length, size - start);
    return ToUtf8(
        std::u16string_view(u).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

int Utf16::IndexOf(std::string_view utf8, std::string_view needle, int start) {
    std::u16string u = ToUtf16(utf8);
    // A start equal to the size is allowed, and only an empty needle is found there.
    if (start < 0 || start > static_cast<int>(u.size())) return npos;
    std::size_t at = u.find(ToUtf16(needle), static_cast<std::size_t>(start));
    return at == std::u16string::npos ? npos : static_cast<int>(at);
}

int Utf16::LastIndexOf(std::string_view utf8, std::string_view needle) {
    // An empty needle is found at the end, so the result is the text's length.
    std::size_t at = ToUtf16(utf8).rfind(ToUtf16(needle));
    return at == std::u16string::npos ? npos : static_cast<int>(at);
}

std::size_t Utf16::ByteOffset(std::string_view utf8, int index) {
    int32_t i = 0;
    int32_t size = static_cast<int32_t>(utf8.size());
    int units = 0;
    // For "éa" and index 1, é takes two bytes but one unit, so the result is 2. An index of zero
    // or less gives 0.
    while (i < size && units < index) {
        UChar32 c;
        U8_NEXT_OR_FFFD(utf8.data(), i, size, c);
        units += U16_LENGTH(c);
    }
    return static_cast<std::size_t>(i);
}

}  // namespace engine
