#pragma once

#include "ui_holders/UI_MainMenu2_Generated.h"

#include "platform/engine/Event.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"

#include <optional>

namespace game {

class HVPageView;

// A second, simpler main menu: a pager whose page 1 shows a plane the player turns by dragging, and a start
// button into battle. No screen opens it.
class UI_MainMenu2 : public UI_MainMenu2_Generated {
public:
    engine::Ref<engine::GameObject> mHeroPlaneModel_;

    void Init() override;
    void DragPlane(engine::Vector2 dragVector);

    static void Reflect(engine::TypeBuilder<UI_MainMenu2>& t);

private:
    engine::Ref<HVPageView> pager_;
    std::optional<engine::Subscription> enter_, exit_, drag_;
};

}  // namespace game
