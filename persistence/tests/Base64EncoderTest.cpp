#include "persistence/Base64Encoder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace game {
namespace {

std::string Decode(const BaseEncoder& e, std::string_view text) {
    const auto bytes = e.FromBase(text);
    return std::string(bytes.begin(), bytes.end());
}

std::string Encode(const BaseEncoder& e, std::string_view bytes) {
    return e.ToBase(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TEST(Base64EncoderTest, StandardVectorsPaddedAndUnpadded) {
    struct Case {
        const char* bytes;
        const char* padded;
        const char* unpadded;
    };
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"foob", "Zm9vYg==", "Zm9vYg"},
        {"fooba", "Zm9vYmE=", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(Base64Encoder::Default, c.bytes), c.padded);
        EXPECT_EQ(Encode(Base64Encoder::DefaultNoPadding, c.bytes), c.unpadded);
        EXPECT_EQ(Decode(Base64Encoder::Default, c.padded), c.bytes) << c.padded;
        // Unpadded text of length 4k + 2 or 4k + 3 gives the same bytes as the padded text.
        EXPECT_EQ(Decode(Base64Encoder::Default, c.unpadded), c.bytes) << c.unpadded;
    }
    EXPECT_EQ(Base64Encoder::Default.CharacterSet.size(), 64u);
    EXPECT_EQ(Encode(Base64Encoder::UrlEncoding, "\xfb\xff"), "-_8");
    EXPECT_EQ(Encode(Base64Encoder::Default, "\xfb\xff"), "+/8=");
}

TEST(Base64EncoderTest, DecodingRefusesEveryTextThatIsNotExactlyOneEncoding) {
    const char* refused[] = {
        "Zm9vY",     // length 4k + 1
        "Zm9{",      // a character of code 123 or more
        "Zm9\xc3",   // ... or beyond ASCII
        "A*A=",      // outside the alphabet, below 123
        "Zm\n8",     // a line break
        "Zm 8",      // a space
        "Zm8-",      // another instance's letter
        "==",        // padding alone
        "A==",       // padding on a part group
        "Zm9vYg=",   // one "=" where the group needs two
        "A===",      // three
        "====",      // four
        "=A==",      // "=" inside the text
        "Zm8=Zm9v",  // padding in the middle
        "A=A=A=",
        "Zh==",  // unused bits set: "f" is "Zg=="
        "Zm9=",  // "fo" is "Zm8="
        "Zh",    // the same, unpadded
    };
    for (const char* text : refused) EXPECT_THROW(Base64Encoder::FromBase64String(text), std::invalid_argument) << text;
    // Zero bytes decode to the same length as any other.
    EXPECT_EQ(Base64Encoder::FromBase64String("AAAAAA==").size(), 4u);
}

}  // namespace
}  // namespace game
