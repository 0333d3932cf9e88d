#pragma once

#include "model/records/BattleWaveData.h"
#include "model/records/ExpeditionModeFAQData.h"

#include <string>
#include <vector>

namespace game {

class GameDataContainer;

// One expedition event (a row of the second container's table 67): its title and description, the node
// pictures (row 0's for every record), the wave sets of the three difficulties (battle rows 0..2) and the quiz
// questions (row 6).
class ExpeditionEventData {
public:
    int mIndex_ = 0;
    std::string mNormalLevelLockPath_;
    std::string mNormalLevelUnLockPath_;
    std::string mEliteLevelLockPath_;
    std::string mEliteLevelUnLockPath_;
    std::string mBossLevelLockPath_;
    std::string mBossLevelUnLockPath_;
    std::string mLevelPassPath_;
    std::string mRandomLevelPath_;
    std::string mDemonLevelPath_;
    std::string mAngelLevelPath_;
    std::string mBusinessmanLevelPath_;
    std::string mSelectNowPath_;
    std::string mTitle_;
    std::string mDescribe_;
    std::vector<BattleWaveData> mBattleWaveDataList_;
    std::vector<BattleWaveData> mBattleWaveDataList2_;
    std::vector<BattleWaveData> mBattleWaveDataList3_;
    std::vector<ExpeditionModeFAQData> mFAQDataList_;

    void Init(const GameDataContainer& vorn, int row);
    // The wave sets of difficulty 2 for 2, of 1 for 1, of 0 for any other value.
    std::vector<BattleWaveData>& GetBattleWaveData(int index);
    // A question drawn uniformly; null when the event has none.
    const ExpeditionModeFAQData* GetRandomExpeditionModeFAQData() const;
};

}  // namespace game
