// The PvP records: level wave sets, rank tiers and their floors, the win-count pass, the quick-chat phrases and
// the interaction skills; the preparation of a PvP stage.
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/links/ChatLinks.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

namespace {

using V = VornGameDataId;

// Rows of table 82 by match kind.
constexpr int kCoinLevelEnd = 40;
// Each end is exclusive and starts the next range: coin rows are 0-39, diamond 40-79, coin bosses
// 80-86 and diamond bosses 87-92. Row 94 alone is the enemy level.
constexpr int kDiamondLevelEnd = 80;
constexpr int kCoinBossLevelEnd = 87;
constexpr int kDiamondBossLevelEnd = 93;
constexpr int kEnemyLevelRow = 94;
// A row used in a wave less than this many waves ago is not drawn again for a pickup.
constexpr int kSkillReuseWaves = 4;
// Marks "no floor found yet" in GetPvpRankPhasesMinValue, so it has to lie above every real floor.
constexpr int kNoFloor = 10000;

// Accepts only text that is a number from start to end: "12" gives 12, while "12a", " 12", an
// empty text and a number too large for int give none.
std::optional<int> Whole(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The wave index named by the random text of a wave set drawn from `list`; -1 for none.
int RandomWaveIndex(const std::vector<BattleWaveData>& list) {
    if (list.empty()) return -1;
    const auto& set = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    std::string text = set.mWaveCreateRandomStr_;
    // The text may offer several waves separated by slashes, of which one is drawn: "3/5/8" gives
    // 3, 5 or 8.
    if (text.find('/') != std::string::npos) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t at; (at = text.find('/', start)) != std::string::npos; start = at + 1)
            parts.push_back(text.substr(start, at - start));
        // The loop stops at the last slash, so the part after it is added here.
        parts.push_back(text.substr(start));
        text = parts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))];
    }
    // A part that is no whole number ends as -1, the same answer as for an empty list.
    return Whole(text).value_or(-1);
}

}  // namespace

// Builds the full list of level wave sets and sorts copies of them by row into one list per kind.
// All lists are cleared first, so a repeated call does not double them.
void GameRunningData::InitPvpLevelData() {
    mPvpBattleWaveDataList_.clear();
    mPvpCoinLevelWaveDataList_.clear();
    mPvpDiamondLevelWaveDataList_.clear();
    mPvpCoinBossLevelWaveDataList_.clear();
    mPvpDiamondBossLevelWaveDataList_.clear();
    mPvpEnemyLevelWaveDataList_.clear();
    const auto vorn = BaseItemData::GetVornData();
    const GameDataContainer& container = ContainerOf(vorn);
    const int rows = vorn.GetGameDataCount(V::GD_TYPE_PvpLevel);
    for (int r = 0; r < rows; ++r) {
        // The reference points into the growing list and is valid only until the next
        // emplace_back, which may move the elements; it is used up within this pass.
        const BattleWaveData& set = mPvpBattleWaveDataList_.emplace_back(container, Num(V::GD_TYPE_PvpLevel), r);
        // The tests depend on their order, as each checks only the upper end and leaves the lower
        // one to the tests before it.
        if (r < kCoinLevelEnd)
            mPvpCoinLevelWaveDataList_.push_back(set);
        else if (r < kDiamondLevelEnd)
            mPvpDiamondLevelWaveDataList_.push_back(set);
        else if (r < kCoinBossLevelEnd)
            mPvpCoinBossLevelWaveDataList_.push_back(set);
        else if (r < kDiamondBossLevelEnd)
            mPvpDiamondBossLevelWaveDataList_.push_back(set);
        else if (r == kEnemyLevelRow)
            mPvpEnemyLevelWaveDataList_.push_back(set);
    }
}

// The pointer leads to the member list itself, so its contents change when InitPvpLevelData runs
// again. An unknown type gives null.
const std::vector<BattleWaveData>* GameRunningData::GetPvpBattleWaveByType(int type) const {
    switch (type) {
        case 0:
            return &mPvpCoinLevelWaveDataList_;
        case 1:
            return &mPvpDiamondLevelWaveDataList_;
        case 2:
            return &mPvpCoinBossLevelWaveDataList_;
        case 3:
            return &mPvpDiamondBossLevelWaveDataList_;
        case 4:
            return &mPvpEnemyLevelWaveDataList_;
        default:
            return nullptr;
    }
}

