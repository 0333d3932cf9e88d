#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/EquipIconBase.h"
#include "ui/widgets/ItemEquipForge.h"

#include <memory>

namespace game {

// One slot of a forge-list row: the equipment look, the forge state kept by the forge window, and the mark
// for three of a kind while the window shows item marks.
class RowCellForce : public EquipIconBase {
public:
    using ForgeItemState = ItemEquipForge::ForgeItemState;

    engine::Ref<engine::Image> mTipsForge;
    engine::Ref<engine::Image> mImgLock;
    engine::Ref<engine::Image> mImgSelected;
    int mSameCount = 0;

    void SetData(const std::shared_ptr<IBaseEquipmentData>& data);
    void Hide();
    // The open forge window's count of identical pieces; 0 without the window.
    int GetSameCount() const;
    ForgeItemState ForgeState() const { return mState; }
    void SetForgeState(ForgeItemState state);

    static void Reflect(engine::TypeBuilder<RowCellForce>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClick();

    ForgeItemState mState = ForgeItemState::eNormal;
};

}  // namespace game
