/*
 * Draws the player's own row on a leaderboard and feeds the board's entries to recycled rows.
 * ShowList copies the model's list, lets checkData merge the own record into that copy, and then
 * builds the rows from it, so both see the same ranks. The own row can come from a list entry, a
 * stored rank record or the local best; isHaveSelfRank and mIsCheckAndAdd_ remember that it has
 * been drawn, so that a later RefreshSelfRank does not overwrite it. Bind has to supply the row's
 * controls first.
 */
#include "screens/social/RankBoardView.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "online/BackEnd.h"
#include "persistence/config/Rankings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityShared.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/FlagSpritePath.h"
#include "ui/widgets/TopMenu.h"

#include <utility>

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// At most one medal shows. Rank 0 or a rank above 3 hides all three, which is how RefreshSelfRank
// clears them for an unranked player.
void ShowMedals(const RankOwnRow& row, int rank) {
    UI_WindowBase::SetShown(row.medal1, rank == 1);
    UI_WindowBase::SetShown(row.medal2, rank == 2);
    UI_WindowBase::SetShown(row.medal3, rank == 3);
}

}  // namespace

void RankBoardView::OpenOwnProfile(int rankTag) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (auto* info = WindowLink<IUI_PlayerInfo>(gm->CreatePopUp(WindowNames::kUI_PlayerInfo), "RankBoard",
                                                "UI_PlayerInfo.ShowSelfInfo"))
        info->ShowSelfInfo(rankTag);
}

void RankBoardView::ShowWarZone(const engine::Ref<engine::Text>& label, bool allowed) {
    GameManager* gm = LiveGameManager();
    // -1 means no zone and also stands in for a missing game manager, so one test covers both. The
    // text is left alone in that case because the label is hidden.
    const int warZone = gm ? gm->PlayerWarZoneID() : -1;
    UI_WindowBase::SetShown(label, allowed && warZone != -1);
    if (label && warZone != -1)
        label->SetText(ScreenControls::FormatOne(Localizer::Get("Text_WarZone") + " {0}", warZone));
}

void RankBoardView::RefreshSelfRank() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const GameRunningData::ExRankData* record = Rankings::GetSelfRankInfo(*model, mRankIndex_);
    if (record) {
        // checkData has already placed the player and written rank and score, so the stored record
        // must not redraw the row.
        if (mIsCheckAndAdd_) return;
        if (mWaves_) {
            UI_WindowBase::SetShown(own_.scoreBg, false);
            UI_WindowBase::SetShown(own_.waveBg, true);
            UI_WindowBase::SetShown(own_.trophy, false);
            if (own_.waveNum) {
                // The label's own text is the localisation key, and it can be read only once: the
                // next statement replaces it with the formatted wave count. Later refreshes use
                // the kept pattern.
                if (mWaveNumStr.empty()) mWaveNumStr = Localizer::Get(own_.waveNum->text());
                own_.waveNum->SetText(
                    ScreenControls::FormatOne(mWaveNumStr, static_cast<int>(record->mHighestScore_.Value())));
            }
            SetText(own_.waveTime, RankBoard::TimeOfDay(record->mTime_));
        } else {
            SetText(own_.score, std::to_string(record->mHighestScore_.Value()));
        }
        SetText(own_.rankNum, std::to_string(record->mRank_));
        ShowMedals(own_, record->mRank_);
        return;
    }
    // With no record, a row already drawn with a rank stays. Otherwise OwnRank turns the local
    // best score into the texts to show.
    if (isHaveSelfRank) return;
    const OwnRankText own =
        OwnRank(*model, mRankIndex_, Rankings::GetExRankData(*model, mRankIndex_).mHighestScore_.Value());
    SetText(own_.rankNum, own.rank);
    SetText(own_.score, own.score);
    ShowMedals(own_, 0);
}

// Identity is redrawn on each call, while rank, score and medals change only when an entry is
// given. With a null entry those labels keep what they had.
void RankBoardView::refreshSelfInfo(int rank, const RankingShowData* entry) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Set before drawing and never cleared here; from then on RefreshSelfRank no longer falls back
    // to the local best.
    if (rank != -1) isHaveSelfRank = true;
    UI_WindowBase::SetShown(own_.nameGold, gm->IsShowGoldIcon());
    UI_WindowBase::SetShown(own_.frameGold, gm->IsShowGoldIcon());
    UI_WindowBase::SetShown(own_.nameSilver, gm->IsShowSliverIcon());
    UI_WindowBase::SetShown(own_.frameSilver, gm->IsShowSliverIcon());
    UI_WindowBase::SetShown(own_.nameNormal, gm->IsShowNormalIcon());
    // The model's name is the default. The social sign-in name replaces it only when there is no
    // entry and the player is signed in there.
    std::string name = model->mNameStr_;
    if (entry) {
        SetText(own_.rankNum, std::to_string(rank));
        SetText(own_.score, std::to_string(entry->mScore_));
        ShowMedals(own_, rank);
    } else if (gm->mFbInformation_ && gm->mFbInformation_->islogin()) {
        name = gm->mFbInformation_->fbname();
    }
    SetText(own_.nameGold, name);
    SetText(own_.nameSilver, name);
    SetText(own_.nameNormal, name);
    if (own_.country)
        if (auto flag = engine::Resources::Load<engine::Sprite>(FlagSpritePath(GameManager::Country())))
            own_.country->SetSprite(flag);
    if (own_.avatar) TopMenu::ShowAvatar(own_.avatar.get());
}

