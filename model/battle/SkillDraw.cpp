/*
 * Draws a stage-skill offer by weight. Callers fill the candidate list with Add, lengthen it with
 * FillShort when it is short, then call DrawInto, which chooses an index by weight and lets Take
 * move that candidate into the offer. Take also thins out the pick's family, so the list shrinks
 * with each draw. Weight and RecentSkills are static helpers that read only their arguments.
 */
#include "model/battle/SkillDraw.h"

#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

constexpr int kRecentCount = 4;
constexpr int kHeldLevelWeight = 50;
constexpr int kLeastWeight = 5;

}  // namespace

std::shared_ptr<StageSkill> SkillDraw::Make(int row) {
    std::shared_ptr<StageSkill> skill;
    try {
        skill = StageSkill::CreateStageSkill<StageSkill>(row);
        if (skill) skill->Init(ItemTable::kStageSkill, row, 0, 0);
    } catch (const std::exception& e) {
        engine::Log::Warningf("stage-skill offer: row {} of table 15 is left out: {}", row, e.what());
        return nullptr;
    }
    if (!skill) engine::Log::Warningf("stage-skill offer: row {} of table 15 makes no skill, left out", row);
    return skill;
}

SkillDraw::SkillList SkillDraw::Fixed(std::initializer_list<StageSkillType> kinds) {
    SkillList out;
    for (const StageSkillType kind : kinds)
        if (auto s = Make(kind)) out.push_back(std::move(s));
    return out;
}

std::set<StageSkillType> SkillDraw::RecentSkills(const std::vector<StageSkillType>& taken, bool skipWeaponUpgrade,
                                                 const std::vector<StageSkillType>& seed) {
    std::set<StageSkillType> recent(seed.begin(), seed.end());
    // Seed kinds already count towards the four, and a repeated kind does not grow the set, so the
    // walk goes further back until four distinct kinds are found or the history ends.
    for (auto it = taken.rbegin(); it != taken.rend() && static_cast<int>(recent.size()) < kRecentCount; ++it) {
        if (*it == StageSkillType::ePlayerHpChange) continue;
        if (skipWeaponUpgrade && *it == StageSkillType::ePlayerWeaponUpgrand) continue;
        recent.insert(*it);
    }
    return recent;
}

int SkillDraw::Weight(const GameRunningData& model, StageSkillType type) {
    const auto held = model.GetGettedStageSkillByType(type);
    if (!held) return kFreshWeight;
    // Level 1 gives 70 - 50 = 20; level 2 would give -30 and is raised to 5, so a held kind can
    // still be drawn.
    return std::max(kLeastWeight, kFreshWeight - kHeldLevelWeight * held->mLv_);
}

void SkillDraw::Add(std::shared_ptr<StageSkill> skill, int weight) {
    if (!skill) return;
    // Read before the push below, because the move there empties the pointer.
    const int family = skill->mSpecialId_;
    candidates_.push_back({std::move(skill), family, weight});
}

void SkillDraw::FillShort(int weight) {
    while (static_cast<int>(candidates_.size()) < kSlots) {
        auto filler = Make(StageSkillType::ePlayerHpChange);
        // Without this exit a refill that cannot be made would keep the loop running forever.
        if (!filler) return;
        candidates_.push_back({std::move(filler), static_cast<int>(StageSkillType::ePlayerHpChange), weight});
    }
}

void SkillDraw::DrawInto(SkillList& offer, int count) {
    while (static_cast<int>(offer.size()) < count) {
        if (candidates_.empty()) {
            // Nothing left to draw: the offer is topped up with the refill, which is always allowed.
            auto filler = Make(StageSkillType::ePlayerHpChange);
            if (!filler) return;
            offer.push_back(std::move(filler));
            continue;
        }
        int total = 0;
        for (const Candidate& c : candidates_) total += std::max(c.weight, 0);
        std::size_t picked = 0;
        if (total > 0) {
            // Each candidate owns a stretch of the range as long as its weight. With weights 70,
            // 20 and 5 the total is 95, and r = 75 falls in 70 to 89, so index 1 is picked. If no
            // weight is positive, index 0 is taken.
            const int r = engine::Random::Range(0, total);
            int sum = 0;
            for (std::size_t i = 0; i < candidates_.size(); ++i) {
                const int w = std::max(candidates_[i].weight, 0);
                if (sum <= r && r < sum + w) {
                    picked = i;
                    break;
                }
                sum += w;
            }
        }
        Take(picked, offer, false);
    }
}

std::vector<StageSkillType> SkillDraw::Take(std::size_t index, SkillList& offer, bool wholeFamily) {
    std::vector<StageSkillType> removed;
    if (index >= candidates_.size()) return removed;
    // A copy, since the erase below would invalidate a reference into the list.
    const Candidate pick = candidates_[index];
    candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(index));
    offer.push_back(pick.skill);
    const int slotsLeft = kSlots - static_cast<int>(offer.size());
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].specialId != pick.specialId) continue;
        // Size of the list if this relative went too. With families A, A, A, B and an empty offer,
        // picking the first A leaves three candidates and two open slots: the second A may go (2
        // left), the third stays (1 would be left).
        const int leftAfter = static_cast<int>(candidates_.size() - marked.size()) - 1;
        if (wholeFamily || leftAfter >= slotsLeft) marked.push_back(i);
    }
    // Erasing from the back keeps the smaller marked indices valid; the answered kinds are
    // therefore in reverse list order.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        removed.push_back(candidates_[*it].skill->mSkillType_);
        candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return removed;
}

}  // namespace game
