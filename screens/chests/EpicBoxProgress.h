#pragma once

#include <string>
#include <vector>

namespace game {

class GameManager;

// The count epic box's milestones over the legend chests opened during the event: the progress of the current
// cycle, each milestone's state and goal, and the claim that may end a cycle.
class EpicBoxProgress {
public:
    // `goals` are the milestones' open counts in list order; the last is the cycle length.
    EpicBoxProgress(std::vector<int> goals, int openCount, int getAllTimes, std::vector<int> claimed)
        : goals_(std::move(goals)), openCount_(openCount), getAllTimes_(getAllTimes), claimed_(std::move(claimed)) {}
    static EpicBoxProgress Of(const GameManager& gm, std::vector<int> goals);

    int Cycle() const { return goals_.empty() ? 0 : goals_.back(); }
    // Opens counted in the current cycle.
    int Progress() const { return openCount_ - Cycle() * getAllTimes_; }
    float Slider() const;
    bool Reached(int milestone) const;
    bool Claimed(int milestone) const;
    // The milestone box's animation: "bx5" claimed, "bx3" reached, "bx1" pending.
    const char* Animation(int milestone) const;
    // The goal counted in opens of all cycles ("x{0}").
    int GoalLabel(int milestone) const;

    // Claims a reached milestone not yet claimed in this cycle; the last one starts the next cycle. False, and
    // nothing changes, for any other milestone.
    static bool Claim(GameManager& gm, const std::vector<int>& goals, int milestone);

private:
    std::vector<int> goals_;
    int openCount_;
    int getAllTimes_;
    std::vector<int> claimed_;
};

}  // namespace game
