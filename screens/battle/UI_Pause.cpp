/*
 * Pauses the battle for as long as the window exists and lets the player change settings and look
 * at the skills gained so far. Init pauses, then wires toggles that write straight to the
 * controller, the running data or the sound manager. The continue button, the menu button and the
 * back key all end in Leave, which only starts the closing. Resuming, saving and restoring the
 * focus setting happen in OnDestroy, so they also run when the window is destroyed by another
 * route.
 */
#include "screens/battle/UI_Pause.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_Skill_Item_PauseSAComponent.h"
#include "screens/battle/SkillIconCell.h"
#include "screens/battle/UI_Tips_QuitStage.h"
#include "ui/ClickRefusal.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace {

// Shared by the pause in Init and the resume in OnDestroy, so both take equally long; only the
// curve differs.
constexpr float kPauseEase = 0.6f;

// The choice is stored as 1 for muted and 0 for audible, even when there is no sound manager to
// apply it to.
void SetMusicMuted(bool muted) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->SetMusicMute(muted);
    engine::PlayerPrefs::SetInt("music", muted ? 1 : 0);
}

void SetSoundMuted(bool muted) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->SetSoundMute(muted);
}

}  // namespace

void UI_Pause::Init() {
    gm_ = LiveGameManager();
    // Every listener below uses gm_ and its running data unchecked, so nothing may be wired before
    // this test has passed.
    if (!gm_ || !gm_->GetRunningData()) {
        engine::Log::Error("[ UI_Pause:] no game controller; the window closes");
        Close(true);
        return;
    }
    GameRunningData& model = *gm_->GetRunningData();
    ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
    // The copy must be taken before the flag is cleared, or OnDestroy would put back false instead
    // of the earlier setting.
    NeedShowPauseUIWhenLoseFocusBak_ = gm_->mNeedShowPauseUIWhenLoseFocus_;
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    gm_->PauseGame(true, kPauseEase, engine::Ease::OutSine);
    if (Btn_Continue) Btn_Continue->onClick().AddListener([this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    if (Btn_Menu)
        Btn_Menu->onClick().AddListener([this] {
            GameManager* gm = gm_;
            // Set before Leave so that it is in place when the window goes. It captures the
            // manager pointer rather than `this`, and so needs nothing from the window when it
            // runs.
            OnDestroyCallBack = [gm] { gm->CreatePopUp(WindowNames::kUI_Tips_QuitStage); };
            Leave();
        });
    WireSkillDetailClose(transform());

    // One of each pair is on at a time.
    for (const char* groupName : {"Quality", "Controls"})
        if (engine::Transform* g = transform()->Find(groupName))
            if (auto* group = g->GetComponent<engine::ToggleGroup>())
                for (int i = 0; i < g->childCount(); ++i)
                    if (auto* t = g->GetChild(i)->GetComponent<engine::Toggle>()) t->SetGroup(group);

    RefreshQuality();
    if (Btn_Quality_High)
        Btn_Quality_High->onValueChanged().AddListener([this](bool on) {
            // A switch in the group can notify both toggles, and both then write the same value:
            // choosing Normal gives High on = false and Normal on = true, and each stores
            // mUseHighQuality_ = false.
            gm_->GetRunningData()->mUseHighQuality_ = on;
            RefreshQuality();
        });
    if (Btn_Quality_Normal)
        Btn_Quality_Normal->onValueChanged().AddListener([this](bool on) {
            gm_->GetRunningData()->mUseHighQuality_ = !on;
            RefreshQuality();
        });
    if (Btn_Slow) {
        // This toggle is inverted: on means the slowdown is disabled, so mEnableUntouchSlow_ =
        // true shows as off.
        Btn_Slow->SetIsOnWithoutNotify(!gm_->mEnableUntouchSlow_);
        Btn_Slow->onValueChanged().AddListener([this](bool on) { gm_->mEnableUntouchSlow_ = !on; });
    }
    // The two sound toggles are crossed, as their labels say: "Sound" drives the music, "Music" the effects.
    SoundManager* sound = SoundManager::GetInstance();
    // Only the muted state is applied here; otherwise the toggle keeps its designed state. The
    // state is set before the listeners are added.
    if (Btn_Music && sound && sound->IsSoundMute()) Btn_Music->SetIsOnWithoutNotify(true);
    if (Btn_Sound && sound && sound->IsMusicMute()) Btn_Sound->SetIsOnWithoutNotify(true);
    if (Btn_Sound) Btn_Sound->onValueChanged().AddListener([](bool on) { SetMusicMuted(on); });
    if (Btn_Music) Btn_Music->onValueChanged().AddListener([](bool on) { SetSoundMuted(on); });
    if (Btn_Controls_2 && gm_->GetPlayerControlMode() == static_cast<int>(IPlayer::ControlMode::eFollowFinger))
        Btn_Controls_2->SetIsOnWithoutNotify(true);
    // Derived from Btn_Controls_2, so that one must already show the current mode.
    if (Btn_Controls_1 && Btn_Controls_2) Btn_Controls_1->SetIsOnWithoutNotify(!Btn_Controls_2->isOn());
    if (Btn_Controls_1)
        Btn_Controls_1->onValueChanged().AddListener([this](bool on) {
            // The toggle being switched off notifies too; acting only on `on` leaves the mode to
            // the one just chosen.
            if (on) gm_->SetPlayerControlMode(static_cast<int>(IPlayer::ControlMode::eOffsetFinger));
        });
    if (Btn_Controls_2)
        Btn_Controls_2->onValueChanged().AddListener([this](bool on) {
            if (on) gm_->SetPlayerControlMode(static_cast<int>(IPlayer::ControlMode::eFollowFinger));
        });
    BuildSkills();
    if (Btn_Shake) {
        UI_WindowBase::SetShown(Btn_Shake, true);
        // Inverted as well: vibration enabled shows as off.
        Btn_Shake->SetIsOnWithoutNotify(!model.mVibrateTag_);
        Btn_Shake->onValueChanged().AddListener([this](bool on) { gm_->GetRunningData()->mVibrateTag_ = !on; });
    }
    if (Btn_PickUpExp) {
        Btn_PickUpExp->SetIsOnWithoutNotify(!model.mIsAutoPickupTag_);
        Btn_PickUpExp->onValueChanged().AddListener([this](bool on) {
            gm_->GetRunningData()->mIsAutoPickupTag_ = !on;
            // Off means automatic pickup has just been enabled, and only that direction is
            // tracked.
            if (!on) NimboSdk::Instance().TrackEvent("open_exesphere", "");
        });
    }
}

// Redraws both toggles and their checkmarks from the model. Setting them without notification
// keeps the redraw from calling the quality listeners, which call this method themselves.
void UI_Pause::RefreshQuality() {
    const bool high = gm_->GetRunningData()->mUseHighQuality_;
    if (Btn_Quality_High) Btn_Quality_High->SetIsOnWithoutNotify(high);
    if (Btn_Quality_Normal) Btn_Quality_Normal->SetIsOnWithoutNotify(!high);
    UI_WindowBase::SetShown(transform(), "Quality/Btn_Quality_High/Checkmark_High", high);
    UI_WindowBase::SetShown(transform(), "Quality/Btn_Quality_Normal/Checkmark_Normal", !high);
}

// Subscribes to the skill cells' event group, then builds one cell per gained skill. The skills
// keep the order of the gained type list, which is also the list that OnSkillInfoEvent and
// ShowSkillInfo index.
void UI_Pause::BuildSkills() {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& argument) { OnSkillInfoEvent(argument); },
            Bg_Skill_Item_PauseSAComponent::kGroup);
    const GameRunningData& model = *gm_->GetRunningData();
    std::vector<std::shared_ptr<StageSkill>> skills;
    for (const StageSkillType type : gm_->GetRunningData()->GetAllGettedStageSkillTypeList())
        skills.push_back(model.GetGettedStageSkillByType(type));
    BuildSkillCells<Bg_Skill_Item_PauseSAComponent>(transform()->Find("Skills/Bg_Skill_Item_Pause"),
                                                    Text_NoSkill ? Text_NoSkill->gameObject() : nullptr, skills);
}

