/*
 * Shows one piece in the forge list and passes taps on to the forge logic. SetData stores the
 * piece, its forge state and its same-piece count, and OnClick later sends these stored values, so
 * they must be current before a tap. A refresh event registered in Awake re-reads the state alone,
 * without repainting the equipment.
 */
#include "ui/widgets/RowCellForce.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/links/IGameManager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void RowCellForce::Awake() {
    lvStr = WidgetSupport::LabelFormat(mLvTxt.get());
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // The event can arrive while the cell is empty, hence the test of mData.
                if (mData) SetForgeState(static_cast<ForgeItemState>(mData->GetForceState()));
            },
            RefreshGroups::kUpdateForceOrRecastUIState);
}

void RowCellForce::SetData(const std::shared_ptr<IBaseEquipmentData>& data) {
    mData = data;
    if (!data) return Hide();
    UI_WindowBase::SetShown(mBackIcon.get(), true);
    WidgetSupport::ResetPooledIcon(gameObject());
    SetForgeState(static_cast<ForgeItemState>(data->GetForceState()));
    // Counted after mData is set, since GetSameCount asks about mData. The mark needs more than 2:
    // a count of 2 hides it, 3 shows it.
    mSameCount = GetSameCount();
    auto* forge = WidgetSupport::FindPopUp<IUI_Equip_Forge>(ItemEquipForge::kForgeWindow);
    UI_WindowBase::SetShown(mTipsForge.get(), forge && forge->IsShowItemMark() && mSameCount > 2);
    // Fallback for an empty format; it must run before PaintEquipment, which may write the label.
    if (lvStr.empty() && mLvTxt) lvStr = mLvTxt->text();
    PaintEquipment(mIcon.get());
}

void RowCellForce::Hide() {
    // Forgets the last paint, so the next piece is drawn afresh even if it equals the previous
    // one.
    ForgetPaint();
    UI_WindowBase::SetShown(mBackIcon.get(), false);
}

int RowCellForce::GetSameCount() const {
    auto* forge = WidgetSupport::FindPopUp<IUI_Equip_Forge>(ItemEquipForge::kForgeWindow);
    return forge && mData ? forge->GetSameCount(mData) : 0;
}

void RowCellForce::SetForgeState(ForgeItemState state) {
    mState = state;
    ItemEquipForge::ShowForgeState(state, mImgLock.get(), mImgSelected.get());
}

void RowCellForce::Start() {
    if (auto* button = mBackIcon ? mBackIcon->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([this] { OnClick(); });
}

void RowCellForce::OnClick() {
    if (!mData) return;
    ItemEquipForge::ClickForgePiece(mData, mState, mSameCount, transform()->position());
    const std::string tutorial = WidgetSupport::RunningTutorialName();
    // Both fuse tutorials report the same step.
    if (tutorial == "Fuse" || tutorial == "Fuse1") GameController().DoFirstTimeDotLogic("FirstTime106_ClickEquip");
}

void RowCellForce::Reflect(engine::TypeBuilder<RowCellForce>& t) {
    t.Base<EquipIconBase>();
    t.Field("mTipsForge", &RowCellForce::mTipsForge);
    t.Field("mImgLock", &RowCellForce::mImgLock);
    t.Field("mImgSelected", &RowCellForce::mImgSelected);
}

ENGINE_REGISTER_TYPE(RowCellForce);

}  // namespace game
