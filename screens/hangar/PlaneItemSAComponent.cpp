/*
 * Shows one plane in a strip: InitWithData only stores the snapshot, and Start paints it, so the
 * data has to be in place before Start runs.
 */
#include "screens/hangar/PlaneItemSAComponent.h"

#include "framework/Format.h"
#include "model/items/PlayerPlaneData.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void PlaneItemSAComponent::InitWithData(std::shared_ptr<PlayerPlaneData> plane, int curIndex, bool got, int level) {
    mPlaneData = std::move(plane);
    mCurIndex = curIndex;
    mGotTag = got;
    mLevel = level;
}

void PlaneItemSAComponent::Start() {
    // Without a plane the widgets keep the state they had. Calling InitWithData after Start
    // changes the fields but repaints nothing.
    if (!mPlaneData) return;
    // Selection compares the plane's data index with curIndex, not its place in the strip.
    UI_WindowBase::SetShown(Icon_Selected.get(), mCurIndex == mPlaneData->mDataIndex_);
    UI_WindowBase::SetShown(Bg_Unlocked.get(), mGotTag);
    UI_WindowBase::SetShown(Text_Level.get(), mGotTag);
    UI_WindowBase::SetShown(Bg_Locked.get(), !mGotTag);
    WidgetSupport::SetText(Text_Level.get(), Format(WidgetSupport::LabelFormat(Text_Level.get()), mLevel));
    mPlaneData->GetQualityBgImg(WidgetSupport::IntoImage(Bg_PlaneType.get()));
    mPlaneData->GetQualityIcon(WidgetSupport::IntoImage(Icon_PlaneType.get()));
    auto into = WidgetSupport::IntoImage(Icon_Plane.get());
    if (mGotTag)
        mPlaneData->GetUnLockedIcon(into);
    else
        mPlaneData->GetLockedIcon(into);
}

ENGINE_REGISTER_TYPE(PlaneItemSAComponent);

}  // namespace game