void UI_Pause::OnSkillInfoEvent(const std::string& argument) {
    int index = -1;
    const char* end = argument.data() + argument.size();
    const auto [ptr, ec] = std::from_chars(argument.data(), end, index);
    // The whole argument must be a number: "2" passes, while "2x" stops before the end and an
    // empty argument gives an error, so both are ignored.
    if (ec != std::errc() || ptr != end || !gm_) return;
    const auto& gained = gm_->GetRunningData()->GetAllGettedStageSkillTypeList();
    // With three skills gained, 0 to 2 are accepted; "-1" and "3" parse but are dropped here.
    if (index < 0 || index >= static_cast<int>(gained.size())) return;
    ShowSkillInfo(index);
}

void UI_Pause::ShowSkillInfo(int index) {
    GameRunningData& model = *gm_->GetRunningData();
    const auto& gained = model.GetAllGettedStageSkillTypeList();
    if (index < 0 || index >= static_cast<int>(gained.size())) return;
    // A type for which the model returns no skill shows nothing.
    if (const auto skill = model.GetGettedStageSkillByType(gained[static_cast<std::size_t>(index)]))
        ShowSkillDetail(transform(), *skill, model);
}

void UI_Pause::Leave() {
    // Closing may take time to reach OnDestroy, so a second press in between must not close the
    // window again.
    if (left_) return;
    left_ = true;
    // Paired with ClickRefusal::LetThrough in OnDestroy; both depend on gm_, so clicks are refused
    // only where they will be let through again.
    if (gm_) RefuseClicksUntilDestroyed();
    Close(true);
}

void UI_Pause::OnDestroy() {
    // Without a controller nothing was paused in Init, so there is nothing to resume, save or
    // restore.
    if (gm_) {
        gm_->PauseGame(false, kPauseEase, engine::Ease::InSine);
        // One save as the window goes, rather than one for each toggle changed.
        gm_->SaveSectionNow(IModelHost::Section::SaveOtherInfo);
        ClickRefusal::LetThrough();
        gm_->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
    }
    // The subscription from BuildSkills captures `this`, so it has to end with the window. The
    // manager is asked for only if it still exists, as it may be gone during shutdown.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Pause_Generated::OnDestroy();
}

void UI_Pause::Reflect(engine::TypeBuilder<UI_Pause>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Pause);

}  // namespace game
