/*
 * Tests the JSON helper that parses text into nodes, reads typed fields with a fallback and writes
 * nodes back as text. Deserialize returns an optional, so text that fails to parse is absent and
 * logged, while a valid null is a present node. Integers and doubles stay separate kinds
 * throughout.
 */
#include "framework/sdk/NimboJson.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace {

using game::NimboJson;

// The id is 2^53 + 1, the first integer a double cannot hold, and "big" is 2^64 - 1, too large for
// a signed 64-bit integer.
constexpr const char* kProfile = R"({"id": 9007199254740993, "name": "Ace", "picture": "https://a/b.png",
    "score": 12.5, "vip": true, "tags": ["a", 1, null], "big": 18446744073709551615, "z": 1, "a": 2})";

TEST(NimboJsonTest, KeepsIntegersApartFromDoubles) {
    engine::Log::SetConsole(false);
    auto root = NimboJson::Deserialize(kProfile);
    ASSERT_TRUE(root);
    ASSERT_TRUE(NimboJson::IsMap(*root));
    EXPECT_TRUE(NimboJson::IsLong((*root)["id"]));
    EXPECT_EQ(NimboJson::GetLong(*root, "id"), 9007199254740993LL);  // not representable as a double
    EXPECT_TRUE(NimboJson::IsDouble((*root)["score"]));
    // Reading a double as a long cuts off the fraction: 12.5 gives 12.
    EXPECT_EQ(NimboJson::GetLong(*root, "score"), 12);
    EXPECT_DOUBLE_EQ(NimboJson::GetDouble(*root, "score"), 12.5);
    EXPECT_TRUE(NimboJson::GetBool(*root, "vip"));
    EXPECT_EQ(NimboJson::GetString(*root, "picture"), "https://a/b.png");
    EXPECT_TRUE(NimboJson::IsDouble((*root)["big"]));  // past the 64-bit range
    EXPECT_TRUE(NimboJson::IsList((*root)["tags"]));
    EXPECT_TRUE((*root)["tags"][2].is_null());
}

TEST(NimboJsonTest, WrongKindsAndMissingKeysAnswerTheFallback) {
    auto root = *NimboJson::Deserialize(kProfile);
    // A key that holds another kind is treated like a missing one, and no conversion is tried.
    EXPECT_EQ(NimboJson::GetLong(root, "name", -1), -1);
    EXPECT_EQ(NimboJson::GetString(root, "id", "x"), "x");
    EXPECT_FALSE(NimboJson::GetBool(root, "missing"));
    EXPECT_EQ(NimboJson::Find(root["tags"], "a"), nullptr);  // a list has no keys
}

TEST(NimboJsonTest, MalformedTextIsAbsentAndLogged) {
    engine::LogCapture log;
    engine::Log::SetConsole(false);
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    for (const std::string& bad :
         {std::string(), std::string("{"), std::string("{\"a\":}"), std::string("[1,]"), std::string("nul"), deep})
        EXPECT_FALSE(NimboJson::Deserialize(bad)) << bad.substr(0, 10);
    // Each of the six bad texts logs once, and only the 5000-level one names the depth limit.
    EXPECT_EQ(log.Count("NimboJson"), 6u);
    EXPECT_EQ(log.Count("nested deeper than 100 levels"), 1u) << log.Text();
    // Exactly 100 levels still parse, so the limit is inclusive.
    EXPECT_TRUE(NimboJson::Deserialize(std::string(100, '[') + std::string(100, ']')));
    auto null = NimboJson::Deserialize("null");
    ASSERT_TRUE(null);
    EXPECT_TRUE(null->is_null());
}

TEST(NimboJsonTest, SerializeKeepsKeyOrderAndNeverThrows) {
    auto root = *NimboJson::Deserialize(R"({"z": 1, "a": [true, 2.5, "x"]})");
    EXPECT_EQ(NimboJson::Serialize(root), R"({"z":1,"a":[true,2.5,"x"]})");
    NimboJson::Node m = NimboJson::Map();
    // The byte 0xff can never occur in UTF-8, which makes this a string that JSON cannot carry as
    // it stands.
    m["bad"] = std::string("\xff");
    EXPECT_NO_THROW(NimboJson::Serialize(m));
    EXPECT_EQ(NimboJson::Serialize(NimboJson::List()), "[]");
}

}  // namespace
