#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/EventInterfaces.h"

namespace game {

// Turns one short tap (under 10 pixels of travel) into one OnClick.
class UI_TutorClick : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerClickHandler {
public:
    engine::Event<> OnClick;
    engine::Event<> OnPointerUpEvent;
    bool mEventUsed = false;
    engine::Vector2 PointDownPos_;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    // Ends the running tutorial step one frame from now (the tap's own frame finishes first).
    void AdvanceTutorNextFrame();

protected:
    void Awake() override;

private:
    engine::Routine AdvanceAfterAFrame();
};

}  // namespace game
