/*
 * Runs the chat window: a message list fed by the chat transport, an input field, and an extra
 * panel with emoji, equipment and PvP stake tabs. Init builds the pages, then installs the
 * receiver and joins the room; OnDestroy undoes this. An incoming message passes through Receive,
 * which filters it and settles the sender's details, then AddMessage, which trims old entries, and
 * AddRow, which makes its row. mSmallList_ and rows_ run in parallel, one row slot per message, so
 * they have to be changed together. A PvP stake goes through bundle and money checks before its
 * invitation is posted.
 */
#include "screens/social/UI_Chat_Channel.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/links/EquipmentView.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/AerixChatApiClient.h"
#include "online/chat/ChatContent.h"
#include "online/chat/IChatTransport.h"
#include "online/chat/PeerText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Utf16.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/links/AssetDelivery.h"
#include "screens/social/Btn_Bet_ItemSAComponent.h"
#include "screens/social/Btn_Emoji_ItemSAComponent.h"
#include "screens/social/ChatDialog_OneselfSAComponent.h"
#include "screens/social/ChatDialog_OthersSAComponent.h"
#include "screens/startup/UI_Tips_StartGame_Download.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr const char* kWindowName = WindowNames::kUI_Chat_Channel;
constexpr int kPvpActivity = 11;
constexpr int kActivityStageIndex = 2000;
// The search panel's cancel button shows after this many seconds.
constexpr std::uint64_t kCancelAfterSeconds = 10;

template <class C>
bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
}

// Subtracting from y moves a control down. A null component, or one without a RectTransform, is
// left alone.
void MoveDown(engine::Component* c, float by) {
    if (auto* rect = c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr) {
        engine::Vector2 p = rect->anchoredPosition();
        p.y -= by;
        rect->SetAnchoredPosition(p);
    }
}

}  // namespace

// The pages are built before the receiver is set, so the first message finds the window ready to
// take a row.
void UI_Chat_Channel::Init() {
    NewMessageList();
    InitUI();
    InitButtons();
    InitEmojiPage();
    InitEquipPage();
    InitPvpPage();
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(false);
    // The room's messages come in through the transport from now on.
    ChatTransport().SetReceiver([self = engine::Ref<UI_Chat_Channel>(this)](std::shared_ptr<AerixMqttMsg> msg) {
        // The window is tested on every message because the transport holds this handler apart
        // from the window's own life.
        if (self) self->Receive(std::move(msg));
    });
    // Joining comes after the receiver is set, so that messages arriving right after the join are
    // not missed. The result is kept because OnSend and OnDestroy depend on it.
    joined_ = ChatTransport().Join(kTopic);
}

void UI_Chat_Channel::InitUI() {
    ShowMore(false);
    if (Bg_ChatDialog)
        // The view also reports layout changes: only a move of its content is a scroll.
        Bg_ChatDialog->onValueChanged().AddListener([this](engine::Vector2) {
            const engine::RectTransform* content = Bg_ChatDialog ? Bg_ChatDialog->content() : nullptr;
            if (!content) return;
            const engine::Vector2 at = content->anchoredPosition();
            // The first report has no earlier position to compare with, so it only records one.
            // After that, a real move closes the extra panel.
            if (lastScroll_ && *lastScroll_ != at && Shown(Bg_Chat_More)) ShowMore(false);
            lastScroll_ = at;
        });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& p) {
                // Other parts of the chat open or close the panel through this refresh group.
                // Texts other than these two are ignored.
                if (p == "Show") ShowMore(true);
                if (p == "Hide") ShowMore(false);
            },
            RefreshGroups::kChat_Channel_More_ShowAndHide);
        ui->RegisterRefreshEvent(
            gameObject(),
            [](const std::string& p) {
                // Any text but "true" closes the window, an empty one included.
                if (p != "true" && UI_Manager::GetInstance())
                    UI_Manager::GetInstance()->RemoveWindowByName(kWindowName, true, 0);
            },
            RefreshGroups::kChatEnable);
    }
    if (Btn_Reconnect)
        Btn_Reconnect->onClick().AddListener([this] {
            UI_WindowBase::SetShown(Offline, false);
            UI_WindowBase::SetShown(Network_Connect, true);
            // The old rows go before the room is joined again, so the conversation restarts from
            // an empty list.
            NewMessageList();
            joined_ = ChatTransport().Join(kTopic);
        });
    if (InputField_Chat) InputField_Chat->SetCharacterLimit(kMaxMessageUnits);
    GameManager* gm = LiveGameManager();
    if (gm && NimboSdk::Instance().HasNotch()) {
        // On a screen with a notch both top bars move down by the same amount, so they keep their
        // places relative to each other.
        MoveDown(Bg_Top.get(), gm->mNotchAdaptY_);
        MoveDown(Bg_Pvp_Match.get(), gm->mNotchAdaptY_);
    }
}

