/*
 * Fills the chat rows, the emoji buttons and the entries of a chat gift. For a message, Init draws
 * the sender's card with ShowCard, then passes the content through CheckHasChatGift to
 * ShowContent, which picks the bubble and answers the text for the label. The two message rows
 * differ only in what they add around those templates: the own row opens the player's info, while
 * the other one handles administrators and invitations. An emoji button takes its data and input
 * field in InitData and uses both on a click.
 */
#include "screens/social/ChatRows.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/AvatarData.h"
#include "online/OnlineSettings.h"
#include "online/chat/AXChatManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/links/WindowLink.h"
#include "screens/social/RankBoard.h"
#include "screens/social/UI_Chat_Channel.h"
#include "ui/UI_Manager.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/EmojiText.h"
#include "ui/widgets/FlagSpritePath.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr const char* kGmAvatar = "Assets/Resources_moved/Textures/Avatar/tx_gm.png[tx_gm]";

template <class C>
void Show(const engine::Ref<C>& c, bool shown) {
    ScreenControls::SetShown(c, shown);
}

// Name, time, avatar, flag and gender: what both message rows show of the sender's card.
template <class Row>
void ShowCard(Row& row, const SimpleUserInfo& card, bool own) {
    if (row.Text_Name) row.Text_Name->SetText(card.nameStr);
    // The message carries no time: the row shows when it arrived.
    if (row.Text_Time)
        row.Text_Time->SetText(RankBoard::TimeOfDay(static_cast<std::uint64_t>(engine::Clock::LocalNowMs() / 1000)));
    // An own message uses the player's current avatar and ignores the card's index; another
    // player's is looked up by iconIndex. Without a running model the image is left as it is.
    if (GameRunningData* model = LiveRunningData()) {
        const auto avatar =
            own ? model->GetCurAvatarData() : model->GetAvatarDataByIndex(static_cast<int>(card.iconIndex));
        if (avatar) avatar->GetIcon(WidgetSupport::IntoImage(row.Icon_Avatar.get()));
    }
    // With GAME_CN at 1 the flag is hidden whatever country the card names.
    if (GameManager::GAME_CN == 1) {
        Show(row.Icon_Flag, false);
    } else if (!card.country.empty() && row.Icon_Flag) {
        Show(row.Icon_Flag, true);
        // The path comes from the packaged flag list, never from the sender's text.
        if (auto flag = engine::Resources::Load<engine::Sprite>(FlagSpritePath(card.country)))
            row.Icon_Flag->SetSprite(flag);
    }
    // At most one of the three icons shows: a sexIndex of 1 gives the female one alone, and a
    // value outside 0 to 2 gives none.
    Show(row.Icon_Chat_Gender_Male, card.sexIndex == 0);
    Show(row.Icon_Chat_Gender_Female, card.sexIndex == 1);
    Show(row.Icon_Chat_Gender_Private, card.sexIndex == 2);
}

// The bubble of the content: text, a gift or an invitation (handed to `invite`); answers the text to show.
template <class Row, class Invite>
std::string ShowContent(Row& row, const std::string& content, Invite&& invite) {
    // The row goes back to its plain text state first. The cases below then switch only what
    // differs, and a refilled row keeps no bubble from its last message.
    Show(row.Bg_ChatGift, false);
    Show(row.Text_ChatGift, false);
    Show(row.Text_ChatGift_OuHuang, false);
    Show(row.Text_ChatGift_HaoQi, false);
    Show(row.Bg_Dialog, true);
    Show(row.Text_Dialog, true);
    Show(row.Bg_Pvp, false);
    Show(row.Text_Pvp, false);
    // Without this a refilled row would stack gift clicks, or keep one from an earlier gift.
    if (row.Bg_ChatGift) row.Bg_ChatGift->onClick().RemoveAllListeners();
    ChatContent::Read read = ChatContent::ReadContent(content);
    // The pieces are moved out of read here; the code below uses only its kind and its invitation.
    row.mMessageTag_ = std::move(read.pieces);
    switch (read.kind) {
        case ChatContent::Kind::eLuckyGift:
        case ChatContent::Kind::ePayMoneyGift: {
            const bool lucky = read.kind == ChatContent::Kind::eLuckyGift;
            // The row stores the IAXChatManager value as an int, not the ChatContent::Kind the
            // switch works on.
            row.mChatGiftType_ = static_cast<int>(lucky ? IAXChatManager::ChatGiftType::eLuckyGift
                                                        : IAXChatManager::ChatGiftType::ePayMoneyGift);
            Show(row.Bg_ChatGift, true);
            Show(row.Text_ChatGift, true);
            Show(lucky ? row.Text_ChatGift_OuHuang : row.Text_ChatGift_HaoQi, true);
            Show(row.Bg_Dialog, false);
            Show(row.Text_Dialog, false);
            // Grabbing needs the chat service: the bubble only locks itself.
            if (row.Bg_ChatGift) row.Bg_ChatGift->onClick().AddListener([&row] { row.mBtnLock_ = true; });
            // The empty answer blanks Text_Dialog in Init and, in another player's row, also hides
            // the translation button.
            return {};
        }
        case ChatContent::Kind::ePvpInvite:
            Show(row.Bg_Dialog, false);
            Show(row.Text_Dialog, false);
            Show(row.Bg_Pvp, true);
            Show(row.Text_Pvp, true);
            // The bubble is already visible when the callback runs, so the callback only has to
            // add the details of its own row.
            invite(read.invitation);
            return {};
        case ChatContent::Kind::eBadInvite:
            // The text bubble set up above stays visible for this kind, with an empty text.
            return {};
        case ChatContent::Kind::eText:
            break;
    }
    return content;
}

}  // namespace

