/*
 * Checks what creating an OnlineLink connects: the backend of the keyed asset loader and the
 * function from which the SDK asks for the payment verification address. Both are static hooks, so
 * the tests use them through KeyedAssetLoader and NimboSdk and not through the link. The link
 * object must be created before either hook is used.
 */
#include "framework/sdk/NimboSdk.h"
#include "model/links/KeyedAssetLoader.h"
#include "online/BackEnd.h"
#include "online/OnlineLink.h"
#include "online/OnlineSettings.h"
#include "platform/engine/Texture2D.h"
#include "tests/support/OnlineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

class OnlineLinkTest : public testsupport::OnlineTest {
protected:
    // The backend is static and would outlast the test, so it is cleared for the tests that
    // follow.
    void TearDown() override {
        OnlineTest::TearDown();
        KeyedAssetLoader::backend = nullptr;
    }
};

TEST_F(OnlineLinkTest, TheKeyedBackendKeepsTheLoadersContract) {
    OnlineLink link;
    ASSERT_TRUE(KeyedAssetLoader::backend) << "made with the link";
    res.Write("UI/Icons/Gold.json", R"({"$type": "Texture2D", "width": 32, "height": 32})");
    res.Write("UI/Icons/Note.txt", "a text, not a picture");
    std::vector<std::string> got;
    const auto note = [&got](engine::Texture2D* t) { got.push_back(t->name()); };
    // Of these four requests only the first can be met. The others must stay silent and not call
    // back with null, since the callback reads the name of the texture.
    KeyedAssetLoader::GetAssetAsync<engine::Texture2D>("UI/Icons/Gold", note);
    KeyedAssetLoader::GetAssetAsync<engine::Texture2D>("UI/Icons/None", note);
    KeyedAssetLoader::GetAssetAsync<engine::Texture2D>("UI/Icons/Note", note);
    KeyedAssetLoader::GetAssetAsync<engine::Texture2D>("", note);
    // Even a hit is not delivered inside the call; the callback comes in a later frame.
    EXPECT_TRUE(got.empty());
    RunFrames(2);
    EXPECT_EQ(got, std::vector<std::string>{"Gold"}) << "a miss, another type and an empty key call nothing";
    EXPECT_EQ(KeyedAssetLoader::LoadAssetAsync<engine::Texture2D>(""), nullptr);
}

TEST_F(OnlineLinkTest, TheLinkTakesTheIdentityAndHandsTheSdkTheVerificationAddress) {
    OnlineSettings s;
    s.requestRoot = "https://api.example";
    OnlineSettings::Set(s);
    OnlineLink link;
    ASSERT_TRUE(NimboSdk::PayUrlFunc);
    EXPECT_EQ(NimboSdk::PayUrlFunc(), "https://api.example/Order/verifyGoogleOrderLocal");
    EXPECT_TRUE(link.SetBackEndUUID("player-1"));
    EXPECT_EQ(link.BackEndUUID(), "player-1");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadOrCreateArchieve(player-1)"), 1);
}

}  // namespace
}  // namespace game
