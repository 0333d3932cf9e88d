/*
 * Turns a pick, which is only a table number, a row and a count, into objects the offer can draw
 * or sell. Planes are looked up in the running model, while an item is requested anew on each
 * call. A missing entry or model comes back as null, and the callers test for that before using
 * the result.
 */
#include "screens/offers/CustomGiftCells.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace CustomGiftCells {

// The pointer leads into the map itself, so it is good only until that slot's entry is erased.
const NewComerSign* Find(const std::map<int, NewComerSign>& picks, int slot) {
    const auto it = picks.find(slot);
    return it == picks.end() ? nullptr : &it->second;
}

// Only the item table passes the pick's count on; for other tables the caller sets it, as Payload
// does.
std::shared_ptr<BaseItemData> ItemOf(const NewComerSign& pick) {
    if (pick.mRewardTypeIndex_ == ItemTable::kItem) {
        GameRunningData* model = LiveRunningData();
        return model ? model->CreateBaseItem(ItemTable::kItem, pick.mRewardDataIndex_, pick.mRewardCount_, 1, 0)
                     : nullptr;
    }
    return BaseItemData::CreateBaseItem<BaseItemData>(pick.mRewardTypeIndex_, pick.mRewardDataIndex_);
}

std::shared_ptr<PlayerPlaneData> PlaneOf(int row) {
    GameRunningData* model = LiveRunningData();
    if (!model) return nullptr;
    const auto it = model->mAllPlaneDataDic_.find(row);
    return it == model->mAllPlaneDataDic_.end() ? nullptr : it->second;
}

void DrawPlaneArt(engine::Transform* plane, const PlayerPlaneData& data) {
    auto* art = ScreenControls::Find<engine::Image>(plane, "Img_Plane");
    // The callback gives the plane picture its sprite's own size; the two quality images are drawn
    // without that step.
    data.GetUnLockedIcon(WidgetSupport::IntoImage(art, [](engine::Image& image) { image.SetNativeSize(); }));
    data.GetQualityBgImg(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(plane, "Img_QualityBg")));
    data.GetQualityIcon(WidgetSupport::IntoImage(ScreenControls::Find<engine::Image>(plane, "Img_Quality")));
}

}  // namespace CustomGiftCells

}  // namespace game
