/*
 * Checks the envelope and the query string that BackEnd builds for its requests, and that secret
 * parts of them stay out of the log. The fixture fixes the settings, the SDK's answers and the
 * uuid first, so expected values can be written out in full. The log test later clears the
 * settings on purpose to force a failed send.
 */
#include "online/BackEnd.h"
#include "online/OnlineSettings.h"
#include "online/net/NetManager.h"
#include "platform/engine/Application.h"
#include "protocol/Plane.pb.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

constexpr const char* kSalt = "c2FsdC1vZi10aGUta2V5LWhhc2g=";  // 28 characters

// Accepts lower case digits only. An empty string passes too, so the callers check the length as
// well.
bool IsHex(const std::string& s) {
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class RequestEnvelopeTest : public testsupport::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        OnlineSettings s;
        s.requestRoot = "https://api.example";
        s.applicationId = "built-in-app";
        s.keyHashSalt = kSalt;
        OnlineSettings::Set(s);
        // Key 7 answers the country and key 9 the app version; other keys get an empty string. The
        // empty answer makes the application id fall back to the one in the settings.
        sdk->AnswerWith("getConfig", [](const engine::SdkCall& call) -> engine::SdkValue {
            const auto* id = std::get_if<std::int32_t>(&call.args.at(0));
            if (id && *id == 7) return std::string("us");
            if (id && *id == 9) return std::string("1.2.3");
            return std::string();
        });
        BackEnd::SetUUID("player-7");
    }
};

TEST_F(RequestEnvelopeTest, EachEnvelopeHasItsOwnTokenAndTheUuidsKeyHash) {
    const auto a = BackEnd::mReqBase();
    const auto b = BackEnd::mReqBase();
    EXPECT_EQ(a->timestamp(), b->timestamp()) << "the same second";
    // The timestamps are equal, so the token has to differ by something other than the time.
    EXPECT_NE(a->token(), b->token());
    for (const auto& e : {a, b}) {
        EXPECT_EQ(e->token().size(), 24u);
        EXPECT_TRUE(IsHex(e->token())) << e->token();
        EXPECT_EQ(e->keyhash().size(), 32u);
        EXPECT_TRUE(IsHex(e->keyhash()));
    }
    EXPECT_EQ(a->keyhash(), b->keyhash());
    // The salt comes first, then the uuid, with nothing between them. No value that changes per
    // request goes in, so both envelopes share the hash.
    EXPECT_EQ(a->keyhash(), BackEnd::Md5Encrypt(std::string(kSalt) + "player-7", false));
    EXPECT_EQ(a->uuid(), "player-7");
    EXPECT_EQ(a->apiversion(), 52014u);
    EXPECT_EQ(a->appid(), "built-in-app") << "the SDK gave no application id";
    EXPECT_EQ(a->appversion(), "1.2.3");
    // The loaded save's player snapshot rides along, one built per envelope.
    ASSERT_TRUE(a->has_person());
    EXPECT_EQ(a->person().apparchiveversion(), 8);
    EXPECT_TRUE(a->person().ud().starts_with("UD1"));
}

TEST_F(RequestEnvelopeTest, TheQueryValuesArePercentEncoded) {
    // An unencoded & would start a new parameter and # would end the query. The model becomes
    // A%26B%20%231, with %20 for the space.
    engine::Application::SetDeviceModel("A&B #1");
    EXPECT_EQ(BackEnd::GetURL(24, ""),
              "https://api.example/index/getTime?model=A%26B%20%231&uuid=player-7&lang=en&country=US&v=1.2.3&os=android"
              "&api_v=52014");
}

TEST_F(RequestEnvelopeTest, TheSaltAndTheKeyHashNeverReachTheLog) {
    // Taken while the salt is still set, since the settings are emptied further down.
    const std::string hash = BackEnd::KeyHash();
    BackEnd::GetAssetBundleInfo({}, {});
    // A send without a server answers at once; its failure is logged.
    OnlineSettings::Set({});
    auto request = std::make_shared<ReqGetServerTime>();
    bool answered = false;
    BackEnd::Request<ReqGetServerTime, RespGetServerTime>(
        request, SendType::eCache, "getTime",
        [&](const std::shared_ptr<NetResponse<>>& raw, const std::shared_ptr<NetResponse<RespGetServerTime>>& typed) {
            // A failed send hands over a raw response without success and no typed one.
            answered = raw && !raw->IsSuccess() && !typed;
        });
    // No frame has run yet, so the callback was called inside Request itself.
    EXPECT_TRUE(answered) << "no root: the send fails at once";
    RunFrames(2);
    // An empty log would let the searches below pass without proving anything.
    EXPECT_FALSE(log.Text().empty());
    EXPECT_EQ(log.Text().find(kSalt), std::string::npos);
    EXPECT_EQ(log.Text().find(hash), std::string::npos);
    EXPECT_EQ(log.Text().find(request->request().token()), std::string::npos);
}

}  // namespace
}  // namespace game
