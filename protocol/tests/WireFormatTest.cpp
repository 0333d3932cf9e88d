/*
 * Pins the protobuf encoding of the game's messages byte by byte, so that a changed field number
 * or type shows up as a failing test. A table pairs message factories with expected hex, and one
 * loop checks each pair by encoding and by decoding. Further tests feed handwritten bytes for
 * packed lists, unknown fields, repeated occurrences and malformed input. The merge tests work on
 * message objects and check defaults, list order, deep copies and the presence of sub-messages.
 */
#include "protocol/Protocol.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

// Takes two hex digits per byte and skips spaces between bytes, so "08 03" gives the bytes 8 and
// 3. Input must be well formed: std::stoi throws when it finds no hex digit at the start of a
// pair.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// Output is upper case with single spaces and none at the ends. The golden strings are compared as
// text, so they have to follow the same style.
std::string ToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // The unsigned type matters: as a signed char, FF would be negative and its shift would index
    // before kDigits.
    for (unsigned char c : bytes) {
        if (!hex.empty()) hex.push_back(' ');
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 15]);
    }
    return hex;
}

// Turns a function that fills a concrete M into a factory returning the base type, so one table
// can hold many message types. M cannot be deduced from a lambda and is named at the call.
template <class M>
std::function<std::unique_ptr<Message>()> Make(std::function<void(M&)> fill) {
    // The fill function is captured by copy, since the factory outlives this call.
    return [fill] {
        auto message = std::make_unique<M>();
        fill(*message);
        return message;
    };
}

// A row of the table: the label shown on failure, a factory for a fresh message, and the expected
// bytes.
struct Golden {
    const char* what;
    std::function<std::unique_ptr<Message>()> make;
    const char* hex;
};

