// The level-up and start-of-battle skill offers: candidates of a level-table row, weights, the priority pass,
// the guaranteed skills, the first-play triples, the endless pool and the honor-road groups.
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/battle/SkillDraw.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

using Select = StageSkill::SelectSkillType;
using T = StageSkillType;

// The filler's weight in the normal level-up offer; the endless offers use the same.
constexpr int kFillerWeight = 50;
// These two replace the computed weight outright; they are not added to it or multiplied with it.
constexpr int kPaidFavouredWeight = 140;
constexpr int kPaidLowerWeight = 70;
constexpr int kEarlyStageCount = 3;
// A skill linked from the level table carries four values: 1 marks a priority skill, 3 the stage sort id up to
// which it is guaranteed.
constexpr std::size_t kLevelLinkValues = 4;
// Zero-based positions in the link's values: priority is the second value and the guarantee is the
// fourth.
constexpr std::size_t kPriorityValue = 1;
constexpr std::size_t kGuaranteeValue = 3;
constexpr int kPriorityFailTimes = 3;
constexpr int kHonorRoadGroups = 6;
constexpr const char* kHonorSkillError = "======GetHonorSkill-Error";

// False when the run or the stage is missing, so the expedition exclusions apply only when both
// are known.
bool IsExpedition(const GameRunState* run, const StageData* stage) {
    return run && run->GetGameModeType() == GameModeType::eActivityMode && stage &&
           stage->mActivityType_ == ActivityType::eExpedition;
}

int LevelRows() {
    return BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_LevelExp);
}

// The kind-15 links of a level-table row, with their values read as four (a shorter link reads the rest as 0).
template <class F>
void ForEachLevelSkill(int row, F&& f) {
    // The values arrive by copy because a short link is padded in place. A link holding 2 and 1
    // becomes 2, 1, 0, 0: its skill still counts as priority, while the guarantee of 0 fails the
    // test for at least 1.
    ForEachLink(BaseItemData::GetKeshData(), GameDataId::GD_TYPE_LevelExp, row,
                [&](int table, int skillRow, std::vector<int> values) {
                    if (table != ItemTable::kStageSkill) return;
                    if (values.size() < kLevelLinkValues) {
                        engine::Log::Warningf("level table row {}: the link to skill {} has {} values, the rest read 0",
                                              row, skillRow, values.size());
                        values.resize(kLevelLinkValues, 0);
                    }
                    f(skillRow, values);
                });
}

}  // namespace

// Changes the weight only for the weapon upgrade at stage indexes 0 to 2, and leaves the caller's
// value alone in every other case. It runs after the paid-difficulty weights, so its result is the
// one that stands.
void GameRunningData::UpdateSkillProperty(int skillId, int& weight) const {
    const GameRunState* run = IModelHost::State();
    if (skillId == static_cast<int>(T::ePlayerWeaponUpgrand) && run && run->mCurrentStageIndex_ < kEarlyStageCount)
        weight = kPaidFavouredWeight;
}

