/*
 * Declares the equipment icon together with the switches that steer its click. The switches belong
 * to one use of the icon: filling it clears the chat binding and both flags, so they are set after
 * InitWithData.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/EquipIconBase.h"

#include <memory>
#include <string>

namespace game {

// A pooled icon of one piece of equipment; a click opens its detail, or posts its link to the bound chat input.
class ItemEquip : public EquipIconBase {
public:
    static constexpr const char* kPrototypeName = "Item_Equip";

    engine::Ref<engine::Image> mTipsUpgrade;
    engine::Ref<engine::Image> mTipsNew;
    engine::Ref<engine::Image> mTipsEquip;
    // Passed to the equipment pop-up along with the data; it stays -1 until a user of the icon
    // sets it.
    int mEquipedPos = -1;
    engine::Ref<engine::InputField> mChatInputField_;
    bool mJustShowTag = false;
    bool mShowDecribtion = false;

    static ItemEquip* CreateItemEquipFromPool(const std::shared_ptr<IBaseEquipmentData>& data);

    void InitWithData(const std::shared_ptr<IBaseEquipmentData>& data);
    void SetEquipState(EquipState state);
    void SetLevel(int level);
    // While an input is bound, a click goes to chat and neither pop-up opens.
    void SetChatShowAboutData(engine::InputField* input) { mChatInputField_ = input; }
    // Reaches the equipment pop-up through SetIsChatShow on the next click.
    void JustShowEquipment() { mJustShowTag = true; }
    void SetShowDescribtion();
    std::string CreateEquipJson() const;
    void SetClickEnable(bool enable);
    void SetBackgroundVisible(bool visible);
    void SetRaycastTarget(bool raycast);
    void PoolStore();

    static void Reflect(engine::TypeBuilder<ItemEquip>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClick();
};

}  // namespace game
