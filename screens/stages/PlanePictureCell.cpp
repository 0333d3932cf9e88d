/*
 * Binds three images by child name and the button from its own object in Awake, then has the plane
 * data fill the images in Show. Show hands on whatever Awake has bound, so it belongs after Awake.
 */
#include "screens/stages/PlanePictureCell.h"

#include "model/items/PlayerPlaneData.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"

namespace game {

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

}  // namespace game