// The first list of the result holds the unlocked skills of the row, whether or not they can be
// drawn; the second is the offer itself. The offer is built in a fixed order: candidates are
// collected, fillers are added, priority skills are taken, the remaining slots are drawn, and last
// a guaranteed skill may replace one of the results.
GameRunningData::SkillOffer GameRunningData::GetLvUpAbleStageSkillsData(int lvDataIndex) {
    SkillOffer result;
    const GameRunState* run = IModelHost::State();
    const StageData* stage = GetCurrentStageData();
    const int rows = LevelRows();
    // An index past the last row uses the last row, and a negative one uses row 0. With 10 rows,
    // index 14 reads row 9. With no rows the clamp still has valid bounds, and the check below
    // skips reading.
    const int row = std::clamp(lvDataIndex, 0, std::max(rows - 1, 0));
    const bool expedition = IsExpedition(run, stage);
    const bool paid = run && run->IsNormalModeType() && run->mIsPayChangeDifficulty_;
    const auto recent = SkillDraw::RecentSkills(mAllGettedStageSkillTypeList_, true);
    SkillDraw draw;
    std::vector<int> priority;
    // Insertion order matters: the replacement draws a position of it.
    std::vector<std::pair<int, std::shared_ptr<StageSkill>>> guaranteed;
    if (rows > 0) {
        ForEachLevelSkill(row, [&](int k, const std::vector<int>& values) {
            if (expedition && k == static_cast<int>(T::ePlayerReborn)) return;
            auto skill = SkillDraw::Make(k);
            if (!skill) return;
            if (skill->IsUnlock()) result.first.push_back(skill);
            if (!skill->IsLvUpCurrentStageValid(Select::kNormal)) return;
            const int guaranteeUpTo = values[kGuaranteeValue];
            // The bound is exclusive: a value of 5 guarantees the skill on stages with sort ids
            // below 5, so on 4 but not on 5. This test comes before the filter on recent skills,
            // so a skill taken recently can still be guaranteed.
            if (guaranteeUpTo >= 1 && stage && stage->mSortId_ < guaranteeUpTo) {
                // A separate instance is made because the first one is moved into the draw. When a
                // row links the same skill twice, the entry is replaced where it stands, so the
                // list keeps one entry per skill and its order.
                auto kept = SkillDraw::Make(k);
                const auto it =
                    std::find_if(guaranteed.begin(), guaranteed.end(), [k](const auto& e) { return e.first == k; });
                if (it != guaranteed.end())
                    it->second = std::move(kept);
                else if (kept)
                    guaranteed.emplace_back(k, std::move(kept));
            }
            // Recent skills stop here, after they may have entered the unlocked list and the
            // guaranteed list, but before they can become priority skills or draw candidates.
            if (recent.count(static_cast<T>(k))) return;
            if (values[kPriorityValue] >= 1) priority.push_back(k);
            int weight = SkillDraw::Weight(*this, static_cast<T>(k));
            if (paid) {
                if (k == static_cast<int>(T::ePlayerWeaponUpgrand) || k == static_cast<int>(T::ePlayerAtkSpeedUpNormal))
                    weight = kPaidFavouredWeight;
                if (k == static_cast<int>(T::ePlayerAtkSpeedUpLower)) weight = kPaidLowerWeight;
            }
            UpdateSkillProperty(k, weight);
            draw.Add(std::move(skill), weight);
        });
    }
    draw.FillShort(kFillerWeight);
    SkillList& offer = result.second;
    // The fail count must be exactly 3, so the pass does not run at 2 or at 4 failures. Activity
    // mode runs it whatever the count.
    const bool priorityPass = run && (run->mPassStageFailTimes_ == kPriorityFailTimes ||
                                      run->GetGameModeType() == GameModeType::eActivityMode);
    // Every round removes at least the picked entry from the priority list, so the loop ends even
    // when no pick can be used. It stops early once the offer has all its slots.
    while (priorityPass && !priority.empty() && static_cast<int>(offer.size()) < SkillDraw::kSlots) {
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(priority.size())));
        const int k = priority[at];
        priority.erase(priority.begin() + static_cast<std::ptrdiff_t>(at));
        auto& cands = draw.candidates();
        const auto it = std::find_if(cands.begin(), cands.end(), [k](const SkillDraw::Candidate& c) {
            return static_cast<int>(c.skill->mSkillType_) == k;
        });
        // The pick may no longer be among the candidates, for instance when the row linked it
        // twice and it was already taken. It is then dropped without using a slot.
        if (it == cands.end()) continue;
        // Take reports the kinds that went with the pick. They are struck from the priority list
        // as well, including repeated entries, so later rounds do not try them.
        for (const T gone : draw.Take(static_cast<std::size_t>(it - cands.begin()), offer, true))
            priority.erase(std::remove(priority.begin(), priority.end(), static_cast<int>(gone)), priority.end());
    }
    draw.DrawInto(offer, SkillDraw::kSlots);
    if (!guaranteed.empty() && !offer.empty()) {
        const bool drawn = std::any_of(offer.begin(), offer.end(), [&](const std::shared_ptr<StageSkill>& s) {
            return std::any_of(guaranteed.begin(), guaranteed.end(),
                               [&](const auto& g) { return g.first == static_cast<int>(s->mSkillType_); });
        });
        // A replacement happens only if none of the guaranteed kinds was drawn, and it swaps a
        // single slot however many skills are guaranteed. The offer keeps its size, and the
        // replaced skill may be one from the priority pass.
        if (!drawn) {
            const auto slot = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(offer.size())));
            const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(guaranteed.size())));
            offer[slot] = guaranteed[pick].second;
        }
    }
    return result;
}

