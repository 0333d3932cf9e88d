/*
 * Shows the outcome of opening a chat gift: a title chosen by the gift type, the diamonds won, how
 * many shares are drawn, and a row for each grabber. InitData must come first, since Init reads
 * the fields it fills and builds the window from them in one pass. The rows are clones of a hidden
 * template and are kept in rows_, in list order.
 */
#include "screens/social/UI_Chat_Gift.h"

#include "controller/GameManager.h"
#include "model/items/ItemData.h"
#include "online/chat/PeerText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/social/Bg_ChatGift_ItemSAComponent.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

namespace {

constexpr const char* kGiftReason = "gem_ChatGift";

}  // namespace

// The info object exists from construction on, so InitData can assign into it and Init can read
// its counts without a null check.
UI_Chat_Gift::UI_Chat_Gift() : mRedEnvelopeInfo_(std::make_unique<RedEnvelopeInfo>()) {}

UI_Chat_Gift::~UI_Chat_Gift() = default;

void UI_Chat_Gift::InitData(int type, int getDiamondNum,
                            const std::vector<RedEnvelopePlayerInfo>& redEnvelopePlayerInfos,
                            const RedEnvelopeInfo& redEnvelopeInfo, bool isGeted) {
    mChatGiftType_ = type;
    mGetDiamondNumber_ = getDiamondNum;
    mRedEnvelopePlayerInfoList_ = redEnvelopePlayerInfos;
    *mRedEnvelopeInfo_ = redEnvelopeInfo;
    mIsGeted = isGeted;
}

void UI_Chat_Gift::Init() {
    UI_WindowBase::SetShown(Text_Title_OuHuang, mChatGiftType_ == 0);
    UI_WindowBase::SetShown(Text_Title_HaoQi, mChatGiftType_ == 1);
    // A gift grabbed earlier, or a share of zero, opens no reward pop-up.
    if (!mIsGeted && mGetDiamondNumber_ > 0)
        GameManager::ShowGotItemPop({ItemData::CreateDiamondItem(mGetDiamondNumber_)}, kGiftReason);
    if (Text_ClaimedNum)
        Text_ClaimedNum->SetText(std::to_string(mRedEnvelopeInfo_->draw()) + "/" +
                                 std::to_string(mRedEnvelopeInfo_->length()));
    if (!Bg_ChatGift_Item) return;
    UI_WindowBase::SetShown(Bg_ChatGift_Item, false);
    const std::string self = GameManager::LoginUuid();
    engine::Transform* parent = Bg_ChatGift_Item->transform()->parent();
    for (const RedEnvelopePlayerInfo& grabber : mRedEnvelopePlayerInfoList_) {
        engine::GameObject* copy = engine::Object::Instantiate(Bg_ChatGift_Item.get(), parent, false);
        if (!copy) continue;
        copy->SetActive(true);
        // An empty login id matches nobody; without that check a grabber with an empty uuid would
        // be marked as the player.
        if (auto* row = copy->GetComponent<Bg_ChatGift_ItemSAComponent>())
            row->Show(PlainPeerName(grabber.namestr()), grabber.diamond(), !self.empty() && grabber.uuid() == self);
        rows_.emplace_back(copy);
    }
}

void UI_Chat_Gift::Reflect(engine::TypeBuilder<UI_Chat_Gift>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Chat_Gift);

}  // namespace game