void UI_Chat_Channel::InitButtons() {
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { OnBack(); });
    // The back key takes the same path as the on-screen button.
    RegisterBackKey([this] { OnBack(); });
    if (Btn_More) Btn_More->onClick().AddListener([this] { OnMore(); });
    if (Btn_Send) Btn_Send->onClick().AddListener([this] { OnSend(); });
}

void UI_Chat_Channel::OnBack() {
    RefuseClicksUntilDestroyed();
    if (mIsStartPvpMatch_) return;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
}

// Each press returns the panel to the emoji tab before toggling it, whichever tab was open last.
void UI_Chat_Channel::OnMore() {
    const engine::Ref<engine::Toggle> tabs[] = {Btn_Tab_Emoji, Btn_Tab_Equip, Btn_Tab_Pvp};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!tabs[i]) continue;
        const bool on = i == 0;
        tabs[i]->SetIsOnWithoutNotify(on);
        // The value is set silently and the handlers are called by hand, so each page is shown or
        // hidden even when its toggle already had that value.
        tabs[i]->onValueChanged().Invoke(on);
    }
    ShowMore(!Shown(Bg_Chat_More));
}

void UI_Chat_Channel::OnSend() {
    if (!InputField_Chat) return;
    const std::string text = InputField_Chat->text();
    if (!text.empty()) {
        // Length is counted in UTF-16 units rather than bytes, so a character that takes several
        // bytes in UTF-8 is not counted as several. A text over the limit stays in the field for
        // the player to shorten.
        if (engine::Utf16::Length(text) > kMaxMessageUnits) {
            if (GameRunningData* model = LiveRunningData())
                model->ShowTips(ScreenControls::FormatOne(model->GetShowText(kTooLongTip), kMaxMessageUnits), true);
        } else if (joined_ && ChatTransport().Send(kTopic, text)) {
            // The field is cleared only when the transport accepted the message; otherwise the
            // text stays for another try.
            InputField_Chat->SetText("");
        }
    }
    // The panel closes after any press of the send button, even if nothing was sent.
    if (Shown(Bg_Chat_More)) ShowMore(false);
}

void UI_Chat_Channel::InitEmojiPage() {
    if (!Btn_Emoji_Item) return;
    // The layout's button is only a template: it stays hidden, and the copies made from it are
    // switched on one by one.
    UI_WindowBase::SetShown(Btn_Emoji_Item, false);
    // The registry is built from table 76 the first time the chat opens.
    AXChatManager* chat = AXChatManager::GetInstance();
    if (!chat) return;
    if (chat->GetAXChatRunningData().GetAllEmojiData().empty()) chat->InitAXChatRunningData();
    engine::Transform* parent = Btn_Emoji_Item->transform()->parent();
    for (const auto& [i, emoji] : chat->GetAXChatRunningData().GetAllEmojiData()) {
        engine::GameObject* copy = engine::Object::Instantiate(Btn_Emoji_Item.get(), parent, false);
        if (!copy) continue;
        copy->SetActive(true);
        // Each copy gets its emoji's key and the input field it works with.
        if (auto* button = copy->GetComponent<Btn_Emoji_ItemSAComponent>()) button->InitData(i, InputField_Chat.get());
    }
    if (Btn_Tab_Emoji)
        Btn_Tab_Emoji->onValueChanged().AddListener(
            [this](bool on) { UI_WindowBase::SetShown(Scroll_View_Emoji, on); });
}