// Waves 2, 3 and 4 give the fixed triples at positions 0, 1 and 2. Any other wave, or a missing
// run state, falls back to the normal offer of row 0. The triples bypass the weights, the
// recent-skill filter and the level checks.
GameRunningData::SkillOffer GameRunningData::GetLvUpAbleStageSkillsDataInFirstPlayModel() {
    const GameRunState* run = IModelHost::State();
    const int counter = run ? run->mCurrentWave_ : 0;
    if (counter < 2 || counter > 4) return GetLvUpAbleStageSkillsData(0);
    SkillOffer result;
    std::vector<int> linked;
    if (LevelRows() > 0) {
        ForEachLevelSkill(0, [&](int k, const std::vector<int>&) {
            linked.push_back(k);
            if (auto s = SkillDraw::Make(k)) result.first.push_back(std::move(s));
        });
    }
    static constexpr std::array<std::array<T, 3>, 3> kTriples{{
        {T::ePlayerMaxHpChange, T::ePlayerWeaponUpgrand, T::ePlayerHpChange},
        {T::ePlayerAtkUpNormal, T::ePlayerCriNormal, T::ePlayerAtkSpeedUpNormal},
        {T::eAddEmitterGroupMissileFire, T::eAddEmitterGroupMissileIce, T::eAddEmitterGroupMissileElectric},
    }};
    for (const T kind : kTriples[static_cast<std::size_t>(counter - 2)]) {
        auto skill = SkillDraw::Make(kind);
        if (!skill) continue;
        // The third triple may hold skills that row 0 does not link. They are added to the first
        // list too, so that it covers everything offered; linked ones are already there and must
        // not appear twice.
        if (counter == 4 && std::find(linked.begin(), linked.end(), static_cast<int>(kind)) == linked.end())
            result.first.push_back(skill);
        result.second.push_back(std::move(skill));
    }
    return result;
}

// Built on the first call from all level rows and then returned from the cache. A skill is kept
// once, at its first appearance, and only if it was unlocked when the list was built; a later
// unlock does not add to a list already cached.
const GameRunningData::SkillList& GameRunningData::EndlessAvailableSkillList() {
    if (mEndlessAvailableSkillList_) return *mEndlessAvailableSkillList_;
    SkillList pool;
    std::vector<int> seen;
    const int rows = LevelRows();
    for (int r = 0; r < rows; ++r) {
        ForEachLevelSkill(r, [&](int k, const std::vector<int>&) {
            if (std::find(seen.begin(), seen.end(), k) != seen.end()) return;
            // Marked before the skill is made, so one that is locked or cannot be made is not
            // tried again for later rows.
            seen.push_back(k);
            auto skill = SkillDraw::Make(k);
            if (skill && skill->IsUnlock()) pool.push_back(std::move(skill));
        });
    }
    mEndlessAvailableSkillList_ = std::move(pool);
    return *mEndlessAvailableSkillList_;
}

GameRunningData::SkillOffer GameRunningData::GetStageSkillsDataInEndless() {
    SkillOffer result;
    const auto recent = SkillDraw::RecentSkills(mAllGettedStageSkillTypeList_, true);
    SkillDraw draw;
    for (const auto& pooled : EndlessAvailableSkillList()) {
        if (pooled->IsUnlock()) result.first.push_back(pooled);
        if (!pooled->IsLvUpVaild(Select::kNormal) || recent.count(pooled->mSkillType_)) continue;
        // A new instance enters the draw, so the offer does not hand out the pooled object. The
        // pooled one serves for the checks and for the first list.
        draw.Add(SkillDraw::Make(pooled->mSkillType_), SkillDraw::Weight(*this, pooled->mSkillType_));
    }
    draw.FillShort(kFillerWeight);
    draw.DrawInto(result.second, SkillDraw::kSlots);
    return result;
}

