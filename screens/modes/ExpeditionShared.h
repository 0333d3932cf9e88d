#pragma once

#include "model/records/ExpeditionEventType.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ExpeditionEventData;
class GameManager;

// What the expedition windows share: the activity, the chest skins, the pictures of a cell and the level-base
// effect, and the start of a cell's battle.
namespace expedition {

inline constexpr int kActivityId = 8;
inline constexpr const char* kLevelEffectPath = "UI/Expedition/Expedition_LevelEffect";

// "pt", "zise", "js" for difficulty 0, 1, 2 (the simple skin for any other value).
const char* ChestSkin(int difficulty);

// Puts the chest skin of the difficulty on the skeleton at or under `chest` and plays `animation` (none for null).
void SetChestSkin(engine::GameObject* chest, int difficulty, const char* animation, bool loop);

// The address of a cell's base picture: the boss's or the elite's for those battles, else the normal one; the
// open or the locked form.
const std::string& BasePicture(const ExpeditionEventData& record, ExpeditionEventType type, bool open);
// The address of the event picture of angel, demon, businessman and random cells (the quiz's too when
// `quizAsRandom`); empty for the others.
const std::string& EventPicture(const ExpeditionEventData& record, ExpeditionEventType type, bool quizAsRandom);

// Loads a picture by address and instantiates it under `parent` as `name`, active as asked. `done` runs once the
// load finished, with the new object, or with null when the load failed or `parent` went meanwhile; an empty
// address finishes at once with null.
void LoadPicture(engine::Transform* parent, const std::string& address, const std::string& name, bool active,
                 std::function<void(engine::GameObject*)> done);

// "Model" first and "EventModel" last among the children of `holder`.
void KeepPictureOrder(engine::Transform* holder);

// The level-base effect under `parent` as `name`: "show" once and then "stand" in a loop, or "obtain" once.
enum class EffectPlay { eShowThenStand, eObtain };
void AddLevelEffect(engine::Transform* parent, const std::string& name, bool active, EffectPlay play,
                    std::function<void(engine::GameObject*)> done);

// A battle of the run: the expedition stage's waves for the event type and the run's difficulty, then on the
// controller, 1 s later, the ready-play state and the loading curtain.
void StartBattle(GameManager& gm, ExpeditionEventType type);

}  // namespace expedition
}  // namespace game