void GameRunningData::SetCurrentPvpData(int type) {
    StageData* stage = mCurrentStageData_.get();
    if (!stage || stage->mActivityType_ != ActivityType::ePvp) return;
    // Only the four match kinds have levels; any other kind leaves the stage's waves as they are.
    if (type < 0 || type > 3) {
        engine::Log::Warning(fmt::format("SetCurrentPvpData: {} is no match kind, the waves stay", type));
        return;
    }
    // The stage gets its own copy of the sets. The dereference relies on the range check above,
    // since types 0 to 3 all have a list.
    stage->mBattleWaveDataList_ = *GetPvpBattleWaveByType(type);
}

// Draws a boss wave for the current stake: the three coin stakes share one list and the diamond
// stake has its own. Any other stake gives -1, as does a draw that names no wave.
int GameRunningData::GetPvpRandomBossWaveIndex() {
    switch (Link<IAXChatManager>::Get().mPvpFriendlyType()) {
        case 1:  // eCoin1000
        case 2:  // eCoin5000
        case 3:  // eCoin10000
            return RandomWaveIndex(mPvpCoinBossLevelWaveDataList_);
        case 4:  // eDiamond100
            return RandomWaveIndex(mPvpDiamondBossLevelWaveDataList_);
        default:
            return -1;
    }
}

int GameRunningData::GetPvpRandomEnemyWaveIndex() {
    return RandomWaveIndex(mPvpEnemyLevelWaveDataList_);
}

void GameRunningData::InitPvpRankScoreData() {
    mPvpRankScoreDataList_.clear();
    mPvpRankScorePhases_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(V::GD_TYPE_RankPoints);
    for (int r = 0; r < rows; ++r) {
        PvpRankScoreData& tier = mPvpRankScoreDataList_[r];
        tier.Init(r);
        // The phase lists hold row numbers, not tiers, so both containers have to be rebuilt
        // together; LowestNeedOfPhase looks the rows up with at(), which throws for an unknown
        // one.
        mPvpRankScorePhases_[tier.mRankPhasesType_].push_back(r);
    }
}

PvpRankScoreData* GameRunningData::GetPvpRankScoreData(int index) {
    const auto it = mPvpRankScoreDataList_.find(index);
    return it == mPvpRankScoreDataList_.end() ? nullptr : &it->second;
}

// Finds the highest tier the score has reached, provided that needs rise with the row. With needs
// of 0, 100 and 300, a score of 100 already gives the 100 tier, and 299 still does. A score below
// the first need gives the first tier.
const PvpRankScoreData* GameRunningData::GetPvpRankScoreDataByScore(int score) const {
    if (mPvpRankScoreDataList_.empty()) return nullptr;
    const PvpRankScoreData* previous = nullptr;
    for (const auto& [row, tier] : mPvpRankScoreDataList_) {
        if (tier.mNeedScore_ > score) return previous ? previous : &tier;
        previous = &tier;
    }
    return previous;
}

int GameRunningData::LowestNeedOfPhase(PvpRankPhasesType phase) const {
    const auto it = mPvpRankScorePhases_.find(phase);
    // A phase without tiers returns the largest int, so it never wins a minimum.
    int lowest = std::numeric_limits<int>::max();
    if (it == mPvpRankScorePhases_.end()) return lowest;
    for (const int row : it->second) lowest = std::min(lowest, mPvpRankScoreDataList_.at(row).mNeedScore_);
    return lowest;
}

// Finds the lowest score of the phase the player is in. If needs of 600, 700 and 800 form one
// phase and 900 starts the next, a score of 750 has the floor 600.
int GameRunningData::GetPvpRankPhasesMinValue(int score) const {
    int v = kNoFloor;
    const PvpRankScoreData* previous = nullptr;
    for (const auto& [row, tier] : mPvpRankScoreDataList_) {
        if (tier.mNeedScore_ > score) {
            const PvpRankPhasesType p = (previous ? previous : &tier)->mRankPhasesType_;
            // The loop runs on over the higher tiers, but the minimum keeps the lower floor, so
            // with rising needs the first unreached tier decides. Phase e600 has the floor 0
            // whatever its tiers need.
            v = p == PvpRankPhasesType::e600 ? 0 : std::min(v, LowestNeedOfPhase(p));
        }
        previous = &tier;
    }
    if (v != kNoFloor) return v;
    // The score reaches every tier: the floor of the last phase (eOther, or the last tier's when none is eOther).
    if (mPvpRankScorePhases_.count(PvpRankPhasesType::eOther)) return LowestNeedOfPhase(PvpRankPhasesType::eOther);
    // No tier was visited, so the table is empty.
    if (!previous) return 0;
    return previous->mRankPhasesType_ == PvpRankPhasesType::e600 ? 0 : LowestNeedOfPhase(previous->mRankPhasesType_);
}