// Builds an entry for the player from the profile card and the best record, then draws the own row
// according to where CheckData puts it in the list.
void RankBoardView::checkData() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const PlayerInfo card = Rankings::GetPlayerSelfInfo(*model);
    const GameRunningData::ExRankData best = Rankings::GetExRankData(*model, mRankIndex_);
    const RankingShowData own(card.mIconIndex_, best.mHighestScore_.Value(), card.mNameStr_, card.mCountryCode_,
                              BackEnd::mLoginUuid(), card.mVipIndex_, best.mTime_, card.mMonthCardIndex_);
    const RankBoard::Merged m = RankBoard::CheckData(mRankData_, own, mCompareMonthCard_, isHaveSelfRank);
    switch (m.outcome) {
        case RankBoard::Merged::kListed:
            // Ranks start at 1 and the vector at 0, so rank 1 reads element 0. The pointer is used
            // only during this call.
            refreshSelfInfo(m.rank, &mRankData_[static_cast<std::size_t>(m.rank - 1)]);
            break;
        case RankBoard::Merged::kPlaced:
            SetText(own_.rankNum, std::to_string(m.rank));
            SetText(own_.score, std::to_string(m.score));
            ShowMedals(own_, m.rank);
            // Marks the row as drawn by the merge, so that RefreshSelfRank returns early when it
            // finds a record for this board.
            mIsCheckAndAdd_ = true;
            Rankings::AddSelfRankInfo(*model, GameRunningData::ExRankData(m.rank, m.score, m.time), mRankIndex_);
            break;
        case RankBoard::Merged::kNotPlaced:
            // Outside the list there is no exact rank to show, so a fixed text stands beside the
            // player's own best score.
            SetText(own_.rankNum, "1000+");
            SetText(own_.score, std::to_string(own.mScore_));
            break;
        case RankBoard::Merged::kStopped:
            break;
    }
}

void RankBoardView::ShowList(engine::GameObject* placeholder, const char* rowPath, engine::ScrollRect* scroll,
                             RankList::Fill fill) {
    GameRunningData* model = LiveRunningData();
    const std::vector<RankingShowData>* list = model ? Rankings::GetAllRankData(*model, mRankIndex_) : nullptr;
    if (!list || !placeholder) return;
    // The merge works on a copy, so the model's list is not changed by it. RankList keeps a
    // pointer to this vector object, which stays valid when a new list is assigned.
    mRankData_ = *list;
    checkData();
    // The merge comes first so that the own row is drawn even for an empty list. Once a template
    // exists, a repeated call updates the data and the own row but makes no second set of rows.
    if (mRankData_.empty() || rowTemplate_) return;
    auto prefab = engine::Resources::Load<engine::GameObject>(rowPath);
    if (!prefab) {
        engine::Log::Warningf("RankBoard: the row template \"{}\" is missing; the list stays empty", rowPath);
        return;
    }
    // The packaged row takes the place of the layout's stand-in.
    engine::Transform* stand = placeholder->transform();
    engine::GameObject* row = engine::Object::Instantiate(prefab.get(), stand->parent(), false);
    if (!row) return;
    // InitRank measures every row from the template's position, so the template must sit where the
    // placeholder is before the rows are made.
    row->transform()->SetLocalPosition(stand->localPosition());
    // The template only serves as the source of copies and stays hidden; InitRank activates each
    // copy itself.
    row->SetActive(false);
    rowTemplate_ = row;
    mList_.InitRank(mRankData_, *row, fill);
    scroll_ = scroll;
    // The handler captures this view, so the view has to outlive the scroll rect's use of it.
    if (scroll) scroll->onValueChanged().AddListener([this](engine::Vector2) { ChangeValue(); });
}

void RankBoardView::ChangeValue() {
    engine::RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    if (content) mList_.ChangeValue(content->anchoredPosition().y);
}

}  // namespace game
