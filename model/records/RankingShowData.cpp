#include "model/records/RankingShowData.h"

#include "controller/GameManager.h"

namespace game {

int RankingShowData::mExclusiveIndex() const {
    return GameManager::IsChina() ? mMonthCardIndex_ : mVipIndex_;
}

}  // namespace game
