/*
 * Runs an on/off control whose taps, submits and setters all meet in Set, which stores the value,
 * tells the group, redraws and raises the event, in that order. Redraw shows the state by swapping
 * a sprite or by setting a skeleton's skin and animation. Group membership follows the enabled
 * state: OnEnable registers the box and OnDisable takes it out, while m_Group keeps the reference
 * between the two. The last methods find, remove and build the child object that carries the
 * graphic.
 */
#include "ui/widgets/UI_CheckBox.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/UI_CheckBoxGroup.h"

namespace game {

void UI_CheckBox::Awake() {
    engine::Selectable::Awake();
    if (m_Group) SetToggleGroup(m_Group.get(), false);
    // The value passed is the current one, so with the change test on, Set would return before the
    // first drawing.
    Set(m_IsChecked, false, false);
}

void UI_CheckBox::OnEnable() {
    engine::Selectable::OnEnable();
    // Old and new group are the same here, so the call only registers the box; it neither
    // unregisters it nor announces it as checked.
    SetToggleGroup(m_Group.get(), false);
}

void UI_CheckBox::OnDisable() {
    // Passing null leaves the group, and false keeps m_Group, so the next OnEnable can join it
    // again.
    SetToggleGroup(nullptr, false);
    engine::Selectable::OnDisable();
}

void UI_CheckBox::Set(bool value, bool sendCallback, bool checkValueChange) {
    if (checkValueChange && value == m_IsChecked) return;
    m_IsChecked = value;
    // The new value is already stored when the group is told, and listeners of onValueChanged run
    // only after that call has returned. Unchecking is not reported to the group.
    if (m_Group && gameObject()->activeSelf() && m_IsChecked && !m_Group->allowSwitchOff())
        m_Group->NotifyToggleOn(this);
    Redraw();
    if (sendCallback) onValueChanged.Invoke(m_IsChecked);
}

void UI_CheckBox::Redraw() {
    if (m_CheckBoxShowType == CheckBoxShowType::eSkelo) return RedrawSkeleton();
    // A missing target graphic, or one that is no Image, skips the drawing only; Set still raises
    // its event.
    auto* image = dynamic_cast<engine::Image*>(targetGraphic());
    if (!image) return;
    image->SetSprite(m_IsChecked ? m_checkedSprite : m_unCheckedSprite);
    if (m_useSpriteAdvanceOptions)
        (m_IsChecked ? m_CheckSpriteOptions : m_UnCheckSpriteOptions).SynchronousToImage(image);
}

void UI_CheckBox::RedrawSkeleton() {
    engine::SkeletonGraphic* graphic = m_SkeletonGraphic.get();
    if (!graphic || !m_SkeletonDataAsset) return;
    // A changed asset forces a rebuild, because the existing skeleton and animation state were
    // made from the former one. With the same asset the graphic is initialised only if that has
    // not happened yet, which spares a rebuild at each state change.
    if (graphic->skeletonDataAsset != m_SkeletonDataAsset) {
        graphic->skeletonDataAsset = m_SkeletonDataAsset;
        graphic->Initialize(true);
    } else if (!graphic->IsInitialized()) {
        graphic->Initialize(false);
    }
    engine::Skeleton* skeleton = graphic->skeleton();
    engine::AnimationState* state = graphic->animationState();
    if (!skeleton || !state) return;
    skeleton->SetSkin(m_IsChecked ? m_SkeloCheckedSkinName : m_SkeloUnCheckedSkinName);
    // Changing the skin can leave attachments of the former one in the slots; the setup pose
    // replaces them before the animation starts.
    skeleton->SetToSetupPose();
    // With the advanced options off, default options are still written below, so loop, time scale,
    // colour and freeze do not linger from an earlier state.
    const SkeloOptions options =
        m_useSkeloAdvanceOptions ? (m_IsChecked ? m_CheckedSkeloOptions : m_UnCheckedSkeloOptions) : SkeloOptions{};
    state->SetAnimation(0, m_IsChecked ? m_SkeloCheckedAnimationName : m_SkeloUnCheckedAnimationName, options.m_Loop);
    graphic->timeScale = options.m_TimeScale;
    graphic->unscaledTime = options.m_UnScaleTime;
    graphic->SetColor(options.m_Color);
    graphic->freeze = options.m_Freeze;
}

// Moves the box between groups; setMemberValue tells whether m_Group follows. A checked, active
// box going from group A to group B is unregistered from A, registered with B and then announced
// to B as checked.
void UI_CheckBox::SetToggleGroup(UI_CheckBoxGroup* newGroup, bool setMemberValue) {
    // Read before m_Group is overwritten, since the last test still compares against the former
    // group.
    UI_CheckBoxGroup* old = m_Group.get();
    if (old && old != newGroup) old->UnregisterToggle(this);
    if (setMemberValue) m_Group = newGroup;
    // An inactive box is not registered here; if m_Group was set, OnEnable registers it later.
    const bool active = isActiveAndEnabled();
    if (newGroup && active) newGroup->RegisterToggle(this);
    if (newGroup && newGroup != old && m_IsChecked && active) newGroup->NotifyToggleOn(this);
}

// Looks the child up on first use and keeps it; the result is null when no child bears the name
// for the current show type.
engine::Transform* UI_CheckBox::prototypeObjectTransform() {
    if (!m_PrototypeObjectTransform && transform()->childCount() > 0) RefreshPrototypeObjectTransform();
    return m_PrototypeObjectTransform.get();
}

void UI_CheckBox::OnPointerClick(engine::PointerEventData& e) {
    if (e.button != engine::PointerEventData::InputButton::Left) return;
    // A checked box that its group has registered ignores the click, so clicking there can check a
    // box but not clear it.
    if (m_Group && m_Group->IsCheckBoxRegisted(this) && m_IsChecked) return;
    InternalToggle();
}

void UI_CheckBox::OnSubmit(engine::BaseEventData& /*e*/) {
    InternalToggle();
}

void UI_CheckBox::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Set(!m_IsChecked, true, true);
}

