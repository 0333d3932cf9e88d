#pragma once

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/AvatarData.h"
#include "online/chat/AerixChatModels.h"
#include "online/chat/ChatContent.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/RankBoard.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ChatLinks.h"
#include "ui/widgets/FlagSpritePath.h"
#include "ui/widgets/WidgetSupport.h"

#include <cstdint>
#include <string>
#include <utility>

// The steps the own and the other players' message rows share: the sender's card, then the text, a gift bubble or
// a PvP invitation.
namespace game::chat_rows {

// Name, time, avatar, flag and gender: what both message rows show of the sender's card.
template <class Row>
void ShowCard(Row& row, const SimpleUserInfo& card, bool own) {
    if (row.Text_Name) row.Text_Name->SetText(card.nameStr);
    // The message carries no time: the row shows when it arrived.
    if (row.Text_Time)
        row.Text_Time->SetText(RankBoard::TimeOfDay(static_cast<std::uint64_t>(engine::Clock::LocalNowMs() / 1000)));
    if (GameRunningData* model = LiveRunningData()) {
        const auto avatar =
            own ? model->GetCurAvatarData() : model->GetAvatarDataByIndex(static_cast<int>(card.iconIndex));
        if (avatar) avatar->GetIcon(WidgetSupport::IntoImage(row.Icon_Avatar.get()));
    }
    if (GameManager::GAME_CN == 1) {
        UI_WindowBase::SetShown(row.Icon_Flag, false);
    } else if (!card.country.empty() && row.Icon_Flag) {
        UI_WindowBase::SetShown(row.Icon_Flag, true);
        // The path comes from the packaged flag list, never from the sender's text.
        if (auto flag = engine::Resources::Load<engine::Sprite>(FlagSpritePath(card.country)))
            row.Icon_Flag->SetSprite(flag);
    }
    UI_WindowBase::SetShown(row.Icon_Chat_Gender_Male, card.sexIndex == 0);
    UI_WindowBase::SetShown(row.Icon_Chat_Gender_Female, card.sexIndex == 1);
    UI_WindowBase::SetShown(row.Icon_Chat_Gender_Private, card.sexIndex == 2);
}

// The bubble of the content: text, a gift or an invitation (handed to `invite`); answers the text to show.
template <class Row, class Invite>
std::string ShowContent(Row& row, const std::string& content, Invite&& invite) {
    UI_WindowBase::SetShown(row.Bg_ChatGift, false);
    UI_WindowBase::SetShown(row.Text_ChatGift, false);
    UI_WindowBase::SetShown(row.Text_ChatGift_OuHuang, false);
    UI_WindowBase::SetShown(row.Text_ChatGift_HaoQi, false);
    UI_WindowBase::SetShown(row.Bg_Dialog, true);
    UI_WindowBase::SetShown(row.Text_Dialog, true);
    UI_WindowBase::SetShown(row.Bg_Pvp, false);
    UI_WindowBase::SetShown(row.Text_Pvp, false);
    if (row.Bg_ChatGift) row.Bg_ChatGift->onClick().RemoveAllListeners();
    ChatContent::Read read = ChatContent::ReadContent(content);
    row.mMessageTag_ = std::move(read.pieces);
    switch (read.kind) {
        case ChatContent::Kind::eLuckyGift:
        case ChatContent::Kind::ePayMoneyGift: {
            const bool lucky = read.kind == ChatContent::Kind::eLuckyGift;
            row.mChatGiftType_ = static_cast<int>(lucky ? IAXChatManager::ChatGiftType::eLuckyGift
                                                        : IAXChatManager::ChatGiftType::ePayMoneyGift);
            UI_WindowBase::SetShown(row.Bg_ChatGift, true);
            UI_WindowBase::SetShown(row.Text_ChatGift, true);
            UI_WindowBase::SetShown(lucky ? row.Text_ChatGift_OuHuang : row.Text_ChatGift_HaoQi, true);
            UI_WindowBase::SetShown(row.Bg_Dialog, false);
            UI_WindowBase::SetShown(row.Text_Dialog, false);
            // Grabbing needs the chat service: the bubble only locks itself.
            if (row.Bg_ChatGift) row.Bg_ChatGift->onClick().AddListener([&row] { row.mBtnLock_ = true; });
            return {};
        }
        case ChatContent::Kind::ePvpInvite:
            UI_WindowBase::SetShown(row.Bg_Dialog, false);
            UI_WindowBase::SetShown(row.Text_Dialog, false);
            UI_WindowBase::SetShown(row.Bg_Pvp, true);
            UI_WindowBase::SetShown(row.Text_Pvp, true);
            invite(read.invitation);
            return {};
        case ChatContent::Kind::eBadInvite:
            return {};
        case ChatContent::Kind::eText:
            break;
    }
    return content;
}

}  // namespace game::chat_rows
