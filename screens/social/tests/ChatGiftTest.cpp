/*
 * Opens the chat gift window with a made-up envelope and grabber list, then checks the window and
 * the diamond balance it leaves behind. The fixture logs in as self_uuid_1 before a window opens,
 * so a grabber with that uuid counts as the player's own row. The taken flag decides whether
 * opening pays out: an untaken gift adds the got amount and shows the reward dialog, a taken one
 * changes nothing.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/social/Bg_ChatGift_ItemSAComponent.h"
#include "screens/social/UI_Chat_Gift.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class ChatGiftTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GameManager::SetLoginUuid("self_uuid_1");
    }
    static RedEnvelopePlayerInfo Grabber(const std::string& name, std::uint32_t diamonds, const std::string& uuid) {
        RedEnvelopePlayerInfo g;
        g.set_namestr(name);
        g.set_diamond(diamonds);
        g.set_uuid(uuid);
        return g;
    }
    UI_Chat_Gift* Open(int type, int got, const std::vector<RedEnvelopePlayerInfo>& grabbers, bool taken) {
        auto* gift = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Chat_Gift>(
            "UI_Chat_Gift", "PopUp", UI_Manager::UIAddType::eSuperposition);
        if (!gift) return nullptr;
        RedEnvelopeInfo envelope;
        // The draw count of 3 is independent of the two grabbers the tests pass in, so the "3/10"
        // label checked below must come from the envelope (draw over length), not from counting
        // rows.
        envelope.set_total(500);
        envelope.set_length(10);
        envelope.set_draw(3);
        gift->InitData(type, got, grabbers, envelope, taken);
        RunFrames(2);
        return gift;
    }
    // Gives one entry per row, in row order. A missing row, component or marker reads as false, so
    // false means "not marked" and does not prove that the row was built.
    static std::vector<bool> Marks(const UI_Chat_Gift& gift) {
        std::vector<bool> marks;
        for (const auto& row : gift.Rows()) {
            auto* r = row ? row->GetComponent<Bg_ChatGift_ItemSAComponent>() : nullptr;
            marks.push_back(r && r->Bg_ChatGift_Me && r->Bg_ChatGift_Me->gameObject()->activeSelf());
        }
        return marks;
    }
};

TEST_F(ChatGiftTest, AFreshGiftGrantsItsDiamondsOnceAndMarksTheOwnRow) {
    Model().SetDiamondValue(10);
    UI_Chat_Gift* gift = Open(0, 40, {Grabber("Ann", 60, "peer_1"), Grabber("Me", 40, "self_uuid_1")}, false);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->Text_Title_OuHuang->gameObject()->activeSelf());
    EXPECT_FALSE(gift->Text_Title_HaoQi->gameObject()->activeSelf());
    EXPECT_EQ(gift->Text_ClaimedNum->text(), "3/10");
    EXPECT_TRUE(Window("UI_GotItem"));
    // 10 diamonds beforehand plus the got amount of 40.
    EXPECT_EQ(Model().DiamondCount(), 50);
    EXPECT_EQ(Marks(*gift), (std::vector<bool>{false, true}));
    auto* first = gift->Rows()[0]->GetComponent<Bg_ChatGift_ItemSAComponent>();
    EXPECT_EQ(first->Text_Name->text(), "Ann");
    EXPECT_EQ(first->Text_GemNum->text(), "60");
}

TEST_F(ChatGiftTest, ATakenGiftOnlyShowsTheList) {
    Model().SetDiamondValue(10);
    // The got amount is 40 here too, so the unchanged balance of 10 shows that the taken flag
    // alone holds the grant back.
    UI_Chat_Gift* gift = Open(1, 40, {Grabber("Ann", 60, "peer_1"), Grabber("Bo", 1, "peer_2")}, true);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->Text_Title_HaoQi->gameObject()->activeSelf());
    EXPECT_FALSE(Window("UI_GotItem"));
    EXPECT_EQ(Model().DiamondCount(), 10);
    EXPECT_EQ(Marks(*gift), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace game
