/*
 * Loads one expedition event and sorts what its row links to. Init copies the picture paths and
 * texts, empties the four lists and then goes by row number: rows 0 to 2 fill the wave lists, the
 * quiz row fills the questions, and other rows leave all four empty. Init chooses the wave list to
 * fill through GetBattleWaveData, the same method that gives access to it afterwards.
 */
#include "model/records/ExpeditionEventData.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameDataViews.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Random.h"

namespace game {

namespace {

using V = VornGameDataId;
constexpr int kEventTable = Num(V::GD_TYPE_ExpeditionEvent);
constexpr int kWaveTable = Num(V::GD_TYPE_Expedition);
constexpr int kQuestionTable = Num(V::GD_TYPE_Questions);
// The one event row whose links are read as questions; it has to match the row's place in the
// table.
constexpr int kQuizRow = 6;

std::string Text(const GameDataContainer& vorn, int row, V column) {
    return std::string(vorn.GetGameDataString(kEventTable, row, Num(column)));
}

}  // namespace

void ExpeditionEventData::Init(const GameDataContainer& vorn, int row) {
    // The node pictures are the same for every event: all come from row 0.
    mNormalLevelLockPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_NormalLevelLock_String);
    mNormalLevelUnLockPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_NormalLevelUnLock_String);
    mEliteLevelLockPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_EliteLevelLock_String);
    mEliteLevelUnLockPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_EliteLevelUnLock_String);
    mBossLevelLockPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_BossLevelLock_String);
    mBossLevelUnLockPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_BossLevelUnLock_String);
    mLevelPassPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_LevelPass_String);
    mRandomLevelPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_RandomLevel_String);
    mDemonLevelPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_DemonLevel_String);
    mAngelLevelPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_AngelLevel_String);
    mBusinessmanLevelPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_BusinessmanLevel_String);
    mSelectNowPath_ = Text(vorn, 0, V::GD_ID_ExpeditionEvent_SelectNow_String);
    mTitle_ = Text(vorn, row, V::GD_ID_ExpeditionEvent_Title_String);
    mDescribe_ = Text(vorn, row, V::GD_ID_ExpeditionEvent_Describe_String);
    // Emptied before the row is looked at, so a record read again for another row keeps nothing of
    // the old one.
    mBattleWaveDataList_.clear();
    mBattleWaveDataList2_.clear();
    mBattleWaveDataList3_.clear();
    mFAQDataList_.clear();
    if (row >= 0 && row <= 2) {
        ForEachLink(vorn, kEventTable, row, [&](int table, int linked, const std::vector<int>& values) {
            // The link's first value is the difficulty. The range test is needed because
            // GetBattleWaveData turns any unknown number into the first list: a 5 would otherwise
            // add its wave to difficulty 0.
            if (table != kWaveTable || values.empty() || values[0] < 0 || values[0] > 2) return;
            // Builds the wave in place, in link order. Its constructor may draw a random first
            // reward, so reading an event can use up random numbers.
            GetBattleWaveData(values[0]).emplace_back(vorn, kWaveTable, linked);
        });
    } else if (row == kQuizRow) {
        ForEachLink(vorn, kEventTable, row, [&](int table, int linked, const std::vector<int>&) {
            if (table != kQuestionTable) return;
            ExpeditionModeFAQData faq;
            faq.mQuestion_ =
                std::string(vorn.GetGameDataString(kQuestionTable, linked, Num(V::GD_ID_Questions_Question_String)));
            // The answer is true for list value 1 and false for any other.
            faq.mAnswer_ = vorn.GetGameDataList(kQuestionTable, linked, Num(V::GD_ID_Questions_Answer_List)) == 1;
            mFAQDataList_.push_back(std::move(faq));
        });
    }
}

// Gives the list itself, not a copy, so what a caller changes stays changed in the record.
std::vector<BattleWaveData>& ExpeditionEventData::GetBattleWaveData(int index) {
    if (index == 2) return mBattleWaveDataList3_;
    if (index == 1) return mBattleWaveDataList2_;
    return mBattleWaveDataList_;
}

const ExpeditionModeFAQData* ExpeditionEventData::GetRandomExpeditionModeFAQData() const {
    if (mFAQDataList_.empty()) return nullptr;
    // The range's end is exclusive, so four questions give 0 to 3. The pointer leads into the list
    // and holds only until Init runs again.
    return &mFAQDataList_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mFAQDataList_.size())))];
}

}  // namespace game