void ChatDialog_OneselfSAComponent::Init(const AerixMqttMsg& msg) {
    ShowCard(*this, msg.simpleUserInfo, true);
    if (Text_Dialog) Text_Dialog->SetText(CheckHasChatGift(msg.content));
    if (Bg_Avatar) {
        Bg_Avatar->onClick().RemoveAllListeners();
        // The listener captures nothing from the row; the manager and the popup are looked up on
        // each click, and a missing one ends it quietly.
        Bg_Avatar->onClick().AddListener([] {
            if (GameManager* gm = LiveGameManager())
                if (auto* info = WindowLink<IUI_PlayerInfo>(gm->CreatePopUp("UI_PlayerInfo"), "ChatDialog_Oneself",
                                                            "UI_PlayerInfo.ShowSelfInfo"))
                    info->ShowSelfInfo(0);
        });
    }
}

std::string ChatDialog_OneselfSAComponent::CheckHasChatGift(const std::string& content) {
    return ShowContent(*this, content, [](const ChatContent::Invitation&) {});
}

void ChatDialog_OthersSAComponent::Init(const AerixMqttMsg& msg) {
    const SimpleUserInfo& card = msg.simpleUserInfo;
    // Undoes the name swap that an earlier administrator message made in this row.
    Show(Text_Name, true);
    Show(Text_Name_GM, false);
    if (Text_Name_GM) Text_Name_GM->SetText(OnlineSettings::Get().chatAdminDisplayName);
    // Has to run before the administrator branch below, since that branch hides icons this call
    // may show.
    ShowCard(*this, card, false);
    // Kept in a local because it feeds both the label and the test for the translation button.
    const std::string shown = CheckHasChatGift(msg.content);
    if (Text_Dialog) Text_Dialog->SetText(shown);
    if (Bg_Avatar) Bg_Avatar->onClick().RemoveAllListeners();
    // Translation has no service: the button shows for a text and does nothing.
    Show(Btn_Translation, !shown.empty());
    if (card.isAdmin) {
        if (Bg_Avatar) Bg_Avatar->SetInteractable(false);
        // The image may be gone when the sprite arrives, hence the Ref in the capture and the test
        // inside.
        KeyedAssetLoader::GetAssetAsync<engine::Sprite>(
            kGmAvatar, [icon = engine::Ref<engine::Image>(Icon_Avatar)](engine::Sprite* s) {
                if (icon) icon->SetSprite(s);
            });
        Show(Icon_GM, true);
        Show(Icon_Flag, false);
        Show(Icon_Chat_Gender_Male, false);
        Show(Icon_Chat_Gender_Female, false);
        Show(Icon_Chat_Gender_Private, false);
        Show(Text_Name, false);
        Show(Text_Name_GM, true);
    } else {
        // Restores the avatar button for a row that last showed an administrator, whose avatar
        // cannot be clicked.
        if (Bg_Avatar) Bg_Avatar->SetInteractable(true);
        Show(Icon_GM, false);
    }
}

