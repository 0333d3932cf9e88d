/*
 * Tests reading protobuf messages from JSON at two levels. A table of small inputs drives
 * MessageText::FromJson over several message types and checks either the parsed fields or a
 * fragment of the error. The remaining tests go through LoginReplyReader: first with short inline
 * replies, then with the login replies found under the packaged resource folder. Those last tests
 * read real files, so a change to the shipped data can fail them as well as a change to the code.
 */
#include "protocol/LoginReplyReader.h"
#include "protocol/MessageText.h"
#include "protocol/Protocol.h"
#include "protocol/TimedRefreshVersionList.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

using google::protobuf::Message;

// One row of the reader table. The message type is hidden behind the factory and the check, so
// rows for different messages fit in one vector. A row sets errorPart when the read must fail, or
// leaves it null and inspects the message in check; a check on a failing row would not be run.
struct JsonCase {
    const char* what;
    std::function<std::unique_ptr<Message>()> make;
    std::string json;
    const char* errorPart;                        // nullptr: the read succeeds
    std::function<void(const Message&)> check{};  // run after a successful read
};

// Wraps the construction of an M in a factory, so that the table holds no messages and each run of
// a row starts from a new, empty one.
template <class M>
std::function<std::unique_ptr<Message>()> Of() {
    return [] { return std::make_unique<M>(); };
}

// Adapts a check on a concrete message to the table's common signature. The static_cast is not
// verified at run time, so a row must name the same type in Expect as in Of.
template <class M>
std::function<void(const Message&)> Expect(std::function<void(const M&)> check) {
    return [check](const Message& m) { check(static_cast<const M&>(m)); };
}

