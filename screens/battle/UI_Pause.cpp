#include "screens/battle/UI_Pause.h"

#include "controller/GameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/ScreenControls.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <string_view>

namespace game {

namespace {

constexpr float kPauseEase = 0.6f;
constexpr float kQuitEase = 0.01f;
constexpr int kSkillTypeText = 71;
constexpr const char* kSkillInfoGroup = "Pause_Skill_Info_Show";

void SetMusicMuted(bool muted) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->SetMusicMute(muted);
    engine::PlayerPrefs::SetInt("music", muted ? 1 : 0);
}

void SetSoundMuted(bool muted) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->SetSoundMute(muted);
}

}  // namespace

void Bg_Skill_Item_PauseSAComponent::Bind() {
    engine::Transform* icon = transform()->Find("Icon_Skill");
    Icon_Skill = icon ? icon->GetComponent<engine::Image>() : nullptr;
    engine::Transform* plus = transform()->Find("Bg_SkillPlus");
    Bg_SkillPlus = plus ? plus->gameObject() : nullptr;
    if (auto* button = icon ? icon->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([this] {
            if (mIndex >= 0 && UI_Manager::IsInstantiated())
                UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(mIndex), kSkillInfoGroup);
        });
}

void UI_Pause::Init() {
    gm_ = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    if (!gm_ || !gm_->GetRunningData()) {
        engine::Log::Error("[ UI_Pause:] no game controller; the window closes");
        Close(true);
        return;
    }
    GameRunningData& model = *gm_->GetRunningData();
    ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
    NeedShowPauseUIWhenLoseFocusBak_ = gm_->mNeedShowPauseUIWhenLoseFocus_;
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    gm_->PauseGame(true, kPauseEase, engine::Ease::OutSine);
    if (Btn_Continue) Btn_Continue->onClick().AddListener([this] { Leave(); });
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(gameObject(), [this] { Leave(); });
    if (Btn_Menu)
        Btn_Menu->onClick().AddListener([this] {
            GameManager* gm = gm_;
            OnDestroyCallBack = [gm] { gm->CreatePopUp("UI_Tips_QuitStage"); };
            Leave();
        });
    if (engine::Button* panel = ScreenControls::Find<engine::Button>(transform(), "Pause_Item_Desc"))
        panel->onClick().AddListener([panel] {
            panel->SetInteractable(false);
            if (auto* action = panel->GetComponent<UI_Base>()) action->RunOutAction(false);
            panel->gameObject()->SetActive(false);
        });

    // One of each pair is on at a time.
    for (const char* groupName : {"Quality", "Controls"})
        if (engine::Transform* g = transform()->Find(groupName))
            if (auto* group = g->GetComponent<engine::ToggleGroup>())
                for (int i = 0; i < g->childCount(); ++i)
                    if (auto* t = g->GetChild(i)->GetComponent<engine::Toggle>()) t->SetGroup(group);

    RefreshQuality();
    if (Btn_Quality_High)
        Btn_Quality_High->onValueChanged().AddListener([this](bool on) {
            gm_->GetRunningData()->mUseHighQuality_ = on;
            RefreshQuality();
        });
    if (Btn_Quality_Normal)
        Btn_Quality_Normal->onValueChanged().AddListener([this](bool on) {
            gm_->GetRunningData()->mUseHighQuality_ = !on;
            RefreshQuality();
        });
    if (Btn_Slow) {
        Btn_Slow->SetIsOnWithoutNotify(!gm_->mEnableUntouchSlow_);
        Btn_Slow->onValueChanged().AddListener([this](bool on) { gm_->mEnableUntouchSlow_ = !on; });
    }
    // The two sound toggles are crossed, as their labels say: "Sound" drives the music, "Music" the effects.
    SoundManager* sound = SoundManager::GetInstance();
    if (Btn_Music && sound && sound->IsSoundMute()) Btn_Music->SetIsOnWithoutNotify(true);
    if (Btn_Sound && sound && sound->IsMusicMute()) Btn_Sound->SetIsOnWithoutNotify(true);
    if (Btn_Sound) Btn_Sound->onValueChanged().AddListener([](bool on) { SetMusicMuted(on); });
    if (Btn_Music) Btn_Music->onValueChanged().AddListener([](bool on) { SetSoundMuted(on); });
    if (Btn_Controls_2 && gm_->GetPlayerControlMode() == static_cast<int>(IPlayer::ControlMode::eFollowFinger))
        Btn_Controls_2->SetIsOnWithoutNotify(true);
    if (Btn_Controls_1 && Btn_Controls_2) Btn_Controls_1->SetIsOnWithoutNotify(!Btn_Controls_2->isOn());
    if (Btn_Controls_1)
        Btn_Controls_1->onValueChanged().AddListener([this](bool on) {
            if (on) gm_->SetPlayerControlMode(static_cast<int>(IPlayer::ControlMode::eOffsetFinger));
        });
    if (Btn_Controls_2)
        Btn_Controls_2->onValueChanged().AddListener([this](bool on) {
            if (on) gm_->SetPlayerControlMode(static_cast<int>(IPlayer::ControlMode::eFollowFinger));
        });
    BuildSkills();
    if (Btn_Shake) {
        Btn_Shake->gameObject()->SetActive(true);
        Btn_Shake->SetIsOnWithoutNotify(!model.mVibrateTag_);
        Btn_Shake->onValueChanged().AddListener([this](bool on) { gm_->GetRunningData()->mVibrateTag_ = !on; });
    }
    if (Btn_PickUpExp) {
        Btn_PickUpExp->SetIsOnWithoutNotify(!model.mIsAutoPickupTag_);
        Btn_PickUpExp->onValueChanged().AddListener([this](bool on) {
            gm_->GetRunningData()->mIsAutoPickupTag_ = !on;
            if (!on) NimboSdk::Instance().TrackEvent("open_exesphere", "");
        });
    }
}