void UI_CheckBox::OnPointerDown(engine::PointerEventData& e) {
    engine::Selectable::OnPointerDown(e);
    engine::TransformTweens::Scale(transform(), engine::Vector3(kPressedScale, kPressedScale, kPressedScale),
                                   kPressTime);
}

void UI_CheckBox::OnPointerUp(engine::PointerEventData& e) {
    engine::Selectable::OnPointerUp(e);
    // Release goes to a scale of one, not to the scale before the press, so the box has to be laid
    // out at scale one.
    engine::TransformTweens::Scale(transform(), engine::Vector3::one(), kPressTime);
}

// ---- Building the display child --------------------------------------------------------------------------

void UI_CheckBox::RefreshPrototypeObjectTransform() {
    // Only the name for the current show type is searched, so a child built for the other type is
    // not found and the reference becomes null.
    const char* name = m_CheckBoxShowType == CheckBoxShowType::eSprite ? CheckBoxSpriteNodeName : CheckBoxSkeloNodeName;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (transform()->GetChild(i)->name() == name) {
            m_PrototypeObjectTransform = transform()->GetChild(i);
            return;
        }
    m_PrototypeObjectTransform = nullptr;
}

void UI_CheckBox::RemovePreAddedChild() {
    // Counts down because DestroyImmediate takes the child out at once and shifts the later
    // indices; counting up would skip the next one.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = transform()->GetChild(i);
        if (child->name() == CheckBoxSpriteNodeName || child->name() == CheckBoxSkeloNodeName)
            engine::Object::DestroyImmediate(child->gameObject());
    }
    m_SkeletonGraphic = nullptr;
    m_PrototypeObjectTransform = nullptr;
}