// Builds `depth` objects, one inside the other, around the number 1: Nested(2) is {"a":{"a":1}}.
// The table asks for kMaxDepth + 1, which is 101 objects and so the smallest input that crosses
// the limit of 100.
std::string Nested(int depth) {
    // The depth guard runs before any name is checked, so plain nested objects are enough.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

// Built once on first call and returned by reference. Error fragments are matched as substrings,
// so a row can give only the key, or the whole path when the position matters, as in
// "syncdata.email[0].rewards.goods: expected a list".
const std::vector<JsonCase>& JsonTable() {
    static const std::vector<JsonCase> table = {
        {"JSON name", Of<ReqLogin>(), R"({"soHash": "x"})", nullptr,
         Expect<ReqLogin>([](const ReqLogin& m) { EXPECT_EQ(m.so_hash(), "x"); })},
        {"field name", Of<ReqLogin>(), R"({"so_hash": "y"})", nullptr,
         Expect<ReqLogin>([](const ReqLogin& m) { EXPECT_EQ(m.so_hash(), "y"); })},
        {"trailing underscore, both spellings", Of<UD>(), R"({"EndlessTutorValue": 1, "EndlessTutorValue_": 2})",
         nullptr, Expect<UD>([](const UD& m) { EXPECT_EQ(m.endlesstutorvalue_(), 2); })},
        {"misspelt name", Of<ReqLogin>(), R"({"soHsh": "x"})", "soHsh"},
        {"wrongly cased key", Of<RespLogin>(), R"({"syncdata": {"kACs": {}}})", "kACs"},
        {"wrongly cased list key", Of<Syncdata>(), R"({"allDailyGifts": []})", "allDailyGifts"},
        {"all lower case", Of<RespLogin>(), R"({"isforceupdate": true})", "isforceupdate"},
        {"capitalised names", Of<RespLogin>(), R"({"IsForceUpdate": true, "PlayerWarZoneID": -3})", nullptr,
         Expect<RespLogin>([](const RespLogin& m) {
             EXPECT_TRUE(m.isforceupdate());
             // Negative on purpose: the field is signed, unlike startTime, where -1 is refused
             // further down.
             EXPECT_EQ(m.playerwarzoneid(), -3);
         })},
        {"uint64 as a number", Of<KAC>(), R"({"startTime": 1767225600000})", nullptr,
         Expect<KAC>([](const KAC& m) { EXPECT_EQ(m.starttime(), 1767225600000u); })},
        {"uint64 as a string", Of<KAC>(), R"({"startTime": "1767225600000"})", nullptr,
         Expect<KAC>([](const KAC& m) { EXPECT_EQ(m.starttime(), 1767225600000u); })},
        {"uint64 beyond 2^53 as a string", Of<KAC>(), R"({"startTime": "18446744073709551615"})", nullptr,
         Expect<KAC>([](const KAC& m) { EXPECT_EQ(m.starttime(), 18446744073709551615u); })},
        {"uint32 as a string", Of<KAC>(), R"({"payId": "25"})", nullptr,
         Expect<KAC>([](const KAC& m) { EXPECT_EQ(m.payid(), 25u); })},
        {"negative uint64", Of<KAC>(), R"({"startTime": -1})", "startTime"},
        {"fractional uint64", Of<KAC>(), R"({"endTime": 1.5})", "endTime"},
        {"uint32 out of range", Of<KAC>(), R"({"payId": 4294967296})", "payId"},
        {"object for a number", Of<KAC>(), R"({"gold": {}})", "gold"},
        {"number for a bool", Of<FbInformation>(), R"({"isLogin": 1})", "isLogin"},
        {"null sub-message is absent", Of<RespLogin>(), R"({"syncdata": {"notice": null, "KACs": null}})", nullptr,
         Expect<RespLogin>([](const RespLogin& m) {
             // The outer object is present in the text, so syncdata exists although both of its
             // keys are null. Only the has_ calls can show this, since reading an absent
             // sub-message answers its default instance.
             EXPECT_TRUE(m.has_syncdata());
             EXPECT_FALSE(m.syncdata().has_notice());
             EXPECT_FALSE(m.syncdata().has_kacs());
         })},
        {"null scalar is the default", Of<Notice>(), R"({"msg": null, "type": null})", nullptr,
         Expect<Notice>([](const Notice& m) { EXPECT_EQ(m.msg(), ""); })},
        {"null list is empty", Of<Syncdata>(), R"({"email": null})", nullptr,
         Expect<Syncdata>([](const Syncdata& m) { EXPECT_EQ(m.email_size(), 0); })},
        {"null inside a list of messages", Of<Syncdata>(), R"({"email": [{}, null]})", "email[1]"},
        {"null inside a list of numbers", Of<Christmas>(), R"({"ExchangeTimes": [null]})", "ExchangeTimes[0]"},
        {"not JSON", Of<RespLogin>(), R"({"syncdata": {)", "column"},
        {"top level not an object", Of<RespLogin>(), "[]", "top level"},
        {"byte order mark", Of<Notice>(), "\xEF\xBB\xBF{\"type\": 3}", nullptr,
         Expect<Notice>([](const Notice& m) { EXPECT_EQ(m.type(), 3u); })},
        {"nested too deep", Of<RespLogin>(), Nested(MessageText::kMaxDepth + 1), "deeper than 100"},
        {"number out of range", Of<RespLogin>(), R"({"a": 1e400})", "number overflow"},
        {"object for a list of messages", Of<Syncdata>(), R"({"email": {"id": "m"}})", "email: expected a list"},
        {"empty object for a list", Of<Syncdata>(), R"({"AllDailyGifts": {}})", "AllDailyGifts: expected a list"},
        {"number for a list of numbers", Of<Christmas>(), R"({"ExchangeTimes": 5})", "ExchangeTimes: expected a list"},
        {"lone value deeper in", Of<RespLogin>(), R"({"syncdata": {"email": [{"rewards": {"goods": {}}}]}})",
         "syncdata.email[0].rewards.goods: expected a list"},
    };
    return table;
}

TEST(MessageTextJsonTest, ReaderTable) {
    for (const JsonCase& c : JsonTable()) {
        // Adds the row's name to failures reported inside the loop body, which otherwise would all
        // point at the same lines.
        SCOPED_TRACE(c.what);
        std::unique_ptr<Message> message = c.make();
        std::string error;
        const bool ok = MessageText::FromJson(c.json, *message, &error);
        if (c.errorPart == nullptr) {
            // An unexpected refusal ends the whole test here, with the reader's reason, because
            // the checks below would only look at a cleared message. The failing rows use EXPECT
            // instead, so one wrong error text does not hide the rows after it.
            ASSERT_TRUE(ok) << error;
            // Calling an empty std::function throws, so a succeeding row without a check has to be
            // skipped here.
            if (c.check) c.check(*message);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            EXPECT_EQ(message->ByteSizeLong(), 0u);  // nothing half-read is handed out
        }
    }
}

// An empty syncdata object is the least a reply needs. What it leaves out must read as absent
// records, empty lists and empty strings, not as an error.
TEST(LoginReplyReaderTest, MinimalReplyIsValid) {
    std::string error;
    const std::unique_ptr<RespLogin> reply = LoginReplyReader::Read(R"({"syncdata": {}})", &error);
    ASSERT_NE(reply, nullptr) << error;
    // Refers into the reply, so it is valid only while `reply` owns the message.
    const Syncdata& sync = reply->syncdata();
    EXPECT_FALSE(sync.has_notice());
    EXPECT_FALSE(sync.has_kacs());
    EXPECT_FALSE(sync.has_gemwheelconfig());
    EXPECT_EQ(sync.email_size(), 0);
    EXPECT_EQ(sync.activity_size(), 0);
    EXPECT_EQ(sync.alldailygifts_size(), 0);
    EXPECT_EQ(sync.supervaluegift_size(), 0);
    EXPECT_EQ(sync.initializetimedrefreshdataversionliststr(), "");
    EXPECT_EQ(reply->endpoint(), "");
}

// Each case pairs a bad reply with a part of its error. A null syncdata must give the same answer
// as a missing one, because null leaves a sub-message absent. The other cases are text that is no
// JSON, a list where an object belongs, a null inside a list, and a word where a number belongs.
TEST(LoginReplyReaderTest, BadRepliesAnswerAnErrorNamingTheProblem) {
    struct Case {
        const char* json;
        const char* errorPart;
    };
    for (const Case& c : {Case{"", "loginData2: "}, Case{"{}", "no \"syncdata\""},
                          Case{R"({"syncdata": null})", "no \"syncdata\""}, Case{R"({"syncdata": []})", "syncdata"},
                          Case{R"({"syncdata": {"AllDailyGifts": [null]}})", "syncdata.AllDailyGifts[0]"},
                          Case{R"({"syncdata": {}, "uploadResult": "two"})", "uploadResult"}}) {
        std::string error;
        EXPECT_EQ(LoginReplyReader::Read(c.json, &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
    }
}

// Every packaged login reply, whatever folder or extension it ships with, must read cleanly.
TEST(LoginReplyReaderTest, EveryShippedReplyParses) {
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::PackagedResRoot())) {
        // The stem drops the extension, and rfind with position 0 can match only at the start, so
        // this is a prefix test: "loginData2.json" is taken, "myloginData.json" is not.
        if (!entry.is_regular_file() || entry.path().stem().string().rfind("loginData", 0) != 0) continue;
        ++found;
        std::string error;
        EXPECT_NE(LoginReplyReader::Read(testsupport::ReadTextFile(entry.path()), &error), nullptr)
            << entry.path() << ": " << error;
    }
    // Without this the test would pass on a folder that holds no reply at all.
    EXPECT_GE(found, 1);
}

// The packaged reply carries one of every record the configuration applies, so the game runs on all of them.
TEST(LoginReplyReaderTest, PackagedReplyCarriesEveryConfigurationRecord) {
    std::string error;
    const std::unique_ptr<RespLogin> reply =
        LoginReplyReader::Read(testsupport::ReadTextFile(testsupport::PackagedResRoot() / "loginData2.json"), &error);
    // Has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(reply, nullptr) << error;
    const Syncdata& sync = reply->syncdata();
    // The notice record is there without a text: a type 0 notice with a text would stop every fresh start at a
    // modal pop-up before the menu takes input.
    EXPECT_TRUE(sync.has_notice());
    EXPECT_EQ(sync.notice().type(), 0u);
    EXPECT_GE(sync.email_size(), 2);
    EXPECT_TRUE(sync.email(0).has_rewards());
    EXPECT_GE(sync.activity_size(), 1);
    // If the record were missing, this would be the default instance, and the presence checks
    // below would fail without a crash.
    const PaymentKAC& kacs = sync.kacs();
    for (bool present : {kacs.has_dailypack1(), kacs.has_dailypack2(), kacs.has_specialgift(), kacs.has_logingift(),
                         kacs.has_timinglogin1(), kacs.has_timinglogin2()}) {
        EXPECT_TRUE(present);
    }
    EXPECT_GE(sync.alldailygifts_size(), 4);
    EXPECT_GE(sync.supervaluegift_size(), 6);
    EXPECT_GE(sync.dynamicoffers_size(), 1);
    for (bool present : {sync.has_luckchestconfig(), sync.has_battlepassconfig(), sync.has_gemwheelconfig(),
                         sync.has_customgift(), sync.has_totalpay(), sync.has_epiclottodata2(),
                         sync.has_christmasdata(), sync.has_luckyepicboxdata(), sync.has_springfestivaldata()}) {
        EXPECT_TRUE(present);
    }
    // Strictly greater, so a configuration with both times left out, 0 and 0, fails as well.
    EXPECT_GT(sync.gemwheelconfig().endtime(), sync.gemwheelconfig().starttime());
    EXPECT_TRUE(TimedRefreshVersionList::Parse(sync.initializetimedrefreshdataversionliststr(), &error)) << error;
    // A missing interval reads as 0 and fails here; exactly 10 fails too.
    EXPECT_GT(sync.timedfreshintevalsecond(), 10u);
}

}  // namespace
}  // namespace game
