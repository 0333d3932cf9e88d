/*
 * Tests the chat window from the outside: a fake transport delivers messages and records what is
 * sent, and the tests read the rows, toasts and windows that result. Open sets the player's stage
 * and creates the window, RowAt picks a message row by its kind, and Tip reads the current toast.
 * Input goes through the buttons' own click events where possible, and RunFrames lets the queued
 * work happen before a check. The cases cover sending and limits, sender checks, tagged content,
 * equipment links, emoji, bets and the match search.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "online/OnlineSettings.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/ChatContent.h"
#include "online/chat/IChatTransport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/links/AssetDelivery.h"
#include "screens/social/Btn_Emoji_ItemSAComponent.h"
#include "screens/social/ChatDialog_OneselfSAComponent.h"
#include "screens/social/ChatDialog_OthersSAComponent.h"
#include "screens/social/UI_Chat_Channel.h"
#include "tests/support/FakeAssetDelivery.h"
#include "tests/support/FakeChatTransport.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/EquipLink.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <string>

namespace game {

namespace {

// A link that GetEquipByJson accepts; the ParseText cases below vary one field at a time to get
// links that are refused.
constexpr const char* kWeaponLv5 = R"({"equipType":3,"equipIndex":0,"equipLv":5})";

// Gives each test a logged-in player, one administrator and a bound fake transport.
class ChatChannelTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GameManager::SetLoginUuid("self_uuid_1");
        // Works on a copy and sets it back, so the settings not named here keep their values.
        OnlineSettings s = OnlineSettings::Get();
        s.chatAdminIds = {"gm_1"};
        s.chatAdminDisplayName = "GM";
        OnlineSettings::Set(s);
        // The administrator is entered in the user cache as well as in the settings.
        AXChatManager::GetInstance()->mUserInfoCache_.SetGmList({"gm_1"});
        binding = Link<IChatTransport>::Bind(transport);
        transport.self = Card("self_uuid_1", "Me");
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the transport is unbound before the base class
        // tears the screens down.
        binding.Release();
        ScreensTest::TearDown();
    }
    // The stage is set before the window is created, since opening it decides whether the PvP tab
    // shows. The two frames let the window start up.
    UI_Chat_Channel* Open(int achievedStage) {
        Model().mAchieveStage_ = achievedStage;
        auto* chat = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Chat_Channel>(
            "UI_Chat_Channel", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return chat;
    }
    static SimpleUserInfo Card(const std::string& uuid, const std::string& name, const std::string& country = "FR") {
        SimpleUserInfo c;
        c.uuid = uuid;
        c.nameStr = name;
        c.country = country;
        // The first test expects the female icon for this value.
        c.sexIndex = 1;
        return c;
    }
    // An empty result means no toast window is open, or its text is empty, so it can be compared
    // directly with "".
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }
    template <class Row>
    static Row* RowAt(UI_Chat_Channel& chat, std::size_t i) {
        const auto& rows = chat.Rows();
        return i < rows.size() && rows[i] ? rows[i]->GetComponent<Row>() : nullptr;
    }

    // Declared before the binding, so it is destroyed after it and the link does not outlive its
    // target.
    testsupport::FakeChatTransport transport;
    Link<IChatTransport>::Binding binding;
};

TEST_F(ChatChannelTest, MessagesComeThroughTheTransportAndLeaveWithTheWindow) {
    std::vector<std::string> menu;
    // The probe is registered before the window opens; otherwise the "hide" sent on opening would
    // be missed.
    UI_Manager::GetInstance()->RegisterRefreshEvent(
        engine::GameObject::Create("MenuProbe"), [&menu](const std::string& p) { menu.push_back(p); },
        RefreshGroups::kShowOrHideMainMenu);
    UI_Chat_Channel* chat = Open(20);
    EXPECT_EQ(menu, std::vector<std::string>{"hide"});
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(transport.joined, std::vector<std::string>{UI_Chat_Channel::kTopic});
    transport.Say(Card("peer_1", "Ann"), "hello {smil}");
    // Say only queues the message here and Flush hands it over, while Deliver in the other tests
    // needs no flush.
    transport.Flush();
    ASSERT_EQ(chat->mSmallList_.size(), 1u);
    auto* other = RowAt<ChatDialog_OthersSAComponent>(*chat, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Text_Name->text(), "Ann");
    EXPECT_TRUE(Shown(other->Icon_Chat_Gender_Female));
    EXPECT_TRUE(Shown(other->Btn_Translation));

    // Send within the limit goes out, comes back as the own row and clears the input.
    chat->InputField_Chat->SetText(std::string(128, 'a'));
    chat->Btn_Send->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Tip(), "");
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(chat->InputField_Chat->text(), "");
    // Row 0 is Ann's message, so the player's own one is row 1.
    EXPECT_NE(RowAt<ChatDialog_OneselfSAComponent>(*chat, 1), nullptr);

    // The input holds 128 units; a longer text (the cap lifted) gives the toast with 128 and is not sent.
    chat->InputField_Chat->SetText(std::string(129, 'b'));
    EXPECT_EQ(chat->InputField_Chat->text().size(), 128u);
    chat->InputField_Chat->SetCharacterLimit(0);
    chat->InputField_Chat->SetText(std::string(129, 'b'));
    chat->Btn_Send->onClick().Invoke();
    RunFrames(1);
    EXPECT_NE(Tip().find("128"), std::string::npos) << Tip();
    EXPECT_EQ(transport.sent.size(), 1u);
    // A refused text stays in the input, so the player can shorten it instead of typing it again.
    EXPECT_EQ(chat->InputField_Chat->text().size(), 129u);

    chat->OnBack();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Chat_Channel"));
    EXPECT_EQ(menu, (std::vector<std::string>{"hide", "show"}));
    // Closing must both detach the receiver and leave the topic, and leave it once only.
    EXPECT_FALSE(transport.HasReceiver());
    EXPECT_EQ(transport.leaves, 1);
}

TEST_F(ChatChannelTest, TheListKeepsTwoHundredAndOneAndBadSendersAreDropped) {
    UI_Chat_Channel* chat = Open(20);
    // 202 messages are one more than the list keeps: peer_0 falls out, peer_1 becomes the first
    // and peer_201 the last. The rows must shrink along with the data.
    for (int i = 0; i < 202; ++i)
        transport.Deliver(testsupport::FakeChatTransport::Message(Card("peer_" + std::to_string(i), "P"), "m"));
    ASSERT_EQ(chat->mSmallList_.size(), 201u);
    EXPECT_EQ(chat->mSmallList_.front()->simpleUserInfo.uuid, "peer_1");
    EXPECT_EQ(chat->Rows().size(), 201u);

    // Neither an id with path characters nor a text of 4096 characters gets in, so the last entry
    // is still peer_201.
    transport.Deliver(testsupport::FakeChatTransport::Message(Card("../../etc", "P"), "m"));
    transport.Deliver(testsupport::FakeChatTransport::Message(Card("peer_x", "P"), std::string(4096, 'x')));
    EXPECT_EQ(chat->mSmallList_.back()->simpleUserInfo.uuid, "peer_201");
}

TEST_F(ChatChannelTest, OnlyTheAdministratorListMakesAGmRow) {
    UI_Chat_Channel* chat = Open(20);
    SimpleUserInfo claimed = Card("peer_2", "Fake GM", "../x");
    // The sender sets the flag in its own card. The stored copy must have it cleared, because only
    // the listed id gm_1 counts, and the malformed country must become "WW".
    claimed.isAdmin = true;
    transport.Deliver(testsupport::FakeChatTransport::Message(claimed, "hi"));
    transport.Deliver(testsupport::FakeChatTransport::Message(Card("gm_1", "Staff"), "hi"));
    RunFrames(3);
    auto* normal = RowAt<ChatDialog_OthersSAComponent>(*chat, 0);
    auto* staff = RowAt<ChatDialog_OthersSAComponent>(*chat, 1);
    ASSERT_TRUE(normal && staff);
    EXPECT_FALSE(chat->mSmallList_[0]->simpleUserInfo.isAdmin);
    EXPECT_EQ(chat->mSmallList_[0]->simpleUserInfo.country, "WW");
    EXPECT_FALSE(Shown(normal->Icon_GM));
    EXPECT_TRUE(Shown(normal->Text_Name));
    EXPECT_FALSE(Shown(normal->Text_Name_GM));
    // An ordinary sender's avatar can be clicked, an administrator's cannot.
    EXPECT_TRUE(normal->Bg_Avatar->interactable());

    EXPECT_TRUE(Shown(staff->Icon_GM));
    EXPECT_FALSE(Shown(staff->Text_Name));
    EXPECT_TRUE(Shown(staff->Text_Name_GM));
    // The name shown is the one from the settings, not "Staff" from the card.
    EXPECT_EQ(staff->Text_Name_GM->text(), "GM");
    EXPECT_FALSE(Shown(staff->Icon_Flag));
    EXPECT_FALSE(staff->Bg_Avatar->interactable());
    ASSERT_TRUE(staff->Icon_Avatar->sprite());
    EXPECT_EQ(staff->Icon_Avatar->sprite()->name(), "tx_gm");
}

TEST_F(ChatChannelTest, TaggedContentShowsItsBubble) {
    UI_Chat_Channel* chat = Open(20);
    const std::string pvp(ChatContent::kPvpTag);
    // The tag counts only at the very start of the text: the same tag after "hello|" gives 0,
    // which means plain text.
    EXPECT_EQ(UI_Chat_Channel::CheckHasSpecialContent(pvp + "|anything"), 5);
    EXPECT_EQ(UI_Chat_Channel::CheckHasSpecialContent("hello|" + pvp), 0);

    const SimpleUserInfo peer = Card("peer_3", "Bo");
    transport.Deliver(testsupport::FakeChatTransport::Message(peer, std::string(ChatContent::kLuckyGiftTag)));
    // This invitation has no costNum and the next one does; everything else in the two is equal,
    // so the missing field alone decides how the row looks.
    transport.Deliver(testsupport::FakeChatTransport::Message(peer, pvp + R"(|{"roomId":"r9","costType":1})"));
    transport.Deliver(
        testsupport::FakeChatTransport::Message(peer, pvp + R"(|{"roomId":"r9","costType":1,"costNum":100})"));
    auto* gift = RowAt<ChatDialog_OthersSAComponent>(*chat, 0);
    auto* bad = RowAt<ChatDialog_OthersSAComponent>(*chat, 1);
    auto* invite = RowAt<ChatDialog_OthersSAComponent>(*chat, 2);
    ASSERT_TRUE(gift && bad && invite);

    EXPECT_TRUE(Shown(gift->Bg_ChatGift));
    EXPECT_TRUE(Shown(gift->Text_ChatGift_OuHuang));
    EXPECT_FALSE(Shown(gift->Text_ChatGift_HaoQi));
    EXPECT_FALSE(Shown(gift->Bg_Dialog));
    gift->Bg_ChatGift->onClick().Invoke();
    // The click sets the row's lock, which this check reads directly.
    EXPECT_TRUE(gift->mBtnLock_);

    EXPECT_TRUE(Shown(bad->Bg_Dialog));
    // A broken invitation falls back to a plain bubble with no text, so the raw JSON is not shown
    // to the player.
    EXPECT_EQ(bad->Text_Dialog->text(), "");
    EXPECT_FALSE(Shown(bad->Btn_Pvp));
    EXPECT_FALSE(Shown(bad->Bg_Pvp));

    EXPECT_TRUE(Shown(invite->Bg_Pvp));
    EXPECT_TRUE(Shown(invite->Btn_Pvp));
    EXPECT_TRUE(Shown(invite->Icon_Gem));
    EXPECT_FALSE(Shown(invite->Icon_Coin));
    EXPECT_EQ(invite->Text_Bet_Num->text(), "100");
    EXPECT_EQ(invite->mRoomId, "r9");
}

TEST_F(ChatChannelTest, ParseTextNamesValidLinksInTheirBracketsOnly) {
    Open(20);
    const auto weapon = EquipLink::GetEquipByJson(kWeaponLv5);
    ASSERT_NE(weapon, nullptr);
    const std::string name = weapon->GetName();
    const std::string link = kWeaponLv5;
    struct Case {
        std::string in, out;
    };
    // Only a valid link directly inside brackets turns into a name. Empty brackets, type 1, index
    // 99999, level 1000000000 and an unfinished link come back unchanged, and so does a valid link
    // outside brackets. Two bracketed links side by side are both replaced.
    const Case cases[] = {
        {"", ""},
        {"look [" + link + "] !", "look [" + name + "] !"},
        {link + " [" + link + "]", link + " [" + name + "]"},
        {"[]", "[]"},
        {"[" + std::string(R"({"equipType":1,"equipIndex":0,"equipLv":1})") + "]",
         "[" + std::string(R"({"equipType":1,"equipIndex":0,"equipLv":1})") + "]"},
        {"[" + std::string(R"({"equipType":3,"equipIndex":99999,"equipLv":1})") + "]",
         "[" + std::string(R"({"equipType":3,"equipIndex":99999,"equipLv":1})") + "]"},
        {"[" + std::string(R"({"equipType":3,"equipIndex":0,"equipLv":1000000000})") + "]",
         "[" + std::string(R"({"equipType":3,"equipIndex":0,"equipLv":1000000000})") + "]"},
        {R"([{"equipType":3,"equipIndex":0,)", R"([{"equipType":3,"equipIndex":0,)"},
        {"[" + link + "][" + link + "]", "[" + name + "][" + name + "]"},
    };
    for (const Case& c : cases) EXPECT_EQ(UI_Chat_Channel::ParseText(c.in), c.out) << c.in;
    // Only the angle brackets are taken out; the letters and the slash of the tags remain.
    EXPECT_EQ(UI_Chat_Channel::StringFilter("<b>x</b>"), "bx/b");
}

TEST_F(ChatChannelTest, MoreOpensOnTheEmojiTabAndEmojiGoIntoTheInput) {
    UI_Chat_Channel* chat = Open(20);
    // The equipment tab is chosen first, so the checks after the click prove that More switches
    // back to emoji.
    chat->Btn_Tab_Equip->SetIsOn(true);
    chat->Btn_More->onClick().Invoke();
    EXPECT_TRUE(Shown(chat->Bg_Chat_More));
    EXPECT_TRUE(chat->Btn_Tab_Emoji->isOn());
    EXPECT_FALSE(chat->Btn_Tab_Equip->isOn());
    EXPECT_TRUE(Shown(chat->Scroll_View_Emoji));
    EXPECT_FALSE(Shown(chat->Scroll_View_Equip));
    EXPECT_FALSE(Shown(chat->Scroll_View_Pvp));

    RunFrames(1);
    // One button per row of table 76; a click appends its tag while the input holds at most five emoji.
    std::vector<Btn_Emoji_ItemSAComponent*> buttons;
    // The template sits under the same parent as the buttons made from it, so it is left out to
    // make the count match the table.
    for (auto* b : chat->Btn_Emoji_Item->transform()
                       ->parent()
                       ->gameObject()
                       ->GetComponentsInChildren<Btn_Emoji_ItemSAComponent>())
        if (b->gameObject() != chat->Btn_Emoji_Item.get()) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), AXChatManager::GetInstance()->GetAXChatRunningData().GetAllEmojiData().size());
    ASSERT_FALSE(buttons.empty());
    const std::string tag = buttons[0]->mEmojiData_->mTagStr();
    // Eight clicks give six tags: clicks one to six find zero to five emoji and add one, and the
    // last two find six.
    for (int i = 0; i < 8; ++i) buttons[0]->SrcType->onClick().Invoke();
    std::string expected;
    for (int i = 0; i < 6; ++i) expected += tag;
    EXPECT_EQ(chat->InputField_Chat->text(), expected) << "a click that finds six emoji adds nothing";
    // These frames give the icon time to arrive and at the same time show that plain layout does
    // not close the panel.
    RunFrames(5);
    const auto icon = buttons[0]->SrcType->GetComponent<engine::Image>()->sprite();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "Emoji_0");
    EXPECT_TRUE(Shown(chat->Bg_Chat_More)) << "frames of layout are no scroll";
    // The same button closes the panel and opens it again, which leaves it open for the scroll
    // check.
    chat->Btn_More->onClick().Invoke();
    EXPECT_FALSE(Shown(chat->Bg_Chat_More));
    chat->Btn_More->onClick().Invoke();
    // Moving the content by 40 stands for a player's scroll; the window notices it in the next
    // frame.
    chat->Bg_ChatDialog->content()->SetAnchoredPosition({0, 40});
    RunFrames(1);
    EXPECT_FALSE(Shown(chat->Bg_Chat_More)) << "a scroll of the messages closes it";
}

TEST_F(ChatChannelTest, BetsAndJoinsNeedTheStagesAndTheMoney) {
    // One stage below the unlock the tab must be hidden. The window is then removed so the next
    // Open creates a new one.
    EXPECT_FALSE(Shown(Open(GameManager::UL_Pvp - 1)->Btn_Tab_Pvp));
    UI_Manager::GetInstance()->RemoveWindowByName("UI_Chat_Channel", true, 0);
    RunFrames(2);

    auto fake = std::make_unique<testsupport::FakeAssetDelivery>();
    // Install takes ownership of the fake, so this plain pointer is valid only until the previous
    // delivery is put back at the end of the test.
    testsupport::FakeAssetDelivery* delivery = fake.get();
    auto previous = AssetDelivery::Install(std::move(fake));
    UI_Chat_Channel* chat = Open(GameManager::UL_Pvp);
    ASSERT_TRUE(Shown(chat->Btn_Tab_Pvp));

    // 999 gold is too little for bet 0, so the coin shop opens. The tab stays usable because no
    // bet was placed.
    Model().SetGoldValue(999);
    chat->Bet(0);
    RunFrames(1);
    EXPECT_TRUE(Window("UI_LackShop_Coin"));
    EXPECT_TRUE(chat->Btn_Tab_Pvp->interactable());
    UI_Manager::GetInstance()->RemoveWindowByName("UI_LackShop_Coin", true, 0);

    // With 100 diamonds bet 3 is affordable, so the missing activity 11 is what stops it and
    // brings up the download window.
    delivery->activityMissing[11] = {"activity_11"};
    Model().SetDiamondValue(100);
    chat->Bet(3);
    RunFrames(1);
    EXPECT_TRUE(Window("UI_Tips_StartGame_Download"));
    EXPECT_TRUE(chat->Btn_Tab_Pvp->interactable());
    UI_Manager::GetInstance()->RemoveWindowByName("UI_Tips_StartGame_Download", true, 0);
    RunFrames(1);

    // The same bet with nothing missing goes through, and the tab is locked while it is pending.
    delivery->activityMissing.clear();
    chat->Bet(3);
    EXPECT_FALSE(chat->Btn_Tab_Pvp->interactable());
    EXPECT_EQ(Model().DiamondCount(), 100) << "a bet posts nothing and takes nothing";

    // Joining an invitation: short of gold opens the coin shop.
    transport.Deliver(testsupport::FakeChatTransport::Message(
        Card("peer_4", "Cy"), std::string(ChatContent::kPvpTag) + R"(|{"roomId":"r1","costType":0,"costNum":5000})"));
    auto* invite = RowAt<ChatDialog_OthersSAComponent>(*chat, 0);
    ASSERT_NE(invite, nullptr);
    invite->Btn_Pvp->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_LackShop_Coin"));
    UI_Manager::GetInstance()->RemoveWindowByName("UI_LackShop_Coin", true, 0);
    RunFrames(1);
    // Gold is still 999 against a price of 5000, yet only the stage toast appears and no shop: the
    // stage is checked before the money.
    Model().mAchieveStage_ = GameManager::UL_Pvp - 1;
    invite->Btn_Pvp->onClick().Invoke();
    RunFrames(1);
    EXPECT_NE(Tip().find(std::to_string(GameManager::UL_Pvp)), std::string::npos) << Tip();
    EXPECT_FALSE(Window("UI_LackShop_Coin"));
    AssetDelivery::Install(std::move(previous));
}

TEST_F(ChatChannelTest, ASearchCountsSecondsAndHoldsTheBackKeyAndTheChatSwitchedOffCloses) {
    UI_Chat_Channel* chat = Open(20);
    chat->ShowPvpMatchBtn();
    // Ten counted seconds must pass within 720 frames, twelve seconds at 60 frames each, which
    // leaves some slack.
    ASSERT_TRUE(RunUntil([&] { return chat->mPvpMatchTime_ == 10; }, 60 * 12));
    EXPECT_EQ(chat->Text_Wait_Time->text(), "00:00:10");
    EXPECT_FALSE(Shown(chat->Btn_Cancel));
    // One more second takes the count from 10 to 11, and that is when the cancel button appears.
    RunFrames(60);
    EXPECT_EQ(chat->Text_Wait_Time->text(), "00:00:11");
    EXPECT_TRUE(Shown(chat->Btn_Cancel));
    chat->OnBack();
    RunFrames(2);
    EXPECT_TRUE(Window("UI_Chat_Channel")) << "no way back while searching";
    chat->Btn_Cancel->onClick().Invoke();
    EXPECT_FALSE(Shown(chat->Bg_Pvp_Match));
    // The refresh carries the new state as text: "true" must leave the window open, so the closing
    // after "false" comes from the value and not from the event itself.
    UI_Manager::GetInstance()->InvokeRefreshEvent("true", RefreshGroups::kChatEnable);
    RunFrames(2);
    EXPECT_TRUE(Window("UI_Chat_Channel"));
    UI_Manager::GetInstance()->InvokeRefreshEvent("false", RefreshGroups::kChatEnable);
    RunFrames(2);
    EXPECT_FALSE(Window("UI_Chat_Channel")) << "the chat switched off closes it";
}

}  // namespace
}  // namespace game
