/*
 * Shows a stackable item with its picture and count, and can change to another item with an
 * animation. Pictures arrive through callbacks, so every filling, reload and return to the pool
 * raises a shared token that is handed over with each load. The animated change works with two
 * images that swap roles: one shrinks away while the other grows with the new picture.
 */
#include "ui/widgets/ItemNormal.h"

#include "framework/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ItemNormal* ItemNormal::CreateItemFromPool(const std::shared_ptr<IItemData>& data) {
    if (!data) return nullptr;
    engine::GameObject* go = WidgetSupport::TakeFromPool(kPrototypeName);
    ItemNormal* icon = go ? go->GetComponent<ItemNormal>() : nullptr;
    if (icon) icon->InitWithData(data);
    return icon;
}

void ItemNormal::LoadIcon(engine::Image* image, const std::shared_ptr<IItemData>& data, bool show) {
    if (!image || !data) return;
    // The load is tied to the token as well as the image, because the same image may be asked to
    // show another item before this picture arrives.
    data->GetIcon(WidgetSupport::Guarded(drawToken_, WidgetSupport::IntoImage(image, [show](engine::Image& i) {
                                             if (show) UI_WindowBase::SetShown(&i, true);
                                         })));
}

void ItemNormal::InitWithData(const std::shared_ptr<IItemData>& data) {
    mData = data;
    *drawToken_ += 1;
    if (data) {
        // Hidden until its picture arrives, so a reused icon does not show the last item
        // meanwhile; LoadIcon shows it again.
        UI_WindowBase::SetShown(mIcon.get(), false);
        LoadIcon(mIcon.get(), data, true);
        WidgetSupport::SetText(mNumTxt.get(), Format("x{0}", data->GetCount()));
    }
    UI_WindowBase::SetShown(mNumTxt.get(), true);
    // Set together with the label, since SetCountShow skips the work when its flag already
    // matches.
    mIsShowCount_ = true;
    WidgetSupport::ResetPooledIcon(gameObject());
    SetClickEnable(true);
    SetBackgroundVisible(true);
    SetRaycastTarget(true);
}

void ItemNormal::ReloadWithData(const std::shared_ptr<IItemData>& newData, float duration) {
    // With no earlier item there is nothing to animate from, so this becomes a plain filling.
    if (!mData) return InitWithData(newData);
    // Read before mData is replaced, as the number starts counting from it.
    const int oldCount = mData->GetCount();
    mData = newData;
    // The second image is made on the first animated change and reused by later ones.
    if (!mIconBak && mIcon) {
        engine::Image* copy = engine::Object::Instantiate(mIcon.get(), mIcon->transform()->parent());
        copy->transform()->SetLocalScale(mIcon->transform()->localScale());
        copy->transform()->SetLocalPosition(mIcon->transform()->localPosition());
        mIconBak = copy;
    }
    if (mIcon) {
        UI_WindowBase::SetShown(mIcon, true);
        engine::TransformTweens::Scale(mIcon->transform(), 0.0f, duration).SetUpdate(true);
    }
    // From here mIcon is the growing image and mIconBak the shrinking one, so the next reload
    // finds the visible picture in mIcon again.
    std::swap(mIcon, mIconBak);
    *drawToken_ += 1;
    if (mIcon) {
        UI_WindowBase::SetShown(mIcon, true);
        // Passes false because the image has just been shown and needs no showing when the picture
        // arrives.
        LoadIcon(mIcon.get(), newData, false);
        // Starts from zero, which the swapped image may not be at if its last shrink was cut
        // short.
        mIcon->transform()->SetLocalScale(engine::Vector3::zero());
        engine::TransformTweens::Scale(mIcon->transform(), 1.0f, duration).SetUpdate(true);
    }
    if (mNumTxt && newData) {
        // Later siblings draw on top, so the number moves last to stay above an icon copied into
        // the same parent.
        mNumTxt->transform()->SetAsLastSibling();
        engine::Ref<engine::Text> label = mNumTxt;
        // Shared by the tween's getter and setter, which outlive this call. Going from 5 to 12
        // items, it starts at 5 and the label runs from "x5" to "x12".
        auto shown = std::make_shared<int>(oldCount);
        engine::Tweens::To([shown] { return *shown; },
                           [shown, label](int v) {
                               *shown = v;
                               // The label may be destroyed while the tween still runs.
                               if (label) label->SetText(Format("x{0}", v));
                           },
                           newData->GetCount(), duration)
            .SetUpdate(true)
            .SetTarget(label.get());
    }
}

void ItemNormal::SetCountShow(bool show) {
    if (show == mIsShowCount_) return;
    mIsShowCount_ = show;
    UI_WindowBase::SetShown(mNumTxt.get(), show);
}

void ItemNormal::HideCountText(bool hide) {
    // Leaves mIsShowCount_ untouched, so SetCountShow goes on comparing with its own last value.
    UI_WindowBase::SetShown(mNumTxt.get(), !hide);
}

void ItemNormal::SetClickEnable(bool enable) {
    WidgetSupport::SetClickEnable(gameObject(), enable, true);
}

void ItemNormal::SetBackgroundVisible(bool visible) {
    WidgetSupport::SetBackgroundVisible(gameObject(), visible);
}

void ItemNormal::SetRaycastTarget(bool raycast) {
    WidgetSupport::SetRaycastTarget(gameObject(), raycast);
}

void ItemNormal::PoolStore() {
    mData = nullptr;
    *drawToken_ += 1;
    // An object already being destroyed must not enter the pool, where a later user would receive
    // a dead icon.
    if (gameObject() && !gameObject()->IsBeingDestroyed()) WidgetSupport::ReturnToPool(gameObject());
}

void ItemNormal::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void ItemNormal::OnClick() {
    if (!mData) return;
    if (auto* popup = WidgetSupport::OpenPopUp<IUI_Material_Popup>(WindowNames::kUI_Material_Popup))
        popup->InitWithData(mData);
}

void ItemNormal::Reflect(engine::TypeBuilder<ItemNormal>& t) {
    t.Field("mIcon", &ItemNormal::mIcon);
    t.Field("mNumTxt", &ItemNormal::mNumTxt);
    t.Field("mSkeloPos", &ItemNormal::mSkeloPos);
}

ENGINE_REGISTER_TYPE(ItemNormal);

}  // namespace game
