/*
 * Picks which of the row's two stored marks applies, by region.
 */
#include "model/records/RankingShowData.h"

#include "model/GameRunState.h"

namespace game {

int RankingShowData::mExclusiveIndex() const {
    return GameRunState::IsChina() ? mMonthCardIndex_ : mVipIndex_;
}

}  // namespace game