void UI_Pause::RefreshQuality() {
    const bool high = gm_->GetRunningData()->mUseHighQuality_;
    if (Btn_Quality_High) Btn_Quality_High->SetIsOnWithoutNotify(high);
    if (Btn_Quality_Normal) Btn_Quality_Normal->SetIsOnWithoutNotify(!high);
    ScreenControls::SetShown(transform(), "Quality/Btn_Quality_High/Checkmark_High", high);
    ScreenControls::SetShown(transform(), "Quality/Btn_Quality_Normal/Checkmark_Normal", !high);
}

void UI_Pause::BuildSkills() {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& argument) { OnSkillInfoEvent(argument); }, kSkillInfoGroup);
    const auto& gained = gm_->GetRunningData()->GetAllGettedStageSkillTypeList();
    engine::Transform* templ = transform()->Find("Skills/Bg_Skill_Item_Pause");
    ScreenControls::SetShown(Text_NoSkill, gained.empty());
    if (!templ) return;
    if (gained.empty()) {
        engine::Object::Destroy(templ->gameObject());
        return;
    }
    for (std::size_t i = 0; i < gained.size(); ++i) {
        engine::GameObject* go =
            i == 0 ? templ->gameObject() : engine::Object::Instantiate(templ->gameObject(), templ->parent());
        auto* icon = go->GetComponent<Bg_Skill_Item_PauseSAComponent>();
        if (!icon) continue;
        icon->mIndex = static_cast<int>(i);
        const auto skill = gm_->GetRunningData()->GetGettedStageSkillByType(gained[i]);
        if (skill && icon->Icon_Skill) {
            engine::Ref<engine::Image> target = icon->Icon_Skill;
            skill->GetIcon([target](engine::Sprite* sprite) {
                if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
            });
        }
        if (icon->Bg_SkillPlus) icon->Bg_SkillPlus->SetActive(skill && skill->IsImproved());
    }
}

void UI_Pause::OnSkillInfoEvent(const std::string& argument) {
    int index = -1;
    const char* end = argument.data() + argument.size();
    const auto [ptr, ec] = std::from_chars(argument.data(), end, index);
    if (ec != std::errc() || ptr != end || !gm_) return;
    const auto& gained = gm_->GetRunningData()->GetAllGettedStageSkillTypeList();
    if (index < 0 || index >= static_cast<int>(gained.size())) return;
    ShowSkillInfo(index);
}