// Built on the first call and shared afterwards. A tag is the field number times 8 plus the wire
// type: 0 for a varint, 2 for anything with a length. Varints carry seven bits per byte, so 64
// bits need ten bytes; a negative int32 is first widened to 64 bits and takes ten as well.
const std::vector<Golden>& GoldenTable() {
    static const std::vector<Golden> table = {
        {"default message writes nothing", Make<Person>([](Person&) {}), ""},
        {"scalars in field order", Make<TaskInfo>([](TaskInfo& m) {
             // Tags 08, 10 and 18 are fields 1, 2 and 3 as varints; the last 10 is the value 16,
             // not a tag.
             m.set_achivecount(3);
             m.set_isgetted(true);
             m.set_type(16);
         }),
         "08 03 10 01 18 10"},
        {"field 11 takes tag 88", Make<ActivityLevelInfo>([](ActivityLevelInfo& m) {
             // 11 * 8 = 88 is 58 in hex and still fits one byte.
             m.set_id("a");
             m.set_remainnumber(2);
         }),
         "0A 01 61 58 02"},
        {"repeated int32 is packed", Make<DailyTaskStatus>([](DailyTaskStatus& m) {
             // 1A is field 3 with a length (3 * 8 + 2); 02 counts the bytes of content, not the
             // elements.
             m.add_rewardedindexed(1);
             m.add_rewardedindexed(2);
         }),
         "1A 02 01 02"},
        {"a zero inside a packed list is written", Make<ReqGetBattlePassReward>([](ReqGetBattlePassReward& m) {
             // A scalar field at 0 is left out, but a 0 in a list is an element and must be kept,
             // or the list would arrive shorter.
             m.set_seasonindex(2);
             m.add_rewardindex(0);
             m.add_rewardindex(3);
         }),
         "10 02 1A 02 00 03"},
        {"negative int64 takes ten bytes",
         Make<BountyMissionRuntimeInfo>([](BountyMissionRuntimeInfo& m) { m.set_starttime(-1); }),
         "10 FF FF FF FF FF FF FF FF FF 01"},
        {"negative int32 takes ten bytes", Make<ReqSelfRankInfo>([](ReqSelfRankInfo& m) { m.set_warzoneid(-1); }),
         "18 FF FF FF FF FF FF FF FF FF 01"},
        {"bit 31 makes a negative int32",
         Make<BattlePassData>([](BattlePassData& m) { m.set_normalrewardbits(-2147483647); }),
         "18 81 80 80 80 F8 FF FF FF FF 01"},
        {"uint32 all ones is five bytes",
         Make<LuckChestData>([](LuckChestData& m) { m.set_luckychestindex(4294967295u); }), "08 FF FF FF FF 0F"},
        {"api version", Make<ReqBase>([](ReqBase& m) { m.set_apiversion(52014); }), "10 AE 96 03"},
        {"an empty sub-message is written as present", Make<ReqBase>([](ReqBase& m) { m.mutable_person(); }), "42 00"},
        {"empty sub-messages and the envelope last", Make<RespSync>([](RespSync& m) {
             // The mutable_ calls alone mark the sub-messages as present, which costs a tag and a
             // zero length for each.
             m.set_success(true);
             m.mutable_syncdata();
             m.mutable_response();
         }),
         "08 01 12 00 1A 00"},
        {"repeated strings one element each", Make<RespBase>([](RespBase& m) {
             // Strings have no packed form, so the tag 1A is repeated for each element.
             m.add_abversions("a");
             m.add_abversions("b");
             m.set_syncversion(3);
         }),
         "1A 01 61 1A 01 62 20 03"},
        {"login request", Make<ReqLogin>([](ReqLogin& m) {
             m.set_os(1);
             m.set_channel(2);
         }),
         "20 01 28 02"},
        {"reset request encodes like login", Make<ReqResetUserData>([](ReqResetUserData& m) {
             // The wire carries field numbers and no names, hence the same bytes as the login
             // request above.
             m.set_os(1);
             m.set_channel(2);
         }),
         "20 01 28 02"},
        {"two-byte tag, field 16", Make<RespLogin>([](RespLogin& m) { m.set_playerwarzoneid(1); }), "80 01 01"},
        {"two-byte tag, field 17", Make<RespLogin>([](RespLogin& m) { m.set_appnewversionurl("a"); }), "8A 01 01 61"},
        {"two-byte tag, field 18", Make<RespLogin>([](RespLogin& m) { m.set_isforceupdate(true); }), "90 01 01"},
        {"repeated message", Make<RespLogin>([](RespLogin& m) {
             // 7A is field 15, the last number whose tag fits one byte (15 * 8 + 2 = 122); field
             // 16 starts at 128. The length 06 covers two strings of three bytes each.
             ThirdPartyId* bind = m.add_thirdpartybinds();
             bind->set_platform("a");
             bind->set_openid("b");
         }),
         "7A 06 0A 01 61 12 01 62"},
        {"os 0 is the default", Make<ReqAssetbundles>([](ReqAssetbundles& m) { m.set_assetversion(3); }), "18 03"},
        {"bundle list", Make<RespAssetbundles>([](RespAssetbundles& m) {
             // The length 09 is three strings, each taking a tag, a length and one character.
             m.set_success(true);
             AssetBundleItem* item = m.add_assetbundles();
             item->set_name("a");
             item->set_version("a");
             item->set_url("a");
         }),
         "08 01 12 09 0A 01 61 12 01 61 1A 01 61"},
        {"error report", Make<ReqLogErr>([](ReqLogErr& m) { m.set_error("abc"); }), "2A 03 61 62 63"},
        {"uint32 success", Make<RespVerificationDiamond>([](RespVerificationDiamond& m) { m.set_success(2); }),
         "08 02"},
        {"level after the envelope number", Make<RespUpgradePlane2>([](RespUpgradePlane2& m) {
             m.set_success(true);
             m.set_level(3);
         }),
         "08 01 28 03"},
        {"gap in field numbers", Make<ReqPlayerInfo>([](ReqPlayerInfo& m) { m.set_uuid("abc"); }), "2A 03 61 62 63"},
        {"field 42", Make<RespPlayerInfo>([](RespPlayerInfo& m) { m.set_monthcardindex(1); }), "D0 02 01"},
        {"field 16 of the profile", Make<RespPlayerInfo>([](RespPlayerInfo& m) { m.set_sexindex(1); }), "80 01 01"},
        {"packed planes", Make<RespPlayerInfo>([](RespPlayerInfo& m) {
             m.add_gettedplane(1);
             m.add_gettedplane(2);
         }),
         "6A 02 01 02"},
        {"ranking row", Make<RespGetRankingList>([](RespGetRankingList& m) { m.add_datas()->set_iconindex(1); }),
         "1A 02 08 01"},
        {"payment payload", Make<PaymentItems>([](PaymentItems& m) {
             m.set_uuid("u");
             // 52014 = 46 + 22 * 128 + 3 * 16384, which gives AE 96 03 with the continuation bit
             // set on the first two bytes.
             m.set_apiversion(52014);
         }),
         "0A 01 75 10 AE 96 03"},
        {"chat uuids stay twice",
         Make<com::velkmobile::chat::entity::ReqSimplePlayerInfo>(
             [](com::velkmobile::chat::entity::ReqSimplePlayerInfo& m) {
                 // A repeated field is a list and not a set; equal elements are both written.
                 m.add_uuid("a");
                 m.add_uuid("a");
             }),
         "0A 01 61 0A 01 61"},
    };
    return table;
}

