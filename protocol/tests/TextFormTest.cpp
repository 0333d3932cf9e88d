/*
 * Runs the text encodings used around protobuf records through round trips and malformed input:
 * strict Base64, record conversion to Base64 and JSON, the "UD1" text, flag strings and two JSON
 * formats. The writers are compared with exact text or read back, then the readers get input they
 * must refuse or partly skip. Failure comes back as an empty optional, a false return or an enum
 * value, with the reason in an optional error string, so the tests check both. Records are often
 * preset before a failing read, which makes the clearing visible.
 */
#include "platform/engine/Log.h"
#include "protocol/Base64.h"
#include "protocol/BitString.h"
#include "protocol/JsonValueList.h"
#include "protocol/MessageText.h"
#include "protocol/Protocol.h"
#include "protocol/TimedRefreshVersionList.h"
#include "protocol/UserDataText.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using google::protobuf::util::MessageDifferencer;

// Lengths cover the three padding shapes: one leftover byte gives two "=", two give one, three
// give none. FB FF FE splits into the six-bit values 62, 63, 63, 62, which reaches both "+" and
// "/".
TEST(Base64Test, StandardAlphabetWithPadding) {
    struct Case {
        std::string bytes;
        const char* text;
    };
    // The explicit length keeps the two NUL bytes; built from the bare literal, the string would
    // stop at the first one and be empty.
    for (const Case& c : {Case{"", ""}, Case{"a", "YQ=="}, Case{"ab", "YWI="}, Case{"abc", "YWJj"},
                          Case{"\xfb\xff\xfe", "+//+"}, Case{std::string("\0\0", 2), "AAA="}}) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
}

