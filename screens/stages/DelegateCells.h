#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>

namespace game {

class PlayerPlaneData;

// The small cells of the bounty card and its plane-choice panel: their children, bound by name.

class MaybeRewardItemSAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon_Item;
    engine::Ref<engine::Text> Text_Count;
    static void Reflect(engine::TypeBuilder<MaybeRewardItemSAComponent>&) {}

protected:
    void Awake() override;
};

// A plane's picture: its unlocked icon, quality background and quality icon.
class PlanePictureCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon_Plane, Bg_PlaneType, Icon_PlaneType;
    engine::Ref<engine::Button> button;
    void Show(const PlayerPlaneData& plane);

protected:
    void Awake() override;
};

class CruiseingPlaneItemSAComponent : public PlanePictureCell {
public:
    static void Reflect(engine::TypeBuilder<CruiseingPlaneItemSAComponent>&) {}
};

class PlaneShowItemSAComponent : public PlanePictureCell {
public:
    static void Reflect(engine::TypeBuilder<PlaneShowItemSAComponent>&) {}
};

class DelegatePlaneItemSAComponent : public PlanePictureCell {
public:
    engine::Ref<engine::GameObject> Bg_Cruiseing;
    static void Reflect(engine::TypeBuilder<DelegatePlaneItemSAComponent>&) {}

protected:
    void Awake() override;
};

// One slot of the plane-choice panel, with the decoration of the quality it requires.
class Bg_Plane_1SAComponent : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, 6> Image_Plus, Image_Board;  // C to SSS
    engine::Ref<PlaneShowItemSAComponent> PlaneShowItem;
    static void Reflect(engine::TypeBuilder<Bg_Plane_1SAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
