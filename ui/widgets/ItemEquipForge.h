#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/WindowNames.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/EquipIconBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The forge window's equipment icon: the equipment look plus a forge state and a mark for three of a kind.
// Same-count -1 marks an icon sitting in one of the forge's own slots.
class ItemEquipForge : public EquipIconBase {
public:
    enum class ForgeItemState : std::int32_t { eNormal = 0, eSelected = 1, eLocked = 2 };
    static constexpr const char* kPrototypeName = "Item_EquipForge";
    static constexpr const char* kForgeWindow = WindowNames::kUI_Equip_Forge;

    engine::Ref<engine::Image> mTipsForge;
    engine::Ref<engine::Image> mImgLock;
    engine::Ref<engine::Image> mImgSelected;
    int mSameCount = 0;

    // Null data gives a hidden icon.
    static ItemEquipForge* CreateItemEquipFromPool(const std::shared_ptr<IBaseEquipmentData>& data, int sameCount);

    void InitWithData(const std::shared_ptr<IBaseEquipmentData>& data, int sameCount);
    ForgeItemState ForgeState() const { return mState; }
    void SetForgeState(ForgeItemState state);
    void SetClickEnable(bool enable);
    void PoolStore();

    // What a click on a forge piece does while the forge window is open: a slot piece (same-count -1) or a
    // selected one leaves the forge, a normal one goes in from `worldPosition`, a locked one stays.
    static void ClickForgePiece(const std::shared_ptr<IBaseEquipmentData>& data, ForgeItemState state, int sameCount,
                                const engine::Vector3& worldPosition);
    // Shows exactly the mark of the state.
    static void ShowForgeState(ForgeItemState state, engine::Image* lock, engine::Image* selected);

    static void Reflect(engine::TypeBuilder<ItemEquipForge>& t);

protected:
    void Start() override;

private:
    void OnClick();

    ForgeItemState mState = ForgeItemState::eNormal;
};

}  // namespace game