void UI_Chat_Channel::InitEquipPage() {
    GameRunningData* model = LiveRunningData();
    if (model && Equip_List)
        for (const auto& [pos, equipment] : model->mEquipedGoodDic_) {
            // Equipment slots can be empty and are passed over.
            if (!equipment) continue;
            ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(equipment));
            if (!icon) continue;
            // The icon is handed the chat's input field, which ties it to this window's text entry
            // rather than to an ordinary equipment list.
            icon->SetChatShowAboutData(InputField_Chat.get());
            icon->transform()->SetParent(Equip_List.get(), false);
        }
    if (Btn_Tab_Equip)
        Btn_Tab_Equip->onValueChanged().AddListener(
            [this](bool on) { UI_WindowBase::SetShown(Scroll_View_Equip, on); });
}

void UI_Chat_Channel::InitPvpPage() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->IsPvpVaild()) {
        // Without PvP the tab is hidden and neither stake buttons nor a tab handler are made.
        UI_WindowBase::SetShown(Btn_Tab_Pvp, false);
        return;
    }
    UI_WindowBase::SetShown(Btn_Tab_Pvp, true);
    if (Btn_Bet_Item) {
        UI_WindowBase::SetShown(Btn_Bet_Item, false);
        engine::Transform* parent = Btn_Bet_Item->transform()->parent();
        for (int i = 0; i < static_cast<int>(kStakes.size()); ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(Btn_Bet_Item.get(), parent, false);
            if (!copy) continue;
            copy->SetActive(true);
            auto* bet = copy->GetComponent<Btn_Bet_ItemSAComponent>();
            if (!bet) continue;
            bet->SetStake(i);
            // The index is captured by value, so each button keeps its own stake after the loop
            // has moved on.
            if (auto* button = copy->GetComponent<engine::Button>())
                button->onClick().AddListener([this, i] { Bet(i); });
        }
    }
    if (Btn_Tab_Pvp)
        Btn_Tab_Pvp->onValueChanged().AddListener([this](bool on) { UI_WindowBase::SetShown(Scroll_View_Pvp, on); });
}

// Starts a PvP invitation for one stake. The steps are chained as callbacks: bundles first, then
// the money, then the bundles again, and only then the post.
void UI_Chat_Channel::Bet(int index) {
    if (index < 0 || index >= static_cast<int>(kStakes.size())) return;
    const int cost = kStakes[static_cast<std::size_t>(index)];
    // Currency 1 is diamonds and 0 is gold; a single stake index is paid in diamonds.
    const int costType = index == kDiamondStake ? 1 : 0;
    // The steps may finish after the window has closed, so they hold a reference that can be
    // tested instead of a bare this.
    const engine::Ref<UI_Chat_Channel> self(this);
    const auto post = [self, costType, cost] {
        if (!self) return;
        self->ShowMore(false);
        // The tab stays locked so that no second invitation starts; HidePvpMatchBtn unlocks it.
        if (self->Btn_Tab_Pvp) self->Btn_Tab_Pvp->SetInteractable(false);
        self->InitPvpBattleMsg(costType, cost);
    };
    CheckPvpStageBundle([post, costType, cost] {
        // Money is checked only when the bundles are there, so a player still downloading is not
        // sent to the shop first.
        if (CheckStakeMoney(costType, cost)) CheckPvpStageBundle(post);
    });
}

