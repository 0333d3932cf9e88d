/*
 * Holds the core of the player model: host access, the current stage, the player's name, endless
 * records and the loaders that turn table rows into stage, level and plane records. Controller
 * state and save marking are reached through IModelHost, and a null host is tolerated. The loaders
 * fill member lists that later lookups read by position or key. Apart from the plane loader, the
 * table loaders append without clearing the lists, so running one twice on the same model would
 * add its rows again.
 */
#include "model/GameRunningData.h"

#include "framework/data/BulletGroupList.h"
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"
#include "model/ModelUiLink.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "model/records/StageAward.h"
#include "model/records/StageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "protocol/Plane.pb.h"

namespace game {

namespace {

constexpr int kActivityLevelTable = Num(VornGameDataId::GD_TYPE_Activity_Level);
constexpr int kRookieTable = Num(VornGameDataId::GD_TYPE_Rookie);
constexpr int kHonorRoadShowTable = Num(VornGameDataId::GD_TYPE_HRShow);
constexpr int kLevelExpTable = Num(GameDataId::GD_TYPE_LevelExp);
constexpr int kLevelExpColumn = Num(GameDataId::GD_ID_LevelExp_Exp_Int);
constexpr int kNextLevelColumn = Num(GameDataId::GD_ID_LevelExp_NextLevel_Data);

}  // namespace

// These start values are repeated in Internal_Reset, so change both together.
bool GameRunningData::EnableDebugTools = false;
bool GameRunningData::IsShowActivityPvpMark = true;

void GameRunningData::Internal_Reset() {
    EnableDebugTools = false;
    IsShowActivityPvpMark = true;
    SetPaymentDataSource({});
}

ENGINE_RESET_HOOK(&GameRunningData::Internal_Reset)

GameRunningData::GameRunningData()
    : mGemWheelData_(std::make_shared<GemWheelData>()), mUiLink_(BindModelUiLink(*this)) {}

// Defined here because members such as the vector of Email need the full element type for
// destruction, and the header only forward-declares it.
GameRunningData::~GameRunningData() = default;

void GameRunningData::MarkSection(Section section) {
    if (IModelHost* host = IModelHost::Get()) host->MarkSection(section);
}

bool GameRunningData::IsArchiveLoaded() const {
    const IModelHost* host = IModelHost::Get();
    return host && host->IsArchiveLoaded();
}

// The returned pointer is borrowed: the run state or this model keeps the ownership, so don't hold
// it across a stage change.
StageData* GameRunningData::GetCurrentStageData() const {
    const GameRunState* run = IModelHost::State();
    // Endless mode alone is not enough: while the game state is still eNormal, the chosen stage is
    // answered.
    if (run && run->GetGameModeType() == GameModeType::eEndlessMode && run->GetGameState() != GameState::eNormal)
        return run->mEndlessFakeStageData_.get();
    return mCurrentStageData_.get();
}

const std::string& GameRunningData::PlayerName() {
    if (mNameStr_.empty()) {
        // The hash of the local date and time: the tick count's halves combined, the two kind bits clear.
        const std::int64_t localTicks =
            engine::Clock::UtcNowTicks() +
            (engine::Clock::LocalNowMs() - engine::Clock::UtcNowMs()) * engine::Clock::kTicksPerMs;
        const auto ticks = static_cast<std::uint64_t>(localTicks) & 0x3FFFFFFFFFFFFFFFull;
        // Folds 64 bits into 32, e.g. 0x08DC000000000001 gives 0x00000001 ^ 0x08DC0000 =
        // 148635649. The result is signed, so a low half with its top bit set yields a name with a
        // minus sign.
        const auto hash =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
        mNameStr_ = "Player" + std::to_string(hash);
    }
    return mNameStr_;
}

void GameRunningData::SetPlayerName(const std::string& name) {
    if (!name.empty()) mNameStr_ = name;
}

std::vector<bool> GameRunningData::mStageAwardGetBits() const {
    std::vector<bool> bits;
    bits.reserve(mStageAwardList_.size());
    for (const auto& award : mStageAwardList_) bits.push_back(award->mGotTag_);
    return bits;
}

void GameRunningData::SetmStageAwardGetBits(const std::vector<bool>& bits) {
    // The award list decides the length: with three awards, bits {true} give true, false, false,
    // and surplus bits are dropped. On an empty list nothing is kept, so the awards must be loaded
    // first.
    for (std::size_t i = 0; i < mStageAwardList_.size(); ++i)
        mStageAwardList_[i]->mGotTag_ = i < bits.size() && bits[i];
}

bool GameRunningData::UpdateEndlessData(int endlessWave, int time) {
    // With a best of wave 12 in 300, (13, 500) wins despite the longer time, (12, 280) improves
    // only the time, and (12, 300) changes nothing.
    if (endlessWave > mEndlessWave_) {
        mEndlessWave_ = endlessWave;
        mEndlessTime_ = time;
        return true;
    }
    if (endlessWave == mEndlessWave_ && time < mEndlessTime_) {
        mEndlessTime_ = time;
        return true;
    }
    return false;
}

void GameRunningData::InitStageData(const GameDataContainer&) {
    // Normal stages always come from the first container, whichever one is passed.
    const GameDataContainer& kesh = ContainerOf(BaseItemData::GetKeshData());
    constexpr int table = Num(GameDataId::GD_TYPE_StageShow);
    const int rows = kesh.GetGameDataCount(table);
    for (int r = 0; r < rows; ++r) {
        auto stage = std::make_shared<StageData>();
        stage->Init(kesh, table, r);
        mShowStageDataList_.push_back(stage);
        engine::Log::Info("Add ShowStage " + stage->mName_());
        // A negative sort id keeps a stage out of this list, though it is still shown. Both lists
        // share the same object, so the wave counts set by AfterStageDataInit show through either
        // one.
        if (stage->mSortId_ >= 0) mAllStageDataList_.push_back(stage);
    }
    AfterStageDataInit();
}

void GameRunningData::AfterStageDataInit() {
    // The first two stages are the tutorial-length ones, whatever the table says.
    constexpr int kWaveCounts[] = {10, 20};
    if (mShowStageDataList_.size() < 2)
        engine::Log::Warningf("AfterStageDataInit: {} shown stages, 2 expected", mShowStageDataList_.size());
    // The second bound covers a short list: a single shown stage gets 10 waves and the warning
    // above.
    for (std::size_t i = 0; i < 2 && i < mShowStageDataList_.size(); ++i)
        mShowStageDataList_[i]->SetStageWaveCount(kWaveCounts[i]);
}

void GameRunningData::InitActivityModeGameData(const GameDataContainer& container) {
    const int rows = container.GetGameDataCount(kActivityLevelTable);
    for (int r = 0; r < rows; ++r) {
        auto stage = std::make_shared<StageData>();
        stage->InitDataFromVorn(container, kActivityLevelTable, r, false);
        mActivityModeDataList_.push_back(std::move(stage));
    }
}

void GameRunningData::InitFirstPlayStageData(const GameDataContainer& container) {
    const int rows = container.GetGameDataCount(kRookieTable);
    for (int r = 0; r < rows; ++r) {
        auto stage = std::make_shared<StageData>();
        stage->InitDataFromVorn(container, kRookieTable, r, true);
        mFirstPlayModeDataList_.push_back(std::move(stage));
    }
}

void GameRunningData::InitBattleScenePlayerLevelUpNeedExpAndSkillInfos(const GameDataContainer& container) {
    const int rows = container.GetGameDataCount(kLevelExpTable);
    // The table is a chain from row 0; a loop in the chain would never end, so each row is visited once.
    std::vector<bool> visited(static_cast<std::size_t>(std::max(rows, 0)), false);
    int row = 0;
    while (row >= 0 && row < rows && !visited[static_cast<std::size_t>(row)]) {
        visited[static_cast<std::size_t>(row)] = true;
        mPlayerLevelUpNeedExpListInBattleScene_.push_back(
            container.GetGameDataInt(kLevelExpTable, row, kLevelExpColumn));
        // Taken after the push, so levels count from 1 while the experience list counts from 0: a
        // chain 0, 2, 1 stores its needs at indexes 0 to 2 and its skills under levels 1 to 3.
        const int level = static_cast<int>(mPlayerLevelUpNeedExpListInBattleScene_.size());
        auto& skills = mPlayerLevelUpCanGetSkillsDic_[level];
        // The lookup above has already created the entry, so a level without skill links holds an
        // empty list rather than being absent.
        skills.clear();
        ForEachLink(container, kLevelExpTable, row, [&](int table, int skillRow, const std::vector<int>&) {
            // Links to other tables are skipped; the linked row number itself serves as the skill
            // type.
            if (table == ItemTable::kStageSkill) skills.push_back(static_cast<StageSkillType>(skillRow));
        });
        row = container.GetGameDataElement(kLevelExpTable, row, kNextLevelColumn).second;
    }
    // A chain that ends normally leaves the row outside the table; one still inside means the walk
    // stopped at a row it had already visited. The levels gathered so far are kept.
    if (row >= 0 && row < rows)
        engine::Log::Warningf("InitBattleScenePlayerLevelUpNeedExpAndSkillInfos: row {} loops", row);
}

void GameRunningData::InitHonorRoadStageData(const GameDataContainer& container) {
    const int rows = container.GetGameDataCount(kHonorRoadShowTable);
    for (int r = 0; r < rows; ++r) {
        auto stage = std::make_shared<StageData>();
        stage->InitDataFromHonorRoad(container, kHonorRoadShowTable, r);
        mHonorRoadStageDataList_.push_back(std::move(stage));
    }
}

void GameRunningData::InitBulletEmitterCreatePathArray() {
    mBulletGroupList_ = engine::Resources::Load<BulletGroupList>("KeshImport/BulletPictureList");
}

void GameRunningData::InitAllPlaneData() {
    // Rebuilding replaces every plane object, so progress held in the old ones leaves the map; run
    // this before restoring saved planes.
    mAllPlaneDataDic_.clear();
    const int rows = BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_Planes);
    for (int i = 0; i < rows; ++i) {
        auto plane = std::make_shared<PlayerPlaneData>();
        plane->Init(i);
        // Only the plane of row 0 starts out owned.
        plane->mGotTag_ = i == 0;
        mAllPlaneDataDic_[i] = std::move(plane);
    }
}

}  // namespace game
