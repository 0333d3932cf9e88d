#pragma once

#include "model/records/SweepType.h"
#include "screens/battle/ActivityNames.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class Activity;

namespace engine {
class Button;
class Component;
class GameObject;
class Slider;
class Text;
class Transform;
template <class T>
class Ref;
}  // namespace engine

namespace game {

class GameRunningData;
class UI_WindowBase;

// The activity list's ascending sort key: table 47's sort column, the id's weight, 100000 while the player's
// achieved stage is below the unlock stage, 10000 before the start (ms). An id without a row gets only the
// weight and the start term.
std::int64_t ActivitySortKey(std::uint32_t activityId, std::uint64_t startTime, int achievedStage, std::uint64_t nowMs);

// The player's own place as every board and mode window shows it.
struct OwnRankText {
    std::string rank;
    std::string score;
};
// The stored own record of the board when there is one; else "1000+" with the local best; "-" for both without a
// score.
OwnRankText OwnRank(const GameRunningData& model, int rankType, std::int64_t localBest);
// The same for a board by its index, with the model's local best of that index.
OwnRankText OwnRankOfIndex(GameRunningData& model, int index);

// Whether an activity's red mark is due: the world boss not in its last day, PvP by its own flag, the others
// unless marked seen on the current local day.
bool IsActivityMarkDue(const GameRunningData& model, const Activity& activity, std::uint64_t nowMs);

// Whether table 47 has the activity's row; without one a single line names the id and `caller`.
bool HasActivityRow(std::uint32_t activityId, const char* caller);

// A label's template with its one "{0}" filled; a template without it is kept.
std::string FillFormat(const std::string& format, const std::string& value);

// Opens a window on "PopUp" over what is there; null when it could not be made.
UI_WindowBase* OpenActivityPopUp(const std::string& name);

// The reward preview of an activity: one pooled item icon (presses and count off) for each link of its table-47
// row into the item table, in link order, under `parent` at scale `scale`, named `iconName` when not empty, and
// kept in `made` when given. Answers how many links there were.
int FillActivityRewards(engine::Transform* parent, std::uint32_t activityId, float scale, const std::string& iconName,
                        std::vector<engine::Ref<engine::GameObject>>* made = nullptr);

// A held sweep's area: start, buy and sweep hidden, its claim shown once done, else its slider. Answers whether
// the count-down must run.
bool ShowHeldSweep(bool done, const engine::Ref<engine::Button>& start, const engine::Ref<engine::Button>& buy,
                   const engine::Ref<engine::Button>& sweep, const engine::Ref<engine::Button>& claim,
                   const engine::Ref<engine::Slider>& slider);

// Runs `action` at once when the activity's stage bundles are all there (answering true), else hands the missing
// ones to the download dialog, which runs it only once every one arrived.
bool CheckActivityBundle(std::uint32_t activityId, std::function<void()> action);
// The same for a list of missing bundles already asked for; `stageIndex` is the download dialog's.
bool RunWhenBundlesPresent(int stageIndex, std::vector<std::string> missing, std::function<void()> action);

// The movie-ticket count of the ticket buttons: red below one, gold otherwise, then "/1".
std::string MovieTicketCountText(int count);
// The video button's icons: the video without tickets, else the ticket with its count.
void ShowVideoOrTicket(engine::Component* videoIcon, engine::Component* ticketIcon, engine::Text* ticketNum, int count);

}  // namespace game
