#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class PlayerPlaneData;

// The hangar's stage: the three registered holders behind the plane windows, the model placement they share,
// and the plane-upgrade price of table 47.
class HangarStage {
public:
    // The layer the showroom camera draws.
    static constexpr int kModelLayer = 31;

    // A window that must stay below later pop-ups: its order capped, the next window's just above.
    static void CapSortingOrder(engine::GameObject* window, int cap);
    // The anchored position of the `at`-th cell of a grid filled row by row from the top left.
    static engine::Vector2 GridCell(int at, int columns, float cell);

    struct UpgradeCost {
        int material = 0;
        int gold = 0;
    };
    // The price of raising a plane from `level`; none past the table's last row.
    static std::optional<UpgradeCost> CostOfLevel(int level);
    // The plane could be raised but for gold: stage, rank and plane material allow it.
    static bool MaterialHint(const PlayerPlaneData& plane);

    // A model of `prefab` under `parent`: local position zero, scale one, rotation (90, 0, 0) in the showroom
    // pose else none, every object on the model layer; `bindAudio` binds its timelines' sounds to the game's
    // sound player.
    static engine::GameObject* PlaceModel(engine::GameObject& prefab, engine::Transform* parent, bool bindAudio,
                                          bool showroomPose = true);
    // "Show" on layer 0 and the sequence director started.
    static void PlayShowAndDirector(engine::GameObject* model);
    // The showroom pose: layer 1 alone weighs, "Show" on layer 0 and "idle" on layer 1.
    static void PlayShowIdle(engine::GameObject* model);
    static void DestroyChildren(engine::GameObject* holder);
    // Loads a model template by key over frames; `onLoaded` runs with it when one arrives.
    static engine::Routine LoadModel(std::string key, std::function<void(engine::GameObject&)> onLoaded);

    // The three holders as a window found them when it opened; Open moves the equipment and selection holders to
    // the origin and shows the celebration holder, Close puts them back.
    engine::Ref<engine::GameObject> mPlaneObj_Equip;
    engine::Ref<engine::GameObject> mPlaneObj_Select;
    engine::Ref<engine::GameObject> mPlaneObj_Show;
    engine::Vector3 mEquipObjPos;
    void Open();
    void Close();
};

}  // namespace game