// With isMustPowerUp the weapon upgrade is placed first, and its kind is passed as the seed of the
// exclusion set. Null entries in excludeSkillList are ignored, and honor road mode also leaves out
// the experience skill.
GameRunningData::SkillList GameRunningData::GetAvailableStageSkillInEndless(int count,
                                                                            const SkillList& excludeSkillList,
                                                                            bool isMustPowerUp) {
    SkillList offer;
    std::vector<T> seed;
    if (isMustPowerUp) {
        if (auto first = SkillDraw::Make(T::ePlayerWeaponUpgrand)) offer.push_back(std::move(first));
        seed.push_back(T::ePlayerWeaponUpgrand);
    }
    auto excluded = SkillDraw::RecentSkills(mAllGettedStageSkillTypeList_, true, seed);
    for (const auto& s : excludeSkillList)
        if (s) excluded.insert(s->mSkillType_);
    const GameRunState* run = IModelHost::State();
    const bool honorRoad = run && run->GetGameModeType() == GameModeType::eHonorRoadMode;
    SkillDraw draw;
    for (const auto& pooled : EndlessAvailableSkillList()) {
        const T kind = pooled->mSkillType_;
        if (!pooled->IsLvUpVaild(Select::kNormal) || excluded.count(kind)) continue;
        if (honorRoad && kind == T::ePlayerExpRise) continue;
        draw.Add(SkillDraw::Make(kind), SkillDraw::Weight(*this, kind));
    }
    draw.FillShort(kFillerWeight);
    draw.DrawInto(offer, count);
    return offer;
}

// The pointer leads into the stored group, so it must not be kept across
// InitHonorRoadFixLevelStageSkill, which clears the groups. Null means that no skill was linked
// under that index.
const std::vector<int>* GameRunningData::GetHonorRoadFixLevelSkillByIndex(int index) const {
    const auto it = mHonorRoadFixLevelSkillGroup_.find(index);
    return it == mHonorRoadFixLevelSkillGroup_.end() ? nullptr : &it->second;
}

void GameRunningData::InitHonorRoadFixLevelStageSkill() {
    mHonorRoadFixLevelSkillGroup_.clear();
    ForEachLink(BaseItemData::GetVornData(), VornGameDataId::GD_TYPE_HonorRoad, 0,
                [&](int table, int row, const std::vector<int>& values) {
                    if (table != ItemTable::kStageSkill) return;
                    // The first value of the link is the group number, and a link without values
                    // goes to group 0. Rows keep their link order, which later sets their tags.
                    mHonorRoadFixLevelSkillGroup_[values.empty() ? 0 : values[0]].push_back(row);
                });
    mCanUseRandIndex_.clear();
    for (int g = 0; g < kHonorRoadGroups; ++g) mCanUseRandIndex_.push_back(g);
}

// Groups are drawn without repetition: each call uses up one index, and the list is refilled with
// 0 to 5 only when empty. Starting from a full list, six calls in a row return six different
// groups.
GameRunningData::SkillList GameRunningData::GetFixStageSkillInHonorRoad(int count) {
    if (mCanUseRandIndex_.empty())
        for (int g = 0; g < kHonorRoadGroups; ++g) mCanUseRandIndex_.push_back(g);
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(mCanUseRandIndex_.size())));
    const int group = mCanUseRandIndex_[at];
    mCanUseRandIndex_.erase(mCanUseRandIndex_.begin() + static_cast<std::ptrdiff_t>(at));
    SkillList skills;
    if (const std::vector<int>* rows = GetHonorRoadFixLevelSkillByIndex(group)) {
        int tag = 0;
        for (const int row : *rows) {
            // The tag is the position in the group counted from 1, and it advances even for skills
            // that are skipped. If the second of three skills is not valid, the other two keep
            // tags 1 and 3.
            ++tag;
            auto skill = SkillDraw::Make(row);
            if (!skill) continue;
            skill->mTag_ = tag;
            if (skill->IsLvUpVaild(Select::kNormal)) skills.push_back(std::move(skill));
        }
    }
    if (static_cast<int>(skills.size()) < count) {
        engine::Log::Error(kHonorSkillError);
        // Padding repeats the weapon upgrade without setting a tag here. If that skill cannot be
        // made the loop stops, and the result stays shorter than count.
        while (static_cast<int>(skills.size()) < count) {
            auto padding = SkillDraw::Make(T::ePlayerWeaponUpgrand);
            if (!padding) break;
            skills.push_back(std::move(padding));
        }
    }
    // Surplus skills are cut from the front. With five skills and a count of 3, the first two go
    // and the last three remain in order.
    if (static_cast<int>(skills.size()) > count)
        skills.erase(skills.begin(), skills.begin() + static_cast<std::ptrdiff_t>(skills.size()) - count);
    return skills;
}

}  // namespace game
