/*
 * Checks the table that links request types to send codes and paths, and the two wrappers around
 * messages: Protocol for what is sent and NetResponse for what comes back. Protocol<> and
 * NetResponse<> without a type hold plain bytes, and the typed forms add the parsed message. A
 * reply arrives untyped and becomes typed through ConvertForm, which gives null when that cannot
 * be done.
 */
#include "online/net/NetResponse.h"
#include "online/net/Protocol.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

TEST(ProtocolTest, SendCodesArePositionsInThePathTable) {
    // Codes count from 1 up to the size of the table, so 0 and 53 have no path. Moving or
    // inserting a row would change the code of each request after it.
    EXPECT_EQ(Protocol<>::protocolCodeMap().size(), 52u);
    EXPECT_EQ(Protocol<>::GetSendCode<ReqLogin>(), 1);
    EXPECT_EQ(Protocol<>::GetSendCode<ReqGetServerTime>(), 24);
    EXPECT_EQ(Protocol<>::GetSendCode<ReqVerificationDiamond>(), 52);
    EXPECT_EQ(Protocol<>::GetSendCode<ReqBuyBattlePass>(), 65535) << "no row";
    EXPECT_EQ(Protocol<>::GetRequestUrl(27), "/user/assetbundle");
    EXPECT_EQ(Protocol<>::GetRequestUrl(1), "/Archive/Login2");
    EXPECT_EQ(Protocol<>::GetRequestUrl(44), "/archive/errorLog") << "the case of each path stands";
    EXPECT_EQ(Protocol<>::GetRequestUrl(0), "");
    EXPECT_EQ(Protocol<>::GetRequestUrl(53), "");
    // Every row names a request of the schema.
    for (const auto& [type, path] : Protocol<>::protocolCodeMap()) {
        EXPECT_NE(ReqBase::descriptor()->file()->FindMessageTypeByName(type), nullptr) << type;
        EXPECT_EQ(path.front(), '/') << type;
    }
}

TEST(ProtocolTest, AWrapperKeepsTheBytesOfTheMomentItWasMade) {
    auto message = std::make_shared<ReqGetServerTime>();
    message->mutable_request()->set_uuid("a");
    Protocol<ReqGetServerTime> wrapper(message);
    EXPECT_EQ(wrapper.SendCode(), 24);
    const std::string before = *wrapper.BuildPacket();
    message->mutable_request()->set_uuid("changed");
    // The bytes are a snapshot: a change to the message is not sent until ReBuildPacket serializes
    // it again.
    EXPECT_EQ(*wrapper.BuildPacket(), before);
    EXPECT_TRUE(wrapper.ReBuildPacket());
    EXPECT_EQ(*wrapper.BuildPacket(), message->SerializeAsString());

    Protocol<ReqGetServerTime> empty(std::shared_ptr<ReqGetServerTime>{});
    // A wrapper around a null message has no packet and cannot make one, so the result must be
    // checked before it is dereferenced.
    EXPECT_FALSE(empty.BuildPacket());
    EXPECT_FALSE(empty.ReBuildPacket());
    EXPECT_EQ(Protocol<ReqGetServerTime>().SendCode(), 0);
}

TEST(ProtocolTest, BytesThatAreNotTheMessageGiveNoTypedResponse) {
    RespGetServerTime reply;
    reply.mutable_response()->set_timestamp(1234);
    const auto good = std::make_shared<NetResponse<>>(reply.SerializeAsString(), 200);
    const auto typed = NetResponse<RespGetServerTime>::ConvertForm(good);
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->IsSuccess());
    EXPECT_EQ(typed->data->protocolData()->response().timestamp(), 1234u);

    // A field number with an impossible wire type: the parser refuses it.
    const auto bad = std::make_shared<NetResponse<>>(std::string("not a message"), 200);
    // The failed conversion shows only in the null result; the untyped response keeps its code and
    // is not marked as timed out.
    EXPECT_EQ(NetResponse<RespGetServerTime>::ConvertForm(bad), nullptr);
    EXPECT_EQ(bad->ResponseCode, 200);
    EXPECT_FALSE(bad->IsTimeOut);
    // The flag marks a request that got no answer. It has no bytes to parse, so it gives no typed
    // response either.
    const auto timedOut = std::make_shared<NetResponse<>>(0, true);
    EXPECT_FALSE(timedOut->IsSuccess());
    EXPECT_EQ(NetResponse<RespGetServerTime>::ConvertForm(timedOut), nullptr);
    EXPECT_TRUE(timedOut->IsTimeOut);
}

}  // namespace
}  // namespace game
