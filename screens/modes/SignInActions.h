#pragma once

#include "screens/modes/SignInWeek.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
}

namespace game {

class BaseItemData;

// What the sign-in window and its cells do to the save, the storage and the listeners.
namespace signin {

constexpr const char* kSigned = RefreshGroups::kDailyReward_Signed;

// Today's weekday, 1 Monday … 7 Sunday, on the local calendar of the server clock.
int Today();
// The item of a triple; null (logged) when the tables do not know it.
std::shared_ptr<BaseItemData> ItemOf(const Reward& reward);
// Saves the sign-in section into the save object and bumps the sync version.
void SaveSignInfo();
// Signs `weekday` (its bit; one more signed day below the cap), saves and tells the listeners; false when it
// was signed already.
bool Sign(int weekday);
// Stores the item (drawn when random) and writes the save with the mark already in it, then shows it and
// reports each ordinary item.
void Grant(const std::shared_ptr<BaseItemData>& item, const std::string& reason);
// The claimed stamp: from alpha 0 and scale 3 to 1.
void PlayStamp(engine::CanvasGroup* stamp);
void Fire(const std::string& group);

}  // namespace signin

}  // namespace game
