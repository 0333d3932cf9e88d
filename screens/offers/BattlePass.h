#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class BattlePassConfig;

namespace game {

class BaseItemData;
class GameRunningData;
class PassAward;

// The season's rules read from the player model: which levels are reached, what a claim makes.
namespace BattlePass {
constexpr int kChargeType = 22;
// Level `index` is reached once the season's kills cover its running total.
bool Reached(const GameRunningData& model, const std::vector<PassAward>& levels, int index);
bool HasReward(const std::tuple<int, int, int>& award);
std::shared_ptr<BaseItemData> MakeReward(GameRunningData& model, const std::tuple<int, int, int>& award);
// The analytics of one granted reward; `single`: a one-reward claim, whose pass diamonds are reported too.
void TrackReward(const BaseItemData& item, bool single, bool token);
// The pass's purchase: an empty payload through the offer helper; nothing while it is bought already.
bool BuyPass();
bool IsPassResult(const std::string& argument);
inline constexpr int kLevelCount = 32;
std::uint32_t Bit(int index);
// Whether level `index`'s claim bit is set in `bits`, and setting it.
bool HasBit(int bits, int index);
void SetBit(int& bits, int index);
// The season's time left, as the window shows it.
std::string RemainingOf(const BattlePassConfig* config);
}  // namespace BattlePass

}  // namespace game