std::vector<bool> GameRunningData::mPvpRankRewardGetBits() const {
    // A bit's position is the tier's place in map order; SetmPvpRankRewardGetBits walks the same
    // map and depends on that order.
    std::vector<bool> bits;
    for (const auto& [row, tier] : mPvpRankScoreDataList_) bits.push_back(tier.mGotTag_);
    return bits;
}

void GameRunningData::SetmPvpRankRewardGetBits(const std::vector<bool>& bits) {
    std::size_t i = 0;
    for (auto& [row, tier] : mPvpRankScoreDataList_) {
        // Tiers beyond the end of the list are reset to not collected, and surplus bits are
        // ignored.
        tier.mGotTag_ = i < bits.size() && bits[i];
        ++i;
    }
}

void GameRunningData::InitPvpBattlePassData() {
    mPvpBattlePassDic_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(V::GD_TYPE_Pvp_BattlePass);
    // Carries the total wins from step to step: each Init receives the total of the step before
    // it, so the rows have to be set up in ascending order.
    int allWins = 0;
    for (int r = 0; r < rows; ++r) {
        PvpBattlePass& step = mPvpBattlePassDic_[r];
        step.Init(r, allWins);
        allWins = step.mCurrentNeedAllWins_;
    }
}

PvpBattlePass* GameRunningData::GetPvpBattlePassDataByIndex(int index) {
    const auto it = mPvpBattlePassDic_.find(index);
    return it == mPvpBattlePassDic_.end() ? nullptr : &it->second;
}

void GameRunningData::InitPvpChatMessageData() {
    const int rows = BaseItemData::GetVornData().GetGameDataCount(V::GD_TYPE_Phrase);
    for (int r = 0; r < rows; ++r) mPvpChatMessageDic_[r] = PvpChatMessage(r);
}

// Collects the phrases of the type and draws one, each with the same chance. The result points
// into the dictionary and is null when no phrase has the type.
const PvpChatMessage* GameRunningData::GetPvpChatMessageDataByType(int type) const {
    std::vector<const PvpChatMessage*> phrases;
    for (const auto& [row, phrase] : mPvpChatMessageDic_)
        if (phrase.mType_ == type) phrases.push_back(&phrase);
    if (phrases.empty()) return nullptr;
    return phrases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(phrases.size())))];
}

void GameRunningData::InitIncreaseDmgStageSkillData() {
    mIncreaseDmgStageSkilDic_.clear();
    const IInteractionSkill::MakerFn& make = IInteractionSkill::Maker();
    // The skill objects come with the battle module, which installs their maker; a program without it has none.
    if (!make) {
        engine::Log::Error("InitIncreaseDmgStageSkillData: no interaction-skill maker installed, no records made");
        return;
    }
    const int rows = BaseItemData::GetVornData().GetGameDataCount(V::GD_TYPE_InteractSkill);
    // A row for which the maker returns nothing is left out, so a lookup by row can come back
    // null.
    for (int r = 0; r < rows; ++r)
        if (auto skill = make(r)) mIncreaseDmgStageSkilDic_[r] = std::move(skill);
}

std::shared_ptr<IInteractionSkill> GameRunningData::GetInteractionSkillData(int index) const {
    const auto it = mIncreaseDmgStageSkilDic_.find(index);
    return it == mIncreaseDmgStageSkilDic_.end() ? nullptr : it->second;
}

// Draws a skill for a pickup, leaving out the one drawn last and those used in recent waves, then
// remembers the draw in the chat manager for the next call.
std::shared_ptr<IInteractionSkill> GameRunningData::GetRandomInteractionSkillData() {
    IAXChatManager& chat = Link<IAXChatManager>::Get();
    const GameRunState* run = IModelHost::State();
    const int wave = run ? run->GetCurrentWaveIndex() : 0;
    std::vector<int> candidates;
    for (const auto& [row, skill] : mIncreaseDmgStageSkilDic_) {
        if (row == chat.mRandomAtkSkillIndex()) continue;
        const int used = chat.GetPvpAtkSkillUseInfoBySkillId(row);
        // A stored wave of 0 means the skill was not used. In wave 10, a skill used in wave 7 is
        // skipped (3 waves ago), while one used in wave 6 is allowed again.
        if (used != 0 && wave - used < kSkillReuseWaves) continue;
        candidates.push_back(row);
    }
    // When everything is ruled out, row 0 serves as fallback, and the remembered draw stays as it
    // was.
    if (candidates.empty()) return GetInteractionSkillData(0);
    const int row = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    chat.SetRandomAtkSkillIndex(row);
    return GetInteractionSkillData(row);
}

}  // namespace game
