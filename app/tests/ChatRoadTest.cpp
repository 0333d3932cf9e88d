// The packaged main road, then the chat in the menu it ends in, over a scripted transport: another player's
// equipment link and friendly-match invitation, a gift message, the player's own message with an emoji, and a
// fresh chat gift whose diamonds are granted once; a second process start finds those diamonds.
#include "app/tests/InProcessBoot.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "online/chat/ChatContent.h"
#include "online/chat/IChatTransport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/road/RoadLog.h"
#include "screens/social/Btn_Emoji_ItemSAComponent.h"
#include "screens/social/ChatDialog_OneselfSAComponent.h"
#include "screens/social/ChatDialog_OthersSAComponent.h"
#include "screens/social/UI_Chat_Channel.h"
#include "screens/social/UI_Chat_Gift.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeChatTransport.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace {

using game::GameManager;

// What one process start leaves for the test to compare. Boot reads the diamonds itself; the
// message count, the hash and its fields are filled by the menu callback, so a start without one
// keeps them at zero.
struct Chat {
    int diamonds = 0;
    std::size_t messages = 0;
    std::uint64_t hash = 0;
    testsupport::PinnedFields fields;
};

class ChatRoadTest : public testsupport::EngineTest {
protected:
    // The playing flag is cleared last, so a later test in the same process does not inherit it
    // from this one.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    // Game seconds as whole frames at 60 a second, a fraction cut off: 0.2 becomes 12 frames, 0.5
    // becomes 30.
    static void Frames(double seconds) { apptest::StepFrames(static_cast<int>(seconds * 60)); }
    // One process life from start to quit. `until` goes to StepStart, and `inMenu` runs on the
    // live manager afterwards. EXPECT is used rather than ASSERT because the function returns a
    // value. An ASSERT that fails inside `inMenu` leaves only that lambda, so the runtime is still
    // quit below.
    static Chat Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                     const std::function<void(GameManager&, Chat&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::StartInProcess(playRoad, road));
        apptest::StepStart(playRoad, road, until);
        Chat c;
        GameManager* gm = game::LiveGameManager();
        // Without a live model the result keeps its zeros, and the message count expected of the
        // first start then fails.
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm, c);
            // Read after the callback, so what it granted is counted, and before the runtime
            // quits.
            c.diamonds = gm->GetRunningData()->DiamondCount();
        }
        engine::Runtime::Quit();
        return c;
    }
    // Mixes `text` into `h`, kept in `fields` under `label`.
    static std::uint64_t Mix(std::uint64_t h, testsupport::PinnedFields& fields, std::string_view label,
                             const std::string& text) {
        fields.Add(label, text);
        // The FNV-1a step, wrapping at 64 bits. The bytes are taken unsigned, since a signed byte
        // above 0x7f would extend its sign over the upper bits of the hash.
        for (const unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
        // 0xff closes each text. It cannot occur in UTF-8, so "ab" then "c" mixes differently from
        // "a" then "bc", and an empty text still changes the hash.
        return (h ^ 0xff) * 1099511628211ull;
    }
};

