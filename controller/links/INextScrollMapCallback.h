#pragma once

#include "controller/links/LinkSlot.h"

namespace game {

// What the reload timeline ("ScenePrefab/CamRig/ScrollMap_Reload_Timeline") calls while it plays, through its
// signal handler "InitAndShowNextScrollMap": the map change itself. The controller's own answer (the default)
// swaps an endless run's background to the next map, or places the new stage's scrolling map; the scenery may
// install its own.
class INextScrollMapCallback {
public:
    virtual ~INextScrollMapCallback() = default;

    virtual void InitAndShowNextScrollMap() = 0;
};

// The controller's answer: runs its next-map routine (`GameManager::InitAndShowNextScrollMapCoroutine`).
class ControllerNextScrollMap final : public INextScrollMapCallback {
public:
    void InitAndShowNextScrollMap() override;
};

using NextScrollMapCallbackSlot = LinkSlot<INextScrollMapCallback, ControllerNextScrollMap>;

}  // namespace game
