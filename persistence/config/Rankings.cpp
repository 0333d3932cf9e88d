/*
 * Merges received ranking lists with the player's own best and keeps the result in the model,
 * where the lookups read it back. The lists, own bests and standings live in the GameRunningData
 * passed in, while the uuid, country, selected plane and month card come from the controller side.
 * CheckRankData stores the merged list that GetAllRankData and GetSelfRankData answer from.
 * AddSelfRankInfo keeps a separate standing per index and does not touch those lists.
 */
#include "persistence/config/Rankings.h"

#include "controller/GameManager.h"
#include "model/items/PlayerPlaneData.h"
#include "persistence/RefreshBus.h"
#include "persistence/SaveLink.h"
#include "ui/RefreshGroups.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kMaxAppendedRows = 20;

// mMedalGotTag_ counts from 1 up; at 0 or below mMedalGotTagNew_ is used in its place.
int VipIndex(const GameRunningData& m) {
    return m.mMedalGotTag_ < 1 ? m.mMedalGotTagNew_ : m.mMedalGotTag_;
}

// An index without a stored record counts as a best of 0, so the merge can still build a row.
std::int64_t OwnBest(const GameRunningData& m, int rankIndex) {
    const auto it = m.mExRankDataDic_.find(rankIndex);
    return it == m.mExRankDataDic_.end() ? 0 : it->second.mHighestScore_.Value();
}

}  // namespace

const std::vector<RankingShowData>* Rankings::GetAllRankData(const GameRunningData& m, int rankIndex) {
    const auto it = m.mAllRankByIndex.find(rankIndex);
    return it == m.mAllRankByIndex.end() ? nullptr : &it->second;
}

std::optional<std::pair<std::int64_t, int>> Rankings::GetSelfRankData(const GameRunningData& m, int index) {
    const auto* list = GetAllRankData(m, index);
    if (!list) return std::nullopt;
    const std::string uuid = GameManager::LoginUuid();
    // The position is taken from the order in the list, not from a stored rank: a match at i = 0
    // gives place 1.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].mUuid_ == uuid) return std::make_pair((*list)[i].mScore_, static_cast<int>(i + 1));
    return std::nullopt;
}

void Rankings::CheckRankData(GameRunningData& m, const std::vector<RankingShowData>* rankData, int rankIndex) {
    if (!rankData) return;
    // The merge works on a copy, so the caller's list stays as it came.
    std::vector<RankingShowData> list = *rankData;
    m.isHaveSelfRank = false;
    const PlayerInfo card = GetPlayerSelfInfo(m);
    const std::string uuid = GameManager::LoginUuid();
    const std::int64_t best = OwnBest(m, rankIndex);
    std::int64_t candidate = 0;
    const auto own =
        std::find_if(list.begin(), list.end(), [&uuid](const RankingShowData& r) { return r.mUuid_ == uuid; });
    bool accepted = false;
    if (own != list.end()) {
        // The received row stays in place only when icon, VIP index, name, country and score all
        // match the local card; one difference makes it stale and it is rebuilt below.
        accepted = own->mIconIndex_ == card.mIconIndex_ && own->mVipIndex_ == card.mVipIndex_ &&
                   own->mNameStr_ == card.mNameStr_ && own->mCountryCode_ == card.mCountryCode_ && own->mScore_ == best;
        if (!accepted) {
            // The score is read before the erase, which invalidates `own`.
            candidate = own->mScore_;
            list.erase(own);
        }
    }
    if (accepted) {
        m.isHaveSelfRank = true;
    } else {
        // With a received score of 500 and a stored best of 700 the new row carries 700; with 900
        // received it carries 900.
        candidate = std::max(candidate, best);
        const RankingShowData row(card.mIconIndex_, candidate, card.mNameStr_, card.mCountryCode_, uuid,
                                  card.mVipIndex_, 0, card.mMonthCardIndex_);
        // Relies on the list running from high to low scores. The comparison is strict, so the
        // player's row goes behind rows of the same score.
        const auto lower = std::find_if(list.begin(), list.end(),
                                        [candidate](const RankingShowData& r) { return r.mScore_ < candidate; });
        if (lower != list.end()) {
            list.insert(lower, row);
            m.isHaveSelfRank = true;
        } else if (list.size() <= kMaxAppendedRows) {
            // No row scores lower, so the player comes last. A list of 20 still takes the row and
            // grows to 21; a list of 21 does not, and isHaveSelfRank stays false.
            list.push_back(row);
            m.isHaveSelfRank = true;
        }
    }
    m.mAllRankByIndex[rankIndex] = std::move(list);
}

void Rankings::AddSelfRankInfo(GameRunningData& m, const ExRankData& exData, int rankIndex) {
    const auto it = m.mAllSelfRankInfo.find(rankIndex);
    if (it == m.mAllSelfRankInfo.end()) {
        m.mAllSelfRankInfo.emplace(rankIndex, exData);
    } else {
        ExRankData& held = it->second;
        const std::int64_t heldScore = held.mHighestScore_.Value(), newScore = exData.mHighestScore_.Value();
        // A held 900 with time 120 gives way to 900 with time 100; against 900 with time 130 it
        // stays and just takes over the new rank.
        if (heldScore < newScore || (heldScore == newScore && exData.mTime_ < held.mTime_))
            held = exData;
        else
            held.mRank_ = exData.mRank_;
    }
    RefreshBus::Raise(RefreshGroups::kRefreshRank);
}

const Rankings::ExRankData* Rankings::GetSelfRankInfo(const GameRunningData& m, int rankIndex) {
    const auto it = m.mAllSelfRankInfo.find(rankIndex);
    return it == m.mAllSelfRankInfo.end() ? nullptr : &it->second;
}

Rankings::ExRankData Rankings::GetExRankData(const GameRunningData& m, int index) {
    const auto it = m.mExRankDataDic_.find(index);
    return it == m.mExRankDataDic_.end() ? ExRankData(0, 0, 0) : it->second;
}

int Rankings::MonthCardIndex() {
    const auto o = SaveLink::Owners();
    if (!o) return 0;
    return o->C.IsBoughtDistinguishedMonthCard() ? 2 : 0;
}

PlayerInfo Rankings::GetPlayerSelfInfo(const GameRunningData& m) {
    PlayerInfo card(m.mAvatarIndex_, m.mRankLevel_, m.mNameStr_, GameManager::Country(), m.mSignStr_);
    const auto o = SaveLink::Owners();
    const int plane = o ? o->C.mCurSelectedPlaneIndex_ : 0;
    card.Init(VipIndex(m), m.mTotalGameTime_, m.mTotalKillCount_, plane, m.mAchieveStage_, m.mAchieveWave_,
              m.mSexIndex_, MonthCardIndex());
    card.mEquipedEquipmentDic_ = m.mEquipedGoodDic_;
    // Null talents and planes are skipped, so the card has no entry for them.
    for (const auto& [type, talent] : m.mTalentSkillDataMap_)
        if (talent) card.mTalentLvDic_[type] = talent->mLv_;
    for (const auto& [index, p] : m.mAllPlaneDataDic_)
        if (p) card.mPlaneDataDic_[index] = {p->mGotTag_, p->mLv_()};
    return card;
}

}  // namespace game