// Only compares and takes nothing. A balance equal to the cost is enough; with less, the pop-up
// for the missing currency opens and the chain ends.
bool UI_Chat_Channel::CheckStakeMoney(int costType, int cost) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return false;
    const bool diamonds = costType == 1;
    if ((diamonds ? model->DiamondCount() : model->GoldCount()) >= cost) return true;
    gm->CreatePopUp(diamonds ? WindowNames::kUI_LackShop_Gem : WindowNames::kUI_LackShop_Coin);
    return false;
}

bool UI_Chat_Channel::CheckPvpStageBundle(std::function<void()> action) {
    std::vector<std::string> missing = AssetDelivery::Get().MissingBundlesOfActivityStage(kPvpActivity);
    // Read before the vector is moved into the call below, after which its contents can no longer
    // be relied on.
    const bool ready = missing.empty();
    UI_Tips_StartGame_Download::OpenOrContinue(kActivityStageIndex, std::move(missing),
                                               [action = std::move(action)](bool ok) {
                                                   // The action runs only on success. The function's
                                                   // return value is separate: it says whether nothing
                                                   // was missing at the time of the call.
                                                   if (ok && action) action();
                                               });
    return ready;
}

void UI_Chat_Channel::ShowPvpMatchBtn() {
    UI_WindowBase::SetShown(Btn_Cancel, false);
    UI_WindowBase::SetShown(Bg_Pvp_Match, true);
    // Each search counts from zero, and its cancel button starts hidden until Update shows it.
    mPvpMatchTime_ = 0;
    mIsStartPvpMatch_ = true;
    if (Btn_Cancel) {
        // The panel can be shown more than once, and without this the cancel handlers would pile
        // up.
        Btn_Cancel->onClick().RemoveAllListeners();
        Btn_Cancel->onClick().AddListener([this] { HidePvpMatchBtn(); });
    }
}

// Ends the search on screen: it stops the counting in Update and unlocks the PvP tab that Bet had
// locked.
void UI_Chat_Channel::HidePvpMatchBtn() {
    UI_WindowBase::SetShown(Bg_Pvp_Match, false);
    mIsStartPvpMatch_ = false;
    if (Btn_Tab_Pvp) Btn_Tab_Pvp->SetInteractable(true);
}

void UI_Chat_Channel::Update() {
    // Counts one tick per 60 frames, which is a second at 60 frames per second. Outside a search
    // nothing is counted.
    if (!mIsStartPvpMatch_ || engine::Time::frameCount() % 60 != 0) return;
    ++mPvpMatchTime_;
    // The comparison is strict, so the cancel button appears on tick 11. The check for a shown
    // button avoids switching it on again at every tick.
    if (mPvpMatchTime_ > kCancelAfterSeconds && Btn_Cancel && !Shown(Btn_Cancel))
        UI_WindowBase::SetShown(Btn_Cancel, true);
    // Hours, minutes and seconds, each with at least two digits: 3725 ticks read 01:02:05.
    if (Text_Wait_Time)
        Text_Wait_Time->SetText(
            fmt::format("{:02}:{:02}:{:02}", mPvpMatchTime_ / 3600, mPvpMatchTime_ / 60 % 60, mPvpMatchTime_ % 60));
}

void UI_Chat_Channel::ShowMore(bool shown) {
    UI_WindowBase::SetShown(Bg_Chat_More, shown);
}

// Empties messages and rows together so that the two lists stay aligned. A row slot can be null
// when its prefab could not be made.
void UI_Chat_Channel::NewMessageList() {
    mSmallList_.clear();
    for (auto& row : rows_)
        if (row) engine::Object::Destroy(row.get());
    rows_.clear();
}

