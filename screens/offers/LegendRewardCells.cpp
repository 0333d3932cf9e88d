/*
 * Moves a transform under a new parent and resets its local position and scale, so that it sits at
 * the parent's origin in normal size.
 */
#include "screens/offers/LegendRewardCells.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/BaseItemView.h"
#include "model/links/ItemDataView.h"
#include "online/BackEnd.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Toggle.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "ui/UI_Window.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace LegendRewardCells {

void PlaceAtZero(engine::Transform* t, engine::Transform* parent) {
    // Parenting comes first because the two values below are local and count from the new parent.
    // Rotation is not set here.
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}

}  // namespace LegendRewardCells

}  // namespace game
