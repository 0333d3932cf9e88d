/*
 * Opens the new-plane window and fills it through a callback that holds the plane by reference.
 */
#include "model/links/IUI_GetNewPlane.h"

#include "model/links/OpenWindow.h"
#include "ui/WindowNames.h"

namespace game {

bool IUI_GetNewPlane::Open(PlayerPlaneData& planeData) {
    return OpenWindow<IUI_GetNewPlane>(WindowNames::kUI_GetNewPlane, "PopUp",
                                       [&planeData](IUI_GetNewPlane& w) { w.InitWithData(planeData); }) != nullptr;
}

}  // namespace game