void UI_CheckBox::GenerateByShowType() {
    // Clearing first keeps a second call, or a changed show type, from leaving two display
    // children.
    RemovePreAddedChild();
    const bool sprite = m_CheckBoxShowType == CheckBoxShowType::eSprite;
    engine::GameObject* child =
        engine::GameObject::Create(sprite ? CheckBoxSpriteNodeName : CheckBoxSkeloNodeName, transform(), true);
    auto* rt = dynamic_cast<engine::RectTransform*>(child->transform());
    rt->SetAnchoredPosition3D(engine::Vector3::zero());
    if (sprite) {
        SetTargetGraphic(child->AddComponent<engine::Image>());
    } else {
        rt->SetSizeDelta({100, 30});
        auto* graphic = child->AddComponent<engine::SkeletonGraphic>();
        SetTargetGraphic(graphic);
        // Stored apart from the target graphic because RedrawSkeleton works through this
        // reference, whereas the sprite path uses targetGraphic.
        m_SkeletonGraphic = graphic;
    }
    m_PrototypeObjectTransform = child->transform();
}

void UI_CheckBox::SynchronousRectTransformToChild() {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    // A missing child gives null, and the cast of null is null again, so the test below covers
    // that case as well.
    auto* child = dynamic_cast<engine::RectTransform*>(prototypeObjectTransform());
    if (!own || !child) return;
    child->SetSizeDelta(own->sizeDelta());
    child->SetAnchoredPosition3D(engine::Vector3::zero());
}

void UI_CheckBox::Reflect(engine::TypeBuilder<UI_CheckBox>& t) {
    t.Base<engine::Selectable>();
    t.Field("onValueChanged", &UI_CheckBox::onValueChanged);
    t.Field("m_IsChecked", &UI_CheckBox::m_IsChecked);
    t.Field("m_PrototypeObjectSizeSynchronousChange", &UI_CheckBox::m_PrototypeObjectSizeSynchronousChange);
    t.Field("m_Group", &UI_CheckBox::m_Group);
    t.Field("m_CheckBoxShowType", &UI_CheckBox::m_CheckBoxShowType);
    t.Field("m_PrototypeObjectTransform", &UI_CheckBox::m_PrototypeObjectTransform);
    t.Field("m_checkedSprite", &UI_CheckBox::m_checkedSprite);
    t.Field("m_unCheckedSprite", &UI_CheckBox::m_unCheckedSprite);
    t.Field("m_useSpriteAdvanceOptions", &UI_CheckBox::m_useSpriteAdvanceOptions);
    t.Field("m_CheckSpriteOptions", &UI_CheckBox::m_CheckSpriteOptions);
    t.Field("m_UnCheckSpriteOptions", &UI_CheckBox::m_UnCheckSpriteOptions);
    t.Field("m_SkeletonDataAsset", &UI_CheckBox::m_SkeletonDataAsset);
    t.Field("m_SkeloMaterial", &UI_CheckBox::m_SkeloMaterial);
    t.Field("m_SkeloCheckedSkinName", &UI_CheckBox::m_SkeloCheckedSkinName);
    t.Field("m_SkeloUnCheckedSkinName", &UI_CheckBox::m_SkeloUnCheckedSkinName);
    t.Field("m_SkeloCheckedAnimationName", &UI_CheckBox::m_SkeloCheckedAnimationName);
    t.Field("m_SkeloUnCheckedAnimationName", &UI_CheckBox::m_SkeloUnCheckedAnimationName);
    t.Field("m_useSkeloAdvanceOptions", &UI_CheckBox::m_useSkeloAdvanceOptions);
    t.Field("m_CheckedSkeloOptions", &UI_CheckBox::m_CheckedSkeloOptions);
    t.Field("m_UnCheckedSkeloOptions", &UI_CheckBox::m_UnCheckedSkeloOptions);
    t.Field("m_SkeletonGraphic", &UI_CheckBox::m_SkeletonGraphic);
}

ENGINE_REGISTER_TYPE(UI_CheckBox);

}  // namespace game
