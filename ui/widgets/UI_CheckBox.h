#pragma once

#include "platform/anim/SkeletonDataAsset.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"
#include "ui/extenders/ImageOptions.h"
#include "ui/extenders/SkeloOptions.h"

#include <cstdint>
#include <string>

namespace game {

class UI_CheckBoxGroup;

// The framework's on/off control: its state shown by a sprite of an image or by the skin and animation of a
// skeleton, its scale pressed in while held, its changes raised on onValueChanged. In a group without
// switch-off a checked box cannot be unchecked by a tap.
class UI_CheckBox : public engine::Selectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    enum class CheckBoxShowType : std::int32_t { eSprite = 0, eSkelo = 1 };
    using CheckedEvent = engine::UiEvent<bool>;
    static constexpr const char* CheckBoxSpriteNodeName = "CheckBoxSprite";
    static constexpr const char* CheckBoxSkeloNodeName = "CheckBoxSkelo";
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kPressTime = 0.3f;

    CheckedEvent onValueChanged;
    bool m_IsChecked = true;
    bool m_PrototypeObjectSizeSynchronousChange = true;
    engine::Ref<UI_CheckBoxGroup> m_Group;
    CheckBoxShowType m_CheckBoxShowType = CheckBoxShowType::eSprite;
    engine::Ref<engine::Transform> m_PrototypeObjectTransform;
    engine::Ref<engine::Sprite> m_checkedSprite;
    engine::Ref<engine::Sprite> m_unCheckedSprite;
    bool m_useSpriteAdvanceOptions = false;
    ImageOptions m_CheckSpriteOptions;
    ImageOptions m_UnCheckSpriteOptions;
    engine::Ref<engine::SkeletonDataAsset> m_SkeletonDataAsset;
    engine::Ref<engine::Material> m_SkeloMaterial;
    std::string m_SkeloCheckedSkinName;
    std::string m_SkeloUnCheckedSkinName;
    std::string m_SkeloCheckedAnimationName;
    std::string m_SkeloUnCheckedAnimationName;
    bool m_useSkeloAdvanceOptions = false;
    SkeloOptions m_CheckedSkeloOptions;
    SkeloOptions m_UnCheckedSkeloOptions;
    engine::Ref<engine::SkeletonGraphic> m_SkeletonGraphic;

    bool isChecked() const { return m_IsChecked; }
    void SetIsChecked(bool value) { Set(value, true, true); }
    void Set(bool value) { Set(value, true, true); }
    void Set(bool value, bool sendCallback) { Set(value, sendCallback, true); }
    // The one state change; with checkValueChange an unchanged value does nothing at all.
    void Set(bool value, bool sendCallback, bool checkValueChange);
    // Redraws without an event.
    void Refresh() { Set(m_IsChecked, false, false); }
    UI_CheckBoxGroup* group() const { return m_Group.get(); }
    void SetGroup(UI_CheckBoxGroup* g) { SetToggleGroup(g, true); }
    void SetToggleGroup(UI_CheckBoxGroup* newGroup, bool setMemberValue);
    engine::Transform* prototypeObjectTransform();

    // Building the display child (editor operations).
    void RefreshPrototypeObjectTransform();
    void RemovePreAddedChild();
    void GenerateByShowType();
    void SynchronousRectTransformToChild();

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnSubmit(engine::BaseEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<UI_CheckBox>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InternalToggle();
    void Redraw();
    void RedrawSkeleton();
};

}  // namespace game
