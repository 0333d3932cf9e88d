#pragma once

#include "model/items/StageSkillType.h"

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace game {

class GameRunningData;
class StageSkill;

// The weighted draw shared by the stage-skill offers: candidates with their family (special id) and weight, the
// hit-point refill that fills a short list, and the draw that removes a pick's family while enough are left.
class SkillDraw {
public:
    using SkillList = std::vector<std::shared_ptr<StageSkill>>;

    struct Candidate {
        std::shared_ptr<StageSkill> skill;
        int specialId = 0;
        int weight = 0;
    };

    // Every offer is drawn for three slots; the start choices fill more, counted the same way.
    static constexpr int kSlots = 3;
    static constexpr int kFreshWeight = 70;

    // A new skill of that row of table 15, initialised; null with one line when the row cannot be made.
    static std::shared_ptr<StageSkill> Make(int row);
    static std::shared_ptr<StageSkill> Make(StageSkillType type) { return Make(static_cast<int>(type)); }
    // New skills of those kinds, in order (a kind that cannot be made is left out).
    static SkillList Fixed(std::initializer_list<StageSkillType> kinds);
    // The last four distinct kinds taken (walking back from the latest), never the hit-point refill 33 and,
    // with `skipWeaponUpgrade`, never 0. `seed` kinds count first (the start choice's forced 0).
    static std::set<StageSkillType> RecentSkills(const std::vector<StageSkillType>& taken, bool skipWeaponUpgrade,
                                                 const std::vector<StageSkillType>& seed = {});
    // 70 for a kind not held; 70 − 50 × the held level, never below 5.
    static int Weight(const GameRunningData& model, StageSkillType type);

    void Add(std::shared_ptr<StageSkill> skill, int weight);
    // Appends refills (skill 33) of `weight` while fewer than three candidates are left.
    void FillShort(int weight);
    // Draws into `offer` until it holds `count` skills. A list used up before that is topped up with refills.
    void DrawInto(SkillList& offer, int count);
    // Picks candidate `index` into `offer` and removes the rest of its family, keeping enough for the slots
    // still to fill unless `wholeFamily`; answers the kinds removed with it.
    std::vector<StageSkillType> Take(std::size_t index, SkillList& offer, bool wholeFamily);

    std::vector<Candidate>& candidates() { return candidates_; }
    bool empty() const { return candidates_.empty(); }

private:
    std::vector<Candidate> candidates_;
};

}  // namespace game
