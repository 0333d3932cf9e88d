/*
 * Checks the helpers that address UTF-8 text by UTF-16 code units, so an index counts units while
 * the storage is bytes. Most cases share one string that mixes characters of one, two and four
 * bytes.
 */
#include "platform/engine/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// "aé😀b": 1 + 1 + 2 + 1 code units.
const std::string kMixed =
    "a\xC3\xA9\xF0\x9F\x98\x80"
    "b";

TEST(Utf16Test, CountsCodeUnits) {
    EXPECT_EQ(Utf16::Length(""), 0);
    EXPECT_EQ(Utf16::Length("abc"), 3);
    EXPECT_EQ(Utf16::Length(kMixed), 5);
    EXPECT_EQ(Utf16::Length("\xD8\xA7\xD9\x84"), 2);  // two Arabic letters
}

TEST(Utf16Test, IndexSubstringAndFind) {
    EXPECT_EQ(Utf16::CharAt(kMixed, 1), u'\u00E9');
    // The emoji is a surrogate pair at indices 2 and 3; past the end, CharAt answers 0.
    EXPECT_EQ(Utf16::CharAt(kMixed, 2), char16_t{0xD83D});
    EXPECT_EQ(Utf16::CharAt(kMixed, 9), char16_t{0});
    EXPECT_EQ(Utf16::Substring(kMixed, 1, 3), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::Substring(kMixed, 4), "b");
    EXPECT_EQ(Utf16::Substring(kMixed, 3, 1), "\xEF\xBF\xBD");  // half a pair
    // A start before the text and a length beyond it are clamped.
    EXPECT_EQ(Utf16::Substring(kMixed, -2, 99), kMixed);
    EXPECT_EQ(Utf16::Substring(kMixed, 7), "");
    EXPECT_EQ(Utf16::IndexOf(kMixed, "b"), 4);
    EXPECT_EQ(Utf16::IndexOf(kMixed, "b", 5), Utf16::npos);
    EXPECT_EQ(Utf16::IndexOf("a</n>b</n>", "</", 2), 6);
    EXPECT_EQ(Utf16::LastIndexOf("abab", "ab"), 2);
    EXPECT_EQ(Utf16::IndexOf("abc", ""), 0);
    // Two units in is 1 + 2 = 3 bytes; the pair adds four, giving 7.
    EXPECT_EQ(Utf16::ByteOffset(kMixed, 2), 3u);
    EXPECT_EQ(Utf16::ByteOffset(kMixed, 4), 7u);
    EXPECT_EQ(Utf16::ByteOffset(kMixed, 40), kMixed.size());
}

TEST(Utf16Test, InvalidBytesReadAsReplacement) {
    // Split because a hex escape would otherwise swallow the following `b`.
    const std::string broken =
        "a\xFF"
        "b\xC3";
    EXPECT_EQ(Utf16::Sanitize(broken),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf16::Length(broken), 4);
    EXPECT_EQ(Utf16::InvalidAt(broken), 1u);
    EXPECT_EQ(Utf16::InvalidAt("ok \xC3\xA9 \xF0\x9F\x98\x80"), std::string_view::npos);
    EXPECT_EQ(Utf16::InvalidAt("ab\xC0\xAF"), 2u);    // overlong '/'
    EXPECT_EQ(Utf16::InvalidAt("\xED\xA0\x80"), 0u);  // a surrogate
    // The bad byte counts as the one byte it occupies, not its three-byte replacement.
    EXPECT_EQ(Utf16::ByteOffset(broken, 2), 2u);
    EXPECT_EQ(Utf16::ToAscii(kMixed), "a??b");
}

}  // namespace
}  // namespace engine
