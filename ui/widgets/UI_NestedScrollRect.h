#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ScrollRect.h"

namespace game {

// A scroll view inside another that scrolls the other way: every drag goes to the outer one too, and on each
// drag event the one whose direction matches the movement stays enabled while the other is switched off.
class UI_NestedScrollRect : public engine::Behaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> anotherScrollRect;
    bool thisIsUpAndDown = true;
    engine::Ref<engine::ScrollRect> thisScrollRect;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<UI_NestedScrollRect>& t);

protected:
    void Awake() override;
};

}  // namespace game