TEST_F(ChatRoadTest, LinksInvitationsGiftsAndOwnMessagesOverAScriptedRoom) {
    // One storage root for both starts: the second finds what the first wrote only because this
    // outlives them both.
    testsupport::TempPersistentRoot data;
    testsupport::FakeChatTransport transport;
    // Declared after the transport, so the link is dropped before the transport it refers to is
    // destroyed.
    auto binding = game::Link<game::IChatTransport>::Bind(transport);
    const auto inMenu = [&transport](GameManager& gm, Chat& c) {
        game::UI_Manager* ui = game::UI_Manager::GetInstance();
        // The identity is set before the window is created, so it is in place from the window's
        // first frame.
        transport.self.uuid = GameManager::LoginUuid();
        transport.self.nameStr = "Me";
        gm.CreatePopUp("UI_Chat_Channel");
        Frames(0.2);
        auto* chat = ui->GetWindow<game::UI_Chat_Channel>("UI_Chat_Channel");
        ASSERT_NE(chat, nullptr);
        game::SimpleUserInfo peer;
        peer.uuid = "peer_road_1";
        peer.nameStr = "Ann";
        peer.country = "fr";
        // The link sits between plain words, so it has to be found inside a sentence rather than
        // as the whole message.
        transport.Say(peer, R"(look [{"equipType":3,"equipIndex":0,"equipLv":5}] !)");
        transport.Say(peer,
                      std::string(game::ChatContent::kPvpTag) + R"(|{"roomId":"r1","costType":0,"costNum":1000})");
        transport.Say(peer, std::string(game::ChatContent::kPayMoneyGiftTag));
        transport.Flush();
        // Exactly three rows, one for each line said before the flush; the index used next depends
        // on it.
        ASSERT_EQ(chat->Rows().size(), 3u);
        auto* linked = chat->Rows()[0]->GetComponent<game::ChatDialog_OthersSAComponent>();
        ASSERT_NE(linked, nullptr);
        EXPECT_EQ(linked->Text_Dialog->text().find("equipType"), std::string::npos) << "the link shows as a name";
        // Typed before the emoji is picked; the one entry later expected in `transport.sent` shows
        // that both leave as a single message.
        chat->InputField_Chat->SetText("gg ");
        chat->Btn_More->onClick().Invoke();
        Frames(0.2);
        // Looks through the emoji cells under the sample button's parent and clicks the first that
        // carries data. Cells without data are passed over, and stopping at one keeps the sent
        // text the same from run to run.
        for (auto* b : chat->Btn_Emoji_Item->transform()
                           ->parent()
                           ->gameObject()
                           ->GetComponentsInChildren<game::Btn_Emoji_ItemSAComponent>())
            if (b->mEmojiData_) {
                b->SrcType->onClick().Invoke();
                break;
            }
        chat->Btn_Send->onClick().Invoke();
        Frames(0.2);
        // The other player's three messages and the player's own make the four expected below.
        c.messages = chat->mSmallList_.size();

        std::uint64_t h = testsupport::BattleStateHash::Of(&c.fields);
        for (std::size_t i = 0; i < chat->Rows().size(); ++i) {
            const auto& row = chat->Rows()[i];
            // A row is taken as another player's or the player's own by the component it carries;
            // an empty row or one with neither adds nothing to the hash.
            if (auto* other = row ? row->GetComponent<game::ChatDialog_OthersSAComponent>() : nullptr) {
                h = Mix(h, c.fields, "their text", other->Text_Dialog->text());
                h = Mix(h, c.fields, "their bet", other->Text_Bet_Num->text());
                // The gift mark's own flag is read, so a hidden parent does not change the result.
                h = Mix(h, c.fields, "their gift", other->Bg_ChatGift->gameObject()->activeSelf() ? "gift" : "-");
            } else if (auto* own = row ? row->GetComponent<game::ChatDialog_OneselfSAComponent>() : nullptr) {
                h = Mix(h, c.fields, "own text", own->Text_Dialog->text());
            }
        }

        // A grabbed envelope: the diamonds once, through the items dialog.
        ::RedEnvelopePlayerInfo mine;
        mine.set_namestr("Me");
        mine.set_diamond(25);
        mine.set_uuid(GameManager::LoginUuid());
        ::RedEnvelopeInfo envelope;
        envelope.set_total(250);
        envelope.set_length(10);
        envelope.set_draw(3);
        // Taken just before the window opens, so the difference measured below is this gift's
        // alone.
        const int before = gm.GetRunningData()->DiamondCount();
        auto* gift = gm.CreatePopUp("UI_Chat_Gift")->GetComponent<game::UI_Chat_Gift>();
        gift->InitData(1, 25, {mine}, envelope, false);
        Frames(0.5);
        EXPECT_EQ(gift->Text_ClaimedNum->text(), "3/10");
        // An exact sum, so a gift paid twice (+50) fails just as one not paid at all does.
        EXPECT_EQ(gm.GetRunningData()->DiamondCount(), before + 25);
        h = Mix(h, c.fields, "diamonds", std::to_string(gm.GetRunningData()->DiamondCount()));
        // Stored last: if an ASSERT above leaves the lambda early, the hash stays 0 and the pinned
        // comparison fails.
        c.hash = h;
    };
    const Chat first = Boot(true, {}, inMenu);
    EXPECT_EQ(first.messages, 4u);
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(first.fields.Moved("ChatRoad.First", first.hash, 12227247776276093098ull), "");

    // The second start plays no road and is stepped until the newest screen logged is the play
    // page. The log is checked for being empty first, since back() on an empty list is undefined.
    const Chat second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_EQ(second.diamonds, first.diamonds) << "the gift's diamonds are kept";
}

}  // namespace