// Entry point for messages from the transport. Whatever fails a check is logged and dropped before
// it reaches the list.
void UI_Chat_Channel::Receive(std::shared_ptr<AerixMqttMsg> msg) {
    if (!msg) return;
    // A reference into the message, so the changes made below are what the row will show.
    SimpleUserInfo& card = msg->simpleUserInfo;
    // Size is checked first, so an oversized message costs no further work. The log gets its
    // length and a short form of the sender's id, not its content.
    if (msg->content.size() > kMaxContentBytes) {
        engine::Log::Warningf("Chat: a message of {} bytes from {} dropped", msg->content.size(),
                              ShortPeerId(card.uuid));
        return;
    }
    if (!AerixChatApiClient::CleanCard(card.uuid, card.nameStr, card.iconIndex, card.sexIndex, card.country)) {
        engine::Log::Warning("Chat: a message whose sender has no usable id dropped");
        return;
    }
    // Only the administrator list makes a sender an administrator, never the message itself.
    AXChatManager* chat = AXChatManager::GetInstance();
    // Overwrites whatever value arrived with the message. Without a chat manager nobody counts as
    // an administrator.
    card.isAdmin = chat && chat->mUserInfoCache_.IsAdmin(card.uuid);
    AddMessage(std::move(msg));
}

void UI_Chat_Channel::AddMessage(std::shared_ptr<AerixMqttMsg> msg) {
    if (!msg) return;
    if (mSmallList_.size() > kMaxMessages) {
        // The oldest message leaves together with its row, which keeps the remaining entries
        // matched.
        mSmallList_.erase(mSmallList_.begin());
        if (!rows_.empty()) {
            if (rows_.front()) engine::Object::Destroy(rows_.front().get());
            rows_.erase(rows_.begin());
        }
    }
    mSmallList_.push_back(msg);
    AddRow(*msg);
}

void UI_Chat_Channel::AddRow(const AerixMqttMsg& msg) {
    engine::Transform* parent = Bg_ChatDialog ? Bg_ChatDialog->content() : nullptr;
    // The sender's id decides the side: the player's own messages use one prefab, everyone else's
    // the other.
    const bool own = msg.simpleUserInfo.uuid == GameManager::LoginUuid();
    auto prefab =
        engine::Resources::Load<engine::GameObject>(own ? "UI/Chat/ChatDialog_Oneself" : "UI/Chat/ChatDialog_Others");
    engine::GameObject* row = prefab ? engine::Object::Instantiate(prefab.get(), parent, false) : nullptr;
    if (!row) {
        // A row that can't be made still takes an empty slot; without it, later trimming would
        // remove the wrong row for a message.
        rows_.emplace_back();
        return;
    }
    // The component found on the row decides which Init runs, so the message is drawn by the class
    // that belongs to the loaded prefab.
    if (auto* mine = row->GetComponent<ChatDialog_OneselfSAComponent>()) mine->Init(msg);
    if (auto* theirs = row->GetComponent<ChatDialog_OthersSAComponent>()) theirs->Init(msg);
    rows_.emplace_back(row);
}

// This and the two text helpers below only forward to ChatContent, which holds the parsing rules.
int UI_Chat_Channel::CheckHasSpecialContent(std::string_view content) {
    return ChatContent::CheckHasSpecialContent(content);
}

std::string UI_Chat_Channel::StringFilter(std::string_view content) {
    return ChatContent::StringFilter(content);
}

std::string UI_Chat_Channel::ParseText(std::string_view str) {
    return ChatContent::ParseText(str);
}

void UI_Chat_Channel::OnDestroy() {
    // The receiver is removed first, so no message is delivered while the window is being taken
    // down.
    ChatTransport().SetReceiver(nullptr);
    // The room is left only if the last join succeeded.
    if (joined_) ChatTransport().Leave();
    // Restores the main menu that Init had hidden.
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    UI_Chat_Channel_Generated::OnDestroy();
}

void UI_Chat_Channel::Reflect(engine::TypeBuilder<UI_Chat_Channel>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Chat_Channel);

}  // namespace game
