/*
 * Draws one plane's pictures on a toggle button and reports the plane's index when the toggle is
 * turned on. InitWithData only stores the plane and the callback; Start does the drawing and the
 * wiring, so InitWithData has to come first.
 */
#include "screens/offers/Btn_PlaneItem_ComeBackSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/links/ItemDataView.h"
#include "online/BackEnd.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "ui/UI_Window.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Btn_PlaneItem_ComeBackSAComponent::InitWithData(const std::shared_ptr<PlayerPlaneData>& plane,
                                                     std::function<void(int)> action) {
    mPlaneData = plane;
    selectedAction = std::move(action);
}

void Btn_PlaneItem_ComeBackSAComponent::Start() {
    // A button that was given no plane stays as it was laid out and reports nothing.
    if (!mPlaneData) return;
    if (auto* toggle = GetComponent<engine::Toggle>())
        toggle->onValueChanged().AddListener([this](bool on) {
            // Turning off is ignored, so a change of choice is reported once, by the newly chosen
            // button.
            if (on && selectedAction && mPlaneData) selectedAction(mPlaneData->mDataIndex_);
        });
    engine::Transform* root = transform();
    mPlaneData->GetQualityBgImg(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(root, "Img_QualityBg")));
    mPlaneData->GetQualityIcon(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(root, "Img_Quality")));
    // Only the plane's picture is passed the native-size step; the two quality pictures are loaded
    // without it.
    mPlaneData->GetUnLockedIcon(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(root, "Img_Plane"),
                                                         [](engine::Image& image) { image.SetNativeSize(); }));
}

ENGINE_REGISTER_TYPE(Btn_PlaneItem_ComeBackSAComponent);

}  // namespace game
