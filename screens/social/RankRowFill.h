#pragma once

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/AvatarData.h"
#include "model/records/RankingShowData.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/RankBoard.h"
#include "screens/social/RankBoardView.h"
#include "screens/social/RankRowState.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/FlagSpritePath.h"
#include "ui/widgets/TopMenu.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <string>

// The fill the leaderboard rows share.
namespace game::rank_rows {

// Writes `value` into `label` through the row's reused buffer (no allocation once it has grown).
inline void SetNumber(engine::Text* label, std::int64_t value, std::string& buffer) {
    if (!label) return;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer.assign(digits, end);
    if (label->text() != buffer) label->SetText(buffer);
}

inline void SetLabel(engine::Text* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
    if (c && c->gameObject()->activeSelf() != shown) UI_WindowBase::SetShown(c, shown);
}

// The name the social sign-in knows the player by, or null when not signed in there.
const std::string* SocialSignInName(GameManager* gm);

// Avatars loaded once a process: a scrolled list shows the same few pictures again and again.
inline std::map<int, engine::Ref<engine::Sprite>>& AvatarCache() {
    static std::map<int, engine::Ref<engine::Sprite>> cache;
    return cache;
}

// The part every filled row shares: background, medals, badge, name, the click, flag and avatar.
template <class Row>
void FillIdentity(Row& row, RankRowState& s, int rank, const RankingShowData& e, const std::string& uuid) {
    auto* image = row.gameObject()->template GetComponent<engine::Image>();
    if (image && s.mHasOrigin_) image->SetSprite(s.mOriginSp_);
    Show(row.Bg_Rank_1, rank == 1);
    Show(row.Bg_Rank_2, rank == 2);
    Show(row.Bg_Rank_3, rank == 3);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    s.mIsSelf_ = !uuid.empty() && e.mUuid_ == uuid;
    if (image) {
        const engine::Ref<engine::Image>* medal = nullptr;
        if (s.mIsSelf_)
            medal = &row.RankBg4;
        else if (rank == 1)
            medal = &row.RankBg1;
        else if (rank == 2)
            medal = &row.RankBg2;
        else if (rank == 3)
            medal = &row.RankBg3;
        if (medal && *medal) image->SetSprite((*medal)->sprite());
    }
    const int badge = s.mIsSelf_ && gm ? gm->VipIndex() : e.mExclusiveIndex();
    Show(row.Bg_Avatar_Gold, badge == 2);
    Show(row.Name_Gold, badge == 2);
    Show(row.Bg_Avatar_Silver, badge == 1);
    Show(row.Name_Silver, badge == 1);
    Show(row.Name_Normal, badge == 0);
    // The own row shows the player as the social sign-in knows them, when signed in there.
    const std::string* social = s.mIsSelf_ ? SocialSignInName(gm) : nullptr;
    const std::string& name = social                                             ? *social
                              : s.mIsSelf_ && model && !model->mNameStr_.empty() ? model->mNameStr_
                                                                                 : e.mNameStr_;
    SetLabel(row.Name_Gold.get(), name);
    SetLabel(row.Name_Silver.get(), name);
    SetLabel(row.Name_Normal.get(), name);
    // Only the own row reacts, checked at the time of the tap.
    // One handler for the row's life; it asks for the login at the time of the tap.
    if (row.SrcType && !s.mClickWired_) {
        s.mClickWired_ = true;
        row.SrcType->onClick().RemoveAllListeners();
        const std::string* shown = &s.mEntryUuid_;
        row.SrcType->onClick().AddListener([shown] {
            const std::string login = BackEnd::mLoginUuid();
            if (!login.empty() && *shown == login) RankBoardView::OpenOwnProfile(1);
        });
    }
    s.mEntryUuid_.assign(e.mUuid_);
    if (row.Country && e.mCountryCode_ != s.mFlagCode_) {
        s.mFlagCode_ = e.mCountryCode_;
        if (auto flag = engine::Resources::Load<engine::Sprite>(FlagSpritePath(e.mCountryCode_)))
            row.Country->SetSprite(flag);
    }
    if (social) {
        s.mAvatarIndex_ = -1;
        if (row.Avatar) TopMenu::ShowAvatar(row.Avatar.get());
        return;
    }
    const int icon = s.mIsSelf_ && model ? model->mAvatarIndex_ : e.mIconIndex_;
    if (row.Avatar && model && icon != s.mAvatarIndex_) {
        s.mAvatarIndex_ = icon;
        auto& cache = AvatarCache();
        if (auto hit = cache.find(icon); hit != cache.end()) {
            row.Avatar->SetSprite(hit->second);
        } else if (auto avatar = model->GetAvatarDataByIndex(icon)) {
            engine::Ref<engine::Image> target = row.Avatar;
            avatar->GetIcon([target, icon, &s](engine::Sprite* sp) {
                AvatarCache()[icon] = sp;
                // A recycled row that moved on to another avatar keeps the newer one.
                if (target && s.mAvatarIndex_ == icon) target->SetSprite(sp);
            });
        }
    }
}

template <class Row>
void RememberOrigin(Row& row, RankRowState& s) {
    if (s.mHasOrigin_) return;
    if (auto* image = row.gameObject()->template GetComponent<engine::Image>()) s.mOriginSp_ = image->sprite();
    s.mHasOrigin_ = true;
}

// The board rows' fill; `waveFormat` is the wave label's pattern.
template <class Row>
void FillBoardRow(Row& row, RankRowState& s, int rank, const RankingShowData* e, RankBoard::RankType type,
                  bool firstFill, const std::string& waveFormat, const std::string& uuid) {
    SetNumber(row.Rank_Num.get(), rank, s.mText_);
    if (!e) return;
    if (firstFill) {
        s.mHasOrigin_ = false;
        RememberOrigin(row, s);
    }
    FillIdentity(row, s, rank, *e, uuid);
    if (type == RankBoard::RT_BossRush) {
        Show(row.Bg_Score, false);
        Show(row.Bg_Wave, true);
        Show(row.Trophy, false);
        // A wave board counts waves: a whole number of the int range.
        SetLabel(row.WaveNum.get(), ScreenControls::FormatOne(waveFormat, static_cast<int>(e->mScore_)));
        SetLabel(row.WaveTime.get(), RankBoard::TimeOfDay(e->mTime_));
    }
    SetNumber(row.Score.get(), e->mScore_, s.mText_);
    SetNumber(row.Rank_Num.get(), rank, s.mText_);
}

}  // namespace game::rank_rows
