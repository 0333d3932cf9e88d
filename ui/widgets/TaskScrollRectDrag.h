#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"

namespace game {

// Tells the task window that its list started to move ("ExpRewards_Info_Hide"), so it hides its reward bubble.
class TaskScrollRectDrag : public engine::Behaviour, public engine::IBeginDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<TaskScrollRectDrag>&) {}
};

}  // namespace game
