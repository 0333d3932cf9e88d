/*
 * Pauses the running game while a choice between two qualities is on screen, applies each choice
 * at once and settles what is kept when the window is destroyed. The toggles and the first refresh
 * share one flag, mUseHighQuality_, which RefreshQualityControls copies to the controls and the
 * game manager. Confirming and tapping the panel go through CloseDialog, while a running tutorial
 * closes the window from Update. OnDestroy then reads mCloseNoSave_ to tell whether to store the
 * choice or go back to the model's.
 */
#include "screens/menu/UI_Tips_DynamicQuality.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

namespace {

constexpr float kPauseTween = 0.6f;

}  // namespace

void UI_Tips_DynamicQuality::Init() {
    if (GameManager* gm = LiveGameManager()) {
        // The old value is kept before the flag is cleared, because OnDestroy writes it back.
        NeedShowPauseUIWhenLoseFocusBak_ = gm->mNeedShowPauseUIWhenLoseFocus_;
        gm->mNeedShowPauseUIWhenLoseFocus_ = false;
        gm->PauseGame(true, kPauseTween, engine::Ease::OutSine);
    }
    // The flag starts false, so opening the dialog already switches the game to normal quality.
    RefreshQualityControls(nullptr);
    if (Btn_Quality_High) {
        Btn_Quality_High->onValueChanged().AddListener([this](bool on) {
            mUseHighQuality_ = on;
            RefreshQualityControls(nullptr);
        });
    }
    if (Btn_Quality_Normal) {
        Btn_Quality_Normal->onValueChanged().AddListener([this](bool on) {
            // Negated, so the two toggles stay opposites: Normal going off sets high quality, and
            // the refresh then turns High on.
            mUseHighQuality_ = !on;
            RefreshQualityControls(nullptr);
        });
    }
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { CloseDialog(); });
    if (Panel) Panel->onClick().AddListener([this] { CloseDialog(); });
    mTM_ = UI_TutorManager::IsInstantiated() ? UI_TutorManager::GetInstance() : nullptr;
}

void UI_Tips_DynamicQuality::RefreshQualityControls(GameRunningData* /*gameRD*/) {
    // The silent setter keeps the listeners from running, as they would call this method again.
    if (Btn_Quality_Normal) Btn_Quality_Normal->SetIsOnWithoutNotify(!mUseHighQuality_);
    if (Btn_Quality_High) Btn_Quality_High->SetIsOnWithoutNotify(mUseHighQuality_);
    UI_WindowBase::SetShown(Checkmark_Normal, !mUseHighQuality_);
    UI_WindowBase::SetShown(Checkmark_High, mUseHighQuality_);
    if (GameManager* gm = LiveGameManager()) gm->ChangeQuality(mUseHighQuality_, false, false);
}

void UI_Tips_DynamicQuality::CloseDialog() {
    // Both controls go dead before the removal, so a second tap cannot ask for it again.
    if (Btn_Confirm) Btn_Confirm->SetEnabled(false);
    if (Panel) Panel->SetEnabled(false);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName("TopMost", WindowNames::kUI_Tips_DynamicQuality, true);
}

void UI_Tips_DynamicQuality::Update() {
    if (mCloseNoSave_ || !mTM_ || !mTM_->IsTutoring()) return;
    // Set before closing: it stops later frames from closing again and sends OnDestroy down the
    // unsaved branch.
    mCloseNoSave_ = true;
    Close(true);
}

void UI_Tips_DynamicQuality::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) {
        gm->PauseGame(false, kPauseTween, engine::Ease::InSine);
        gm->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
        GameRunningData* model = gm->GetRunningData();
        if (!mCloseNoSave_) {
            // The model takes the choice before the save is requested.
            if (model) model->mUseHighQuality_ = mUseHighQuality_;
            ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
            gm->SaveSection("SaveSettingInfo", gm->mArchiveData_.get(), true, false);
        } else if (model) {
            // Unsaved, the quality applied on opening would disagree with what the model says.
            gm->ChangeQuality(model->mUseHighQuality_, false, false);
        }
    }
    UI_Tips_DynamicQuality_Generated::OnDestroy();
}

void UI_Tips_DynamicQuality::Reflect(engine::TypeBuilder<UI_Tips_DynamicQuality>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Tips_DynamicQuality);

}  // namespace game