// Decoding is strict: missing or surplus padding, padding in the middle, two joined texts,
// whitespace, a trailing newline, the "-_" alphabet and non-ASCII characters are refused, not
// skipped.
TEST(Base64Test, RefusesAnythingButTheCanonicalShape) {
    for (const char* text : {"YQ", "YQ=", "YWJ", "Y===", "====", "YQ==YQ==", "Y Q==", "YQ==\n", "-_8=", "YW=j", "é"}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

TEST(MessageTextTest, Base64RoundTripOfARecord) {
    ActivityLevelStatus status;
    // The timestamp needs more than 32 bits, so a narrowing anywhere on the way would show.
    status.set_lastresetactivitytimestamp(1767225600000);
    ActivityLevelInfo* info = status.add_infos();
    info->set_id("a");
    info->set_remainnumber(2);

    const std::string text = MessageText::ToBase64(status);
    const auto back = MessageText::FromBase64<ActivityLevelStatus>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(MessageDifferencer::Equals(*back, status));

    // Empty text is a status at its defaults, which later code reads as "never reset".
    const auto empty = MessageText::FromBase64<ActivityLevelStatus>("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->infos_size(), 0);
}

// The two failing stages, text to bytes and bytes to record, have their own messages, and both
// must clear the value 5 set beforehand.
TEST(MessageTextTest, Base64FailuresLeaveTheRecordCleared) {
    ActivityLevelStatus status;
    std::string error;
    status.set_lastresetactivitytimestamp(5);
    EXPECT_FALSE(MessageText::FromBase64("not base64!", status, &error));
    EXPECT_EQ(error, "not valid Base64 text");
    EXPECT_EQ(status.lastresetactivitytimestamp(), 0u);

    // Valid Base64 whose bytes end inside a field.
    status.set_lastresetactivitytimestamp(5);
    // 0A is field 1 with a length (1 * 8 + 2), and 05 promises five bytes that never follow.
    EXPECT_FALSE(MessageText::FromBase64(Base64::Encode("\x0a\x05"), status, &error));
    EXPECT_EQ(error, "bytes do not decode as ActivityLevelStatus");
    EXPECT_EQ(status.lastresetactivitytimestamp(), 0u);
}

TEST(MessageTextTest, TheLibrarysOwnComplaintsReachTheEngineLog) {
    engine::Log::SetConsole(false);
    engine::LogCapture log;
    UD record;
    std::string error;
    // payOrders (field 17, a string) holding the byte 0xFF, which is not UTF-8.
    EXPECT_FALSE(MessageText::FromBase64(Base64::Encode("\x8a\x01\x01\xff"), record, &error));
    EXPECT_EQ(error, "bytes do not decode as UD");
    // Exactly one entry: the parser's complaint must arrive at error level and must not be logged
    // twice.
    EXPECT_EQ(log.Count("protobuf: String field 'UD.payOrders' contains invalid UTF-8", engine::LogLevel::Error), 1u)
        << log.Text();
}

// 64-bit integers are quoted because many JSON readers hold numbers as doubles, which are exact
// only up to 2^53; the 32-bit 7 stays a bare number. Key spelling is pinned too, including the
// capital in AppVersionInt.
TEST(MessageTextTest, JsonTextLeavesDefaultsOutAndQuotes64BitValues) {
    EXPECT_EQ(MessageText::ToJson(TaskInfo()), "{}");
    ReqResetUserData reset;
    reset.set_so_hash("h");
    reset.set_appversionint(7);
    EXPECT_EQ(MessageText::ToJson(reset), R"({"soHash":"h","AppVersionInt":7})");
    RespGetOfflineReward reward;
    reward.set_offlinetimediff(5000000000ULL);
    EXPECT_EQ(MessageText::ToJson(reward), R"({"offlineTimeDiff":"5000000000"})");
}

TEST(UserDataTextTest, PrefixAndBase64) {
    // A record at its defaults serialises to no bytes, so the prefix is all that remains.
    EXPECT_EQ(UserDataText::Write(UD()), "UD1");

    UD record;
    record.set_endlesstutorvalue_(1);
    record.mutable_vipactivityentertimes()->set_lastresetactivitytimestamp(3);
    const std::string text = UserDataText::Write(record);
    EXPECT_EQ(text.substr(0, 3), "UD1");
    EXPECT_EQ(text.substr(3), MessageText::ToBase64(record));

    UD back;
    EXPECT_EQ(UserDataText::Read(text, back), UserDataText::ReadResult::Read);
    EXPECT_TRUE(MessageDifferencer::Equals(back, record));
}

// Text that does not start with the exact, case-sensitive prefix is Ignored, while a bad payload
// behind the prefix is Failed. "UD1CgU=" carries valid Base64 for 0A 05, a field cut off after its
// length.
TEST(UserDataTextTest, ReadingTable) {
    struct Case {
        const char* text;
        UserDataText::ReadResult expected;
    };
    using R = UserDataText::ReadResult;
    for (const Case& c :
         {Case{"", R::Ignored}, Case{"UD", R::Ignored}, Case{"ud1", R::Ignored}, Case{"XUD1", R::Ignored},
          Case{"UD1", R::Read}, Case{"UD1!!!!", R::Failed}, Case{"UD1CgU=", R::Failed}}) {
        UD record;
        // The preset 9 proves that the record is cleared for ignored text as well, not just after
        // a failure.
        record.set_staminacount(9);
        std::string error;
        EXPECT_EQ(UserDataText::Read(c.text, record, &error), c.expected) << c.text;
        EXPECT_EQ(record.staminacount(), 0) << c.text;  // nothing half-read is ever handed out
        // Ignored text leaves the error empty; a caller can tell it from damage without looking at
        // the enum.
        EXPECT_EQ(error.empty(), c.expected != R::Failed) << c.text;
    }
}

TEST(BitStringTest, OneCharacterPerFlag) {
    EXPECT_EQ(BitString::Write({true, false, true, true}), "1011");
    EXPECT_EQ(BitString::Write({}), "");
    EXPECT_EQ(BitString::Read("1011"), (std::vector<bool>{true, false, true, true}));
    // Only the digit 1 is a set flag.
    EXPECT_EQ(BitString::Read("1 a2T1"), (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_TRUE(BitString::Read("").empty());
    // A character of several bytes, or outside the basic plane, or a broken byte, is one clear flag.
    EXPECT_EQ(BitString::Read("1\xC3\xA9"
                              "1"),
              (std::vector<bool>{true, false, true}));
    // The literals are split because a hex escape swallows following hex digits: "\x801" would be
    // read as one escape.
    EXPECT_EQ(BitString::Read("\xF0\x9F\x98\x80"
                              "1"),
              (std::vector<bool>{false, true}));
    EXPECT_EQ(BitString::Read("1\xFF"
                              "1"),
              (std::vector<bool>{true, false, true}));
}

TEST(JsonValueListTest, WritesCompactValueObjects) {
    // Whole amounts are written without a fraction, "5" and not "5.0".
    EXPECT_EQ(JsonValueList::WriteAmounts({5.0f, 9.0f}), R"([{"value":"5"},{"value":"9"}])");
    EXPECT_EQ(JsonValueList::WriteAmounts({}), "[]");
    EXPECT_EQ(JsonValueList::WriteDays({1767225600000ULL}), R"([{"value":"1767225600000"}])");
}

// Of the eight elements, "5" and "9" survive. Zero, negative and non-numeric strings, a bare
// number as the value, another key and an element that is no object are dropped without failing
// the list.
TEST(JsonValueListTest, ReadsWhatParsesAndSkipsTheRest) {
    const char* text =
        R"([{"value":"5"},{"value":"0"},{"value":"x"},{"value":7},{"other":"3"},4,{"value":"-2"},{"value":"9"}])";
    EXPECT_EQ(JsonValueList::ReadAmounts(text), (std::vector<float>{5.0f, 9.0f}));
    EXPECT_EQ(JsonValueList::ReadDays(text), (std::vector<std::uint64_t>{5, 9}));
    // This is the largest 64-bit unsigned value; a detour through a double would round it.
    EXPECT_EQ(JsonValueList::ReadDays(R"([{"value":"18446744073709551615"}])"),
              (std::vector<std::uint64_t>{18446744073709551615ULL}));

    std::string error;
    EXPECT_FALSE(JsonValueList::ReadAmounts("[{", &error).has_value());
    EXPECT_EQ(error, "not a JSON array");
    // The outer shape is not forgiven like single elements are: an object in place of the array
    // fails the read.
    EXPECT_FALSE(JsonValueList::ReadDays(R"({"value":"5"})").has_value());
}

TEST(TimedRefreshVersionListTest, NumbersOrDigitStrings) {
    const auto table = TimedRefreshVersionList::Parse(R"({"activity": 3, "epic_lotto": "12", "gem_wheel": -4})");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(*table, (TimedRefreshVersionList::Table{{"activity", 3}, {"epic_lotto", 12}, {"gem_wheel", -4}}));
    EXPECT_EQ(TimedRefreshVersionList::Parse(R"({"activity": "7"})"),
              TimedRefreshVersionList::Parse(R"({"activity": 7})"));
    // With a duplicate key, the later value stands.
    EXPECT_EQ(TimedRefreshVersionList::Parse(R"({"activity": 1, "activity": 2})")->at("activity"), 2);

    // The written text itself is not pinned, just that parsing it gives the same table.
    const std::string written = TimedRefreshVersionList::Write(*table);
    EXPECT_EQ(TimedRefreshVersionList::Parse(written), table);
}

TEST(TimedRefreshVersionListTest, MalformedListsAreRefusedNamingTheKey) {
    struct Case {
        const char* text;
        const char* error;
    };
    // One bad value refuses the whole list. 2147483648 is one above the 32-bit signed maximum, and
    // digit strings may hold neither spaces nor trailing letters, nor be empty.
    for (const Case& c :
         {Case{"", "version list is not a JSON object"}, Case{"[1]", "version list is not a JSON object"},
          Case{R"({"a": 1.5})", "\"a\""}, Case{R"({"a": 2147483648})", "\"a\""}, Case{R"({"a": "12x"})", "\"a\""},
          Case{R"({"a": " 1"})", "\"a\""}, Case{R"({"a": ""})", "\"a\""}, Case{R"({"a": true})", "\"a\""},
          Case{R"({"a": 18446744073709551615})", "\"a\""}}) {
        std::string error;
        EXPECT_FALSE(TimedRefreshVersionList::Parse(c.text, &error).has_value()) << c.text;
        // A substring search, so the wording around the quoted key may change freely.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
}  // namespace game