void UI_Pause::ShowSkillInfo(int index) {
    GameRunningData& model = *gm_->GetRunningData();
    const auto& gained = model.GetAllGettedStageSkillTypeList();
    if (index < 0 || index >= static_cast<int>(gained.size())) return;
    const auto skill = model.GetGettedStageSkillByType(gained[static_cast<std::size_t>(index)]);
    engine::Button* panel = ScreenControls::Find<engine::Button>(transform(), "Pause_Item_Desc");
    if (!skill || !panel) return;
    if (Text_Name) Text_Name->SetText(skill->mName_());
    if (Text_Type) Text_Type->SetText(model.GetShowText(kSkillTypeText));
    if (Text_Desc) Text_Desc->SetText(skill->mDescription_());
    if (engine::Image* icon = ScreenControls::Find<engine::Image>(transform(), "Pause_Item_Desc/IconSkill")) {
        engine::Ref<engine::Image> target(icon);
        skill->GetIcon([target](engine::Sprite* sprite) {
            if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
        });
    }
    panel->gameObject()->SetActive(true);
    panel->transform()->SetLocalScale(engine::Vector3::one());
    panel->SetInteractable(true);
    if (auto* action = panel->GetComponent<UI_Base>()) action->RunEnterAction(false);
}

void UI_Pause::Leave() {
    if (left_) return;
    left_ = true;
    if (gm_) gm_->IsClickResponse = false;
    Close(true);
}

void UI_Pause::OnDestroy() {
    if (gm_) {
        gm_->PauseGame(false, kPauseEase, engine::Ease::InSine);
        gm_->SaveSectionNow(IModelHost::Section::SaveOtherInfo);
        gm_->IsClickResponse = true;
        gm_->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
    }
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Pause_Generated::OnDestroy();
}

void UI_Pause::Reflect(engine::TypeBuilder<UI_Pause>& t) {
    t.Base<UI_WindowBase>();
}

void UI_Tips_QuitStage::Init() {
    gm_ = GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
    if (!gm_) {
        Close(true);
        return;
    }
    NeedShowPauseUIWhenLoseFocusBak_ = gm_->mNeedShowPauseUIWhenLoseFocus_;
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    gm_->PauseGame(true, kQuitEase, engine::Ease::OutSine);
    if (Btn_Continue) Btn_Continue->onClick().AddListener([this] { OnContinue(); });
    if (Btn_Quit) Btn_Quit->onClick().AddListener([this] { OnQuit(); });
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(gameObject(), [this] { OnContinue(); });
}

void UI_Tips_QuitStage::OnContinue() {
    if (left_ || !gm_) return;
    left_ = true;
    gm_->IsClickResponse = false;
    Close(true);
}

void UI_Tips_QuitStage::OnQuit() {
    if (left_ || !gm_) return;
    left_ = true;
    GameManager* gm = gm_;
    OnDestroyCallBack = [gm] { QuitSteps(*gm); };
    if (UI_Manager* ui = UI_Manager::GetInstance(); !ui || !ui->RemoveWindowByObj(gameObject(), true))
        engine::Object::Destroy(gameObject());
    if (gm_->IsNormalModeType()) TrackEventHelper::TrackLevelEnd(gm_->GetCurrentStageIndex());
}

void UI_Tips_QuitStage::QuitSteps(GameManager& gm) {
    if (gm.GetGameModeType() != GameManager::GameModeType::eActivityMode) {
        const int stage = gm.mFirstPlayTag_ ? -1 : gm.GetCurrentStageIndex();
        NimboSdk::Instance().TrackEvent("quitnumber", fmt::format("level,{}-{}", stage, gm.mCurrentWave_ - 1));
    }
    gm.StopAllCoroutines();
    gm.CreatePopUp("UI_GameOver");
}

void UI_Tips_QuitStage::OnDestroy() {
    if (gm_) {
        gm_->PauseGame(false, kQuitEase, engine::Ease::OutSine);
        gm_->IsClickResponse = true;
        gm_->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
    }
    UI_Tips_QuitStage_Generated::OnDestroy();
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
}

void UI_Tips_QuitStage::Reflect(engine::TypeBuilder<UI_Tips_QuitStage>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Pause);
ENGINE_REGISTER_TYPE(UI_Tips_QuitStage);
ENGINE_REGISTER_TYPE(Bg_Skill_Item_PauseSAComponent);

}  // namespace game
