/*
 * Turns the total of opened legend chests into progress within the current cycle and derives the
 * bar, animations and goal labels from it. Of copies the GameManager counters, so an object built
 * before a claim keeps the old values; Claim writes the new ones back.
 */
#include "screens/chests/EpicBoxProgress.h"

#include "controller/GameManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kCycleDoneFloor = 0.05f;

}  // namespace

EpicBoxProgress EpicBoxProgress::Of(const GameManager& gm, std::vector<int> goals) {
    return EpicBoxProgress(std::move(goals), gm.mLuckyEpicBoxOpenCount_, gm.mLuckyEpicBoxGetAllTimes_,
                           gm.mLuckyEpicBoxRewardGettedIndexs_);
}

float EpicBoxProgress::Slider() const {
    const int n = static_cast<int>(goals_.size());
    if (n == 0) return 0;
    const int p = Progress();
    int k = 0;
    while (k < n && goals_[static_cast<std::size_t>(k)] < p) ++k;
    // Past the last goal k equals n, so the index is held at the last one. With goals 10, 20, 50
    // and progress 15, i is 1 and the bar stands at 2/3 * 15/20 = 0.5.
    const int i = std::min(k, n - 1);
    const int goal = goals_[static_cast<std::size_t>(i)];
    float value =
        goal > 0 ? static_cast<float>(i + 1) / static_cast<float>(n) * static_cast<float>(p) / static_cast<float>(goal)
                 : 1.0f;
    if (getAllTimes_ > 0 && value < kCycleDoneFloor) value = kCycleDoneFloor;
    return std::min(value, 1.0f);
}

bool EpicBoxProgress::Reached(int milestone) const {
    return milestone >= 0 && milestone < static_cast<int>(goals_.size()) &&
           Progress() >= goals_[static_cast<std::size_t>(milestone)];
}

bool EpicBoxProgress::Claimed(int milestone) const {
    return std::find(claimed_.begin(), claimed_.end(), milestone) != claimed_.end();
}

const char* EpicBoxProgress::Animation(int milestone) const {
    if (Claimed(milestone)) return "bx5";
    return Reached(milestone) ? "bx3" : "bx1";
}

int EpicBoxProgress::GoalLabel(int milestone) const {
    if (milestone < 0 || milestone >= static_cast<int>(goals_.size())) return 0;
    // With a cycle of 50 and two cycles done, a goal of 10 reads 110.
    return goals_[static_cast<std::size_t>(milestone)] + Cycle() * getAllTimes_;
}

bool EpicBoxProgress::Claim(GameManager& gm, const std::vector<int>& goals, int milestone) {
    const EpicBoxProgress now = Of(gm, goals);
    if (!now.Reached(milestone) || now.Claimed(milestone)) return false;
    auto& claimed = gm.mLuckyEpicBoxRewardGettedIndexs_;
    claimed.push_back(milestone);
    // A full list ends the cycle: the higher cycle count takes one cycle length off Progress, and
    // opens beyond it carry over.
    if (claimed.size() >= goals.size()) {
        claimed.clear();
        ++gm.mLuckyEpicBoxGetAllTimes_;
    }
    return true;
}

}  // namespace game
