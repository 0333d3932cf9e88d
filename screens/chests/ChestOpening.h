#pragma once

#include "model/records/TreasureBox.h"
#include "platform/engine/Vector3.h"
#include "screens/chests/WheelSpin.h"
#include "ui/WindowNames.h"
#include "ui/links/ItemEnums.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace game {

// What an opening cost, so that one whose draw fails can be given back.
struct ChestPayment {
    ItemType type = ItemType::eNone;
    int count = 0;
};

// What the chest windows share: the chest kinds, the sounds and effects of the staging, the spend of a buy-again
// and the refund of a failed draw, the back key, the click flag and the chest skeletons.
namespace chests {

constexpr int kSoundBoxDrop = 26;
constexpr int kSoundBoxOpen = 27;
constexpr int kSoundEquipMove = 28;
constexpr int kSoundOpenTen = 34;
constexpr int kSoundItemFly = 47;
constexpr int kTipNoDiamonds = 7;
constexpr const char* kWindowName = WindowNames::kUI_OpenChest;

bool IsLegend(TreasureType type);
ItemType KeyOf(TreasureType type);
const char* SkinOf(TreasureType type);
int RevealSound(QualityType quality);
const char* QualityGlow(QualityType quality);

// A pooled effect of the prototype `name` under `parent`, at `local` with a uniform scale; null when there is none.
engine::GameObject* PlaceEffect(const std::string& name, engine::Transform* parent, engine::Vector3 local, float scale);
void ReturnEffect(engine::GameObject*& effect);

int StorageCount(ItemType type);
// The box can be drawn (CanDrawBox); logged when not, for the button that then spends nothing.
bool Drawable(TreasureType box);
// Diamonds for a buy-again: false (tip 7 shown, nothing spent) when too few or when the box cannot be drawn.
bool SpendDiamonds(TreasureType box, int cost, const std::string& reason, const std::string& comeFrom);
// Keys for a buy-again: false when too few or when the box cannot be drawn.
bool SpendKeys(TreasureType box, int count);
// Gives back what a failed opening was paid with; logged.
void Refund(const ChestPayment& paid);

// A panel going away: the save marked.
void PanelDestroyed();
// A window opened over other pop-ups: its canvas order capped at `cap`, the next window's order set to `next`.
void CapSorting(engine::GameObject* window, int cap, int next);
// Runs the action once and clears it.
void RunOnce(std::function<void()>& action);
// The skeleton on `view` or, failing that, the first below it.
engine::SkeletonGraphic* SkeletonUnder(engine::GameObject* view);
// The skeleton in `skin` (unless null) playing `animation` (unless null) on track 0.
void Play(engine::SkeletonGraphic* skelo, const char* skin, const char* animation, bool loop);
// The purple flash of an epic reveal, with its enter action.
void ShowEpicFlash(engine::Image* flash);
// One frame of a prize wheel's turn on screen: the wheel turned, and on a tick the sound and the pointer's tilt
// there and back over the time since the last tick, in real time.
void ShowWheelFrame(const WheelSpin::Frame& f, engine::Image* wheel, engine::Image* hand, float& swayTime,
                    float unscaledDt, engine::GameObject* link);

}  // namespace chests
}  // namespace game