// Each row is checked both ways: the message must give the bytes, and the bytes must give an equal
// message.
TEST(WireFormatTest, GoldenBytes) {
    for (const Golden& golden : GoldenTable()) {
        SCOPED_TRACE(golden.what);
        const std::unique_ptr<Message> message = golden.make();
        const std::string bytes = message->SerializeAsString();
        EXPECT_EQ(ToHex(bytes), golden.hex);
        EXPECT_EQ(message->ByteSizeLong(), bytes.size());

        // New() creates an empty message of the same concrete type, which the loop knows just as
        // Message.
        std::unique_ptr<Message> decoded(message->New());
        ASSERT_TRUE(decoded->ParseFromString(FromHex(golden.hex)));
        EXPECT_TRUE(MessageDifferencer::Equals(*decoded, *message));
    }
}

// A reader must take packed and one-by-one elements in the same list. In the third case 18 01 adds
// 1, then the packed block 1A 02 02 03 appends 2 and 3.
TEST(WireFormatTest, PackedListsReadBothForms) {
    struct Case {
        const char* hex;
        std::vector<int> expected;
    };
    for (const Case& c :
         {Case{"1A 02 01 02", {1, 2}}, Case{"18 01 18 02", {1, 2}}, Case{"18 01 1A 02 02 03", {1, 2, 3}}}) {
        DailyTaskStatus status;
        ASSERT_TRUE(status.ParseFromString(FromHex(c.hex))) << c.hex;
        EXPECT_EQ(std::vector<int>(status.rewardedindexed().begin(), status.rewardedindexed().end()), c.expected)
            << c.hex;
    }
    RespPlayerInfo profile;
    // 68 is field 13 as a plain varint, the unpacked form of the 6A block in the golden table.
    ASSERT_TRUE(profile.ParseFromString(FromHex("68 01 68 02")));
    EXPECT_EQ(profile.gettedplane_size(), 2);
}

// Fields a type does not know, and known numbers with another wire type, are kept and written back after the
// known fields.
TEST(WireFormatTest, UnknownFieldsSurviveAndFollowKnownOnes) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Message>()> make;
        const char* input;
        const char* rewritten;
    };
    // In the first case 48 07 is field 9, unknown to TaskInfo; it arrives before field 1 and is
    // written after it. The others keep their payload untouched, even where the number is known
    // but the wire type differs.
    const std::vector<Case> cases = {
        {"unknown number", Make<TaskInfo>([](TaskInfo&) {}), "48 07 08 03", "08 03 48 07"},
        {"known number, wrong wire type", Make<TaskInfo>([](TaskInfo&) {}), "0A 01 61", "0A 01 61"},
        {"reserved number", Make<RespGetEmailReward>([](RespGetEmailReward&) {}), "12 01 61 08 01", "08 01 12 01 61"},
        {"unused number of the login reply", Make<RespLogin>([](RespLogin&) {}), "28 05", "28 05"},
        {"envelope where the field is a number", Make<RespBuyActivityEnterNumber>([](RespBuyActivityEnterNumber&) {}),
         "1A 02 20 01", "1A 02 20 01"},
        {"length-delimited field 1 is no success flag", Make<RespAssetbundles>([](RespAssetbundles&) {}), "0A 00",
         "0A 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Message> message = c.make();
        ASSERT_TRUE(message->ParseFromString(FromHex(c.input)));
        // Unknown fields are reached through reflection because the loop holds the base type.
        const auto* reflection = message->GetReflection();
        EXPECT_FALSE(reflection->GetUnknownFields(*message).empty());
        EXPECT_EQ(ToHex(message->SerializeAsString()), c.rewritten);
    }

    // A value with the wrong wire type must not leak into the known field, which stays at its
    // default.
    TaskInfo wrongType;
    ASSERT_TRUE(wrongType.ParseFromString(FromHex("0A 01 61")));
    EXPECT_EQ(wrongType.achivecount(), 0);
    RespBuyActivityEnterNumber misplaced;
    // 1A 02 20 01 is field 3 with two bytes of content. The content is kept whole and not looked
    // into, so its 20 01 sets nothing here.
    ASSERT_TRUE(misplaced.ParseFromString(FromHex("1A 02 20 01")));
    EXPECT_FALSE(misplaced.has_resposne());
    EXPECT_EQ(misplaced.remainbuynumber(), 0u);
}