std::string ChatDialog_OthersSAComponent::CheckHasChatGift(const std::string& content) {
    // Drops the join click of an earlier invitation; only the callback below adds one again, so
    // there is a single listener at a time.
    if (Btn_Pvp) Btn_Pvp->onClick().RemoveAllListeners();
    Show(Btn_Pvp, false);
    return ShowContent(*this, content, [this](const ChatContent::Invitation& invite) {
        // Join reads the stake from these fields later. With costType 1 and costNum 50 the row
        // shows the gem and "50", and Join checks the stake as (1, 50).
        mRoomId = invite.roomId;
        mCostType_ = invite.costType;
        mCostNum_ = invite.costNum;
        Show(Icon_Gem, invite.costType == 1);
        Show(Icon_Coin, invite.costType == 0);
        if (Text_Bet_Num) Text_Bet_Num->SetText(std::to_string(invite.costNum));
        Show(Btn_Pvp, true);
        if (Btn_Pvp) Btn_Pvp->onClick().AddListener([this] { Join(); });
    });
}

void ChatDialog_OthersSAComponent::Join() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // A locked player sees the tip, with GameManager::UL_Pvp formatted into it, and never reaches
    // the stage and stake checks.
    if (!gm->IsPvpVaild()) {
        model->ShowTips(ScreenControls::FormatOne(model->GetShowText(UI_Chat_Channel::kLockedTip), GameManager::UL_Pvp),
                        true);
        return;
    }
    // Entering the room needs the PvP service: with the stake in hand nothing further happens.
    const int costType = mCostType_, cost = mCostNum_;
    // The stake check is passed as a callback to the stage check, with copies of the values so
    // that it needs no row.
    UI_Chat_Channel::CheckPvpStageBundle([costType, cost] { UI_Chat_Channel::CheckStakeMoney(costType, cost); });
}

void Btn_Emoji_ItemSAComponent::InitData(int index, engine::InputField* field) {
    mInputField_ = field;
    // The manager is used only if it already exists. Otherwise the emoji data stays null and a
    // click on the button does nothing.
    AXChatManager* chat = AXChatManager::IsInstantiated() ? AXChatManager::GetInstance() : nullptr;
    mEmojiData_ = chat ? chat->GetAXChatRunningData().GetEmojiDataByIndex(index) : nullptr;
    if (!mEmojiData_) return;
    // The callback is handed to the emoji itself, so a shared_ptr inside it could keep the emoji
    // alive in a cycle; the weak one is locked when the callback runs.
    std::weak_ptr<IAXChatEmojiData> weak = mEmojiData_;
    mEmojiData_->DoAsyncDataReady([self = engine::Ref<Btn_Emoji_ItemSAComponent>(this), weak] {
        const auto emoji = weak.lock();
        if (!self || !emoji) return;
        // A button under a hidden page has not bound its children yet: its image is found by path.
        if (auto* image = ScreenControls::Find<engine::Image>(self->transform(), "SrcType"))
            image->SetSprite(emoji->mIcon());
    });
}

void Btn_Emoji_ItemSAComponent::Start() {
    Btn_Emoji_ItemSAComponent_Generated::Start();
    // Wired here and not in InitData, so giving the button new data adds no second listener.
    if (SrcType) SrcType->onClick().AddListener([this] { OnClick(); });
}

void Btn_Emoji_ItemSAComponent::OnClick() {
    if (!mInputField_ || !mEmojiData_) return;
    // The emoji count is kept by EmojiText, so a field whose text component is of another type
    // ignores the click.
    auto* text = dynamic_cast<EmojiText*>(mInputField_->textComponent());
    if (!text || text->mEmojiNum_ > kMaxEmoji) return;
    // The tag goes to the end of the text, wherever the caret stands.
    mInputField_->SetText(mInputField_->text() + mEmojiData_->mTagStr());
}

void Bg_ChatGift_ItemSAComponent::Show(const std::string& name, std::uint32_t diamonds, bool mine) {
    if (Text_Name) Text_Name->SetText(name);
    if (Text_GemNum) Text_GemNum->SetText(std::to_string(diamonds));
    // Inside this class the name Show means this method and hides the helper above, so the full
    // call is needed.
    ScreenControls::SetShown(Bg_ChatGift_Me, mine);
}

ENGINE_REGISTER_TYPE(ChatDialog_OneselfSAComponent);
ENGINE_REGISTER_TYPE(ChatDialog_OthersSAComponent);
ENGINE_REGISTER_TYPE(ChatDialog_NoticeSAComponent);
ENGINE_REGISTER_TYPE(Btn_Emoji_ItemSAComponent);
ENGINE_REGISTER_TYPE(Bg_ChatGift_ItemSAComponent);

}  // namespace game
