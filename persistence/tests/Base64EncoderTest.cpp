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

TEST(Base64EncoderTest, DecodingRefusesBadLengthsAndHighCharactersAndNeverOverruns) {
    EXPECT_THROW(Base64Encoder::FromBase64String("Zm9vY"), std::invalid_argument);
    EXPECT_THROW(Base64Encoder::FromBase64String("Zm9{"), std::invalid_argument);
    EXPECT_THROW(Base64Encoder::FromBase64String("Zm9\xc3"), std::invalid_argument);
    // Characters below 123 outside the alphabet count as zero bits.
    EXPECT_EQ(Base64Encoder::FromBase64String("A*A=").size(), 2u);
    for (const char* odd : {"==", "A==", "====", "=A==", "AAAAAA==", "A=A=A="}) {
        const auto bytes = Base64Encoder::FromBase64String(odd);
        EXPECT_LE(bytes.size(), std::string(odd).size()) << odd;
    }
}

}  // namespace
}  // namespace game