// For a scalar the last occurrence wins, while a second occurrence of a sub-message is merged into
// the first.
TEST(WireFormatTest, RepeatedOccurrencesOverwriteScalarsAndMergeMessages) {
    TaskInfo task;
    ASSERT_TRUE(task.ParseFromString(FromHex("08 01 08 05")));
    EXPECT_EQ(task.achivecount(), 5);

    // Envelope given twice: once with timestamp 5, once with syncVersion 3.
    RespSync sync;
    ASSERT_TRUE(sync.ParseFromString(FromHex("1A 02 08 05 1A 02 20 03")));
    EXPECT_EQ(sync.response().timestamp(), 5u);
    EXPECT_EQ(sync.response().syncversion(), 3u);
}

TEST(WireFormatTest, MalformedInputFailsTheWholeParse) {
    // In order: a tag without a value, a length of 5 with one byte left, a varint running past ten
    // bytes, field number 0, the undefined wire type 7, and an end-group tag with no group open.
    for (const char* hex : {"08", "0A 05 61", "08 FF FF FF FF FF FF FF FF FF FF 01", "00", "0F 01", "0C"}) {
        TaskInfo task;
        EXPECT_FALSE(task.ParseFromString(FromHex(hex))) << hex;
    }
}

// A scalar at 0 counts as not set, so merging cannot bring 7 or 99 back to 0; a caller that needs
// a reset must set the field itself.
TEST(MergeTest, DefaultsNeverOverwriteAndListsAppend) {
    DailyTaskStatus target;
    target.set_activevalue(7);
    target.set_lastresettimestamp(99);
    target.add_rewardedindexed(1);
    DailyTaskStatus source;  // scalars at 0
    source.add_rewardedindexed(2);
    source.add_tasks()->set_type(16);

    target.MergeFrom(source);
    EXPECT_EQ(target.activevalue(), 7);
    EXPECT_EQ(target.lastresettimestamp(), 99u);
    EXPECT_EQ(std::vector<int>(target.rewardedindexed().begin(), target.rewardedindexed().end()),
              (std::vector<int>{1, 2}));
    ASSERT_EQ(target.tasks_size(), 1);
    EXPECT_EQ(target.tasks(0).type(), 16);

    RespBase envelope;
    envelope.add_abversions("c");
    RespBase more;
    more.add_abversions("a");
    more.add_abversions("b");
    more.set_syncversion(3);
    // Source elements go behind those of the target, giving c, a, b.
    envelope.MergeFrom(more);
    EXPECT_EQ(envelope.abversions_size(), 3);
    EXPECT_EQ(envelope.abversions(0), "c");
    EXPECT_EQ(envelope.abversions(2), "b");
    EXPECT_EQ(envelope.syncversion(), 3u);
}

// The notice exists on both sides and is merged field by field: type comes from the target, msg
// from the source.
TEST(MergeTest, SubMessagesMergeDeepAndShareNothing) {
    Syncdata target;
    target.mutable_notice()->set_type(2);
    Syncdata source;
    source.mutable_notice()->set_msg("hello");
    source.add_email()->set_id("m1");

    target.MergeFrom(source);
    EXPECT_EQ(target.notice().type(), 2u);
    EXPECT_EQ(target.notice().msg(), "hello");

    // Changing the source after the merge proves that the target holds its own copies of the
    // notice and of the list element.
    source.mutable_notice()->set_msg("changed");
    source.mutable_email(0)->set_id("changed");
    EXPECT_EQ(target.notice().msg(), "hello");
    EXPECT_EQ(target.email(0).id(), "m1");

    // An absent sub-message in the source leaves the target's alone; a present empty one makes it present.
    RespLogin reply;
    reply.MergeFrom(RespLogin());
    EXPECT_FALSE(reply.has_syncdata());
    RespLogin withEmpty;
    withEmpty.mutable_syncdata();
    reply.MergeFrom(withEmpty);
    EXPECT_TRUE(reply.has_syncdata());
}

TEST(MergeTest, CopiesAreDeepAndPresenceCountsForEquality) {
    Syncdata original;
    original.add_email()->mutable_rewards()->set_gold(10);
    Syncdata copy = original;
    copy.mutable_email(0)->mutable_rewards()->set_gold(20);
    EXPECT_EQ(original.email(0).rewards().gold(), 10u);
    // Also shows that the comparison descends through lists and nested messages.
    EXPECT_FALSE(MessageDifferencer::Equals(original, copy));

    ReqBase withPerson;
    withPerson.mutable_person();
    // An empty person that is present differs from an absent one, although neither holds a value.
    EXPECT_FALSE(MessageDifferencer::Equals(withPerson, ReqBase()));
    EXPECT_TRUE(MessageDifferencer::Equals(TaskInfo(), TaskInfo()));
}

}  // namespace
}  // namespace game
