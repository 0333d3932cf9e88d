/*
 * Binds the children of the small bounty cells by name when the engine wakes them, and registers
 * their types. Plane cells share one Awake and one Show from PlanePictureCell, and Show draws
 * through the images that Awake found, so it has to run after it.
 */
#include "screens/stages/DelegateCells.h"

#include "model/items/PlayerPlaneData.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"

#include <string>

namespace game {

namespace {

constexpr std::array<const char*, 6> kQualities{"C", "B", "A", "S", "SS", "SSS"};

// A missing child gives a null Ref instead of a null dereference.
engine::Ref<engine::GameObject> Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

}  // namespace

void MaybeRewardItemSAComponent::Awake() {
    Icon_Item = ScreenControls::Find<engine::Image>(transform(), "Icon_Item");
    Text_Count = ScreenControls::Find<engine::Text>(transform(), "Text_Count");
}

void PlanePictureCell::Awake() {
    Icon_Plane = ScreenControls::Find<engine::Image>(transform(), "Icon_Plane");
    Bg_PlaneType = ScreenControls::Find<engine::Image>(transform(), "Bg_PlaneType");
    Icon_PlaneType = ScreenControls::Find<engine::Image>(transform(), "Icon_PlaneType");
    button = GetComponent<engine::Button>();
}

void PlanePictureCell::Show(const PlayerPlaneData& plane) {
    plane.GetUnLockedIcon(equipmentsprites::Into(Icon_Plane.get(), false));
    plane.GetQualityIcon(equipmentsprites::Into(Icon_PlaneType.get(), false));
    plane.GetQualityBgImg(equipmentsprites::Into(Bg_PlaneType.get(), false));
}

void DelegatePlaneItemSAComponent::Awake() {
    // The override replaces the base Awake, so without this call the three images and the button
    // would stay unbound.
    PlanePictureCell::Awake();
    Bg_Cruiseing = Child(transform(), "Bg_Cruiseing");
}

void Bg_Plane_1SAComponent::Awake() {
    // The quality number picks the name: q = 3 binds Image_PlusS and Image_BoardS.
    for (std::size_t q = 0; q < kQualities.size(); ++q) {
        Image_Plus[q] = Child(transform(), std::string("Image_Plus") + kQualities[q]);
        Image_Board[q] = Child(transform(), std::string("Image_Board") + kQualities[q]);
    }
    // Stays null when the child is absent; the card tests it before use.
    if (engine::Transform* t = transform()->Find("PlaneShowItem"))
        PlaneShowItem = t->GetComponent<PlaneShowItemSAComponent>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::MaybeRewardItemSAComponent)
ENGINE_REGISTER_TYPE(game::CruiseingPlaneItemSAComponent)
ENGINE_REGISTER_TYPE(game::PlaneShowItemSAComponent)
ENGINE_REGISTER_TYPE(game::DelegatePlaneItemSAComponent)
ENGINE_REGISTER_TYPE(game::Bg_Plane_1SAComponent)
