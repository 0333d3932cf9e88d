#include "screens/battle/UI_Supply.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ITimelineControl.h"
#include "controller/links/IUI_InGame_Shop_Exp.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/BattleWaveData.h"
#include "model/records/DailyTaskType.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float kPauseEase = 0.6f;
constexpr float kShopAfterDeal = 1.0f;
constexpr float kShopAfterRefuse = 0.4f;
constexpr int kMasterStageIndex = 5;
constexpr int kTipNoVideo = 41;
constexpr int kTipNoTicket = 90;
constexpr const char* kVideoPlacement = "freevideo";

void Continue(GameManager& gm, const char* loop) {
    gm.TimelineControl().SetControlValue(loop, 1);
    AdvertisementHelper::ShowInterStageShop();
}

void ShowSkill(engine::Transform* card, const std::shared_ptr<StageSkill>& skill) {
    if (!card || !skill) return;
    if (auto* name = ScreenControls::Find<engine::Text>(card, "Text_TMP_SkillName")) name->SetText(skill->mName_());
    if (auto* icon = ScreenControls::Find<engine::Image>(card, "Icon_Skill")) {
        engine::Ref<engine::Image> target(icon);
        skill->GetIcon([target](engine::Sprite* sprite) {
            if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
        });
    }
}

void ApplyMaster(GameManager& gm, int option) {
    GameRunningData* model = gm.GetRunningData();
    if (!model) return;
    model->mMasterOption_ = option;
    if (IPlayer* player = gm.mPlayer_.get()) {
        if (option == 2) {
            player->RefreshMaxHp();
        } else {
            player->RefreshPlayerData(false, false);
        }
    }
}

// The expedition's supply events come on its map: the gain goes into the expedition's own save at once.
void GrantExpeditionSkill(GameManager& gm, const std::shared_ptr<StageSkill>& skill, bool deal) {
    gm.LoadBattleExpeditionData(gm.mArchiveData_.get());
    if (deal && gm.GetRunningData()) gm.GetRunningData()->ChangeDevilSelectedTimeInBattleScene(1);
    if (skill) gm.AddSkillToPlayerWithOutGameScene(static_cast<int>(skill->mSkillType_));
    gm.SaveExpeditionBattleData(gm.mArchiveData_.get(), true, true);
    gm.DoPassLevelLogicByExpeditionMode();
}

engine::Routine OpenShopLater(GameManager* gm, int row, float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::GameObject* shop = gm->CreatePopUp("UI_InGame_Shop_Exp");
    if (auto* panel = shop ? shop->GetComponent<IUI_InGame_Shop_Exp>() : nullptr) panel->InitUIInfo(row, true);
    co_await GameManager::WaitWindowGone(engine::Ref<engine::GameObject>(shop));
    Continue(*gm, "loopdevil");
}

}  // namespace

// ---- the window ----

engine::GameObject* UI_Supply::Panel(const char* name) const {
    engine::Transform* t = transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

void UI_Supply::HideSkip() {
    if (!gm_ || !gm_->mPlayer_.get()) return;
    gm_->mPlayer_->SetIsCanTimeLineSpeedUp(false);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("notshow", "ShowOrHideInGameSkip");
    engine::Time::SetTimeScale(1);
}

void UI_Supply::RunExit() {
    if (exiting_) return;
    exiting_ = true;
    Close(true);
}

void UI_Supply::ShowAngel() {
    gm_ = LiveGameManager();
    if (engine::GameObject* panel = Panel("NomarlSupply")) {
        panel->SetActive(true);
        if (auto* angel = panel->GetComponent<NomarlSupplySAComponent>()) angel->SetExitAction([this] { RunExit(); });
    }
    HideSkip();
    closeAction_ = [] {
        if (GameManager* gm = LiveGameManager()) AngelClosed(*gm);
    };
}

void UI_Supply::ShowDevil() {
    gm_ = LiveGameManager();
    ArmsDealersSAComponent* devil = nullptr;
    if (engine::GameObject* panel = Panel("ArmsDealers")) {
        panel->SetActive(true);
        devil = panel->GetComponent<ArmsDealersSAComponent>();
        if (devil) devil->SetExitAction([this] { RunExit(); });
    }
    HideSkip();
    engine::Ref<ArmsDealersSAComponent> dealer(devil);
    closeAction_ = [dealer] {
        if (GameManager* gm = LiveGameManager()) DevilClosed(*gm, dealer && dealer->GetIsDeal());
    };
}

void UI_Supply::ShowMaster() {
    gm_ = LiveGameManager();
    if (engine::GameObject* panel = Panel("VideoSupply")) {
        panel->SetActive(true);
        if (auto* master = panel->GetComponent<VideoSupplySAComponent>())
            master->SetExitAction([this] {
                if (gm_) gm_->TimelineControl().SetControlValue("loopangel", 1);
                RunExit();
                AdvertisementHelper::ShowInterStageShop();
            });
    }
    NimboSdk::Instance().TrackEvent("power-upvideo_show", "");
    if (gm_ && gm_->GetCurrentStageIndex() == 1) {
        const int wave = gm_->GetCurrentWaveIndex();
        if (wave == 20 || wave == 30 || wave == 40)
            NimboSdk::Instance().TrackEvent(fmt::format("start_c2w{}_boss", wave), "");
    }
}

void UI_Supply::Init() {
    if (!gm_) gm_ = LiveGameManager();
    if (!gm_) return;
    gm_->PauseGame(true, kPauseEase, engine::Ease::OutSine);
    NeedShowPauseUIWhenLoseFocusBak_ = gm_->mNeedShowPauseUIWhenLoseFocus_;
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
}

void UI_Supply::AngelClosed(GameManager& gm) {
    const GameRunningData* model = gm.GetRunningData();
    // The master needs the SDK for its video; without it the master comes one stage later.
    const int firstStage = static_cast<bool>(NimboSdk::Instance()._class) ? kMasterStageIndex : kMasterStageIndex + 1;
    if (gm.GetGameModeType() == GameManager::GameModeType::eActivityMode || !model || model->mMasterOption_ != 0 ||
        gm.GetCurrentStageIndex() < firstStage) {
        Continue(gm, "loopangel");
    } else {
        engine::GameObject* window = gm.CreatePopUp("UI_Supply");
        if (auto* supply = window ? window->GetComponent<UI_Supply>() : nullptr) {
            supply->ShowMaster();
        } else {
            Continue(gm, "loopangel");
        }
    }
    if (gm.IsExpeditionLevel()) gm.DoPassLevelLogicByExpeditionMode();
}

void UI_Supply::DevilClosed(GameManager& gm, bool dealt) {
    const auto mode = gm.GetGameModeType();
    const GameRunningData* model = gm.GetRunningData();
    const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
    const int index = gm.GetCurrentWaveIndex() - 1;
    // A wave before the first has no record: no shop, rather than a read past the list.
    const bool hasRecord = stage && index >= 0 && index < static_cast<int>(stage->mBattleWaveDataList_.size());
    const int row = hasRecord ? stage->mBattleWaveDataList_[static_cast<std::size_t>(index)].mLinkShopExpIndex_ : -1;
    if (mode == GameManager::GameModeType::eActivityMode || mode == GameManager::GameModeType::eFirstPlayMode ||
        row == -1) {
        Continue(gm, "loopdevil");
    } else {
        gm.StartCoroutine(OpenShopLater(&gm, row, dealt ? kShopAfterDeal : kShopAfterRefuse));
    }
    if (gm.IsExpeditionLevel()) gm.DoPassLevelLogicByExpeditionMode();
}

void UI_Supply::OnDestroy() {
    // At a reset the controller may be gone before this window: ask for it rather than trust the kept pointer.
    if (GameManager* gm = gm_ ? LiveGameManager() : nullptr) {
        gm->PauseGame(false, kPauseEase, engine::Ease::OutSine);
        gm->mNeedShowPauseUIWhenLoseFocus_ = NeedShowPauseUIWhenLoseFocusBak_;
    }
    std::function<void()> close = std::move(closeAction_);
    UI_WindowBase::OnDestroy();
    if (close) close();
}

void UI_Supply::Reflect(engine::TypeBuilder<UI_Supply>& t) {
    t.Base<UI_WindowBase>();
}

// ---- the angel ----

void NomarlSupplySAComponent::Start() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    mSkillList = gm->GetRunningData()->GetShowAngleUISkillsData();
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(gameObject(), nullptr);
    engine::Transform* templ = transform()->Find("Cards/Bg_Skill_Item_N");
    if (mSkillList.size() < 2 || !templ) {
        // Without two offers there is nothing to pick and the cut scene would wait for ever.
        engine::Log::Warning(fmt::format("UI_Supply: {} angel skills offered; the angel goes", mSkillList.size()));
        if (templ) templ->gameObject()->SetActive(false);
        done_ = true;
        if (exit_) exit_();
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), templ->parent());
    copy->SetName("Bg_Skill_Item_N2");
    ShowSkill(templ, mSkillList[1]);
    ShowSkill(copy->transform(), mSkillList[0]);
    cards_ = {engine::Ref<engine::Button>(copy->GetComponent<engine::Button>()),
              engine::Ref<engine::Button>(templ->GetComponent<engine::Button>())};
    for (int i = 0; i < 2; ++i)
        if (cards_[static_cast<std::size_t>(i)])
            cards_[static_cast<std::size_t>(i)]->onClick().AddListener([this, i] { Pick(i); });
    FirstTimeDot(*gm);
}

void NomarlSupplySAComponent::FirstTimeDot(GameManager& gm) {
    if (gm.mGameModeType_ == GameManager::GameModeType::eActivityMode) return;
    struct Dot {
        int stage, wave;
        const char* event;
    };
    static constexpr Dot kDots[] = {{0, 5, "FirstTime8_1_Mothership"},    {0, 15, "FirstTime20_1_Mothership"},
                                    {1, 5, "FirstTime41_2_Mothership"},   {1, 15, "FirstTime53_2_Mothership"},
                                    {1, 25, "FirstTime65_2_Mothership"},  {1, 35, "FirstTime77_2_Mothership"},
                                    {1, 45, "FirstTime89_2_Mothership"},  {3, 2, "FirstTime128_4_Mothership"},
                                    {3, 4, "FirstTime130_4_Mothership"},  {3, 7, "FirstTime133_4_Mothership"},
                                    {3, 9, "FirstTime135_4_Mothership"},  {3, 12, "FirstTime138_4_Mothership"},
                                    {3, 14, "FirstTime140_4_Mothership"}, {3, 17, "FirstTime143_4_Mothership"},
                                    {3, 19, "FirstTime145_4_Mothership"}};
    for (const Dot& d : kDots)
        if (d.stage == gm.mCurrentStageIndex_ && d.wave == gm.GetCurrentWaveIndex()) gm.DoFirstTimeDotLogic(d.event);
}

void NomarlSupplySAComponent::Pick(int card) {
    if (done_ || card < 0 || card >= static_cast<int>(cards_.size())) return;
    done_ = true;
    for (auto& b : cards_)
        if (b) b->SetInteractable(false);
    GameManager* gm = LiveGameManager();
    engine::Transform* from =
        cards_[static_cast<std::size_t>(card)] ? cards_[static_cast<std::size_t>(card)]->transform() : transform();
    if (engine::Transform* icon = from->Find("Icon_Skill")) from = icon;
    if (gm && gm->IsExpeditionLevel())
        GrantExpeditionSkill(*gm, mSkillList[static_cast<std::size_t>(card)], false);
    else if (gm)
        gm->SkillFlyToPlayer(from->position(), from->rotation(), 1, mSkillList[static_cast<std::size_t>(card)], false,
                             nullptr, false, true);
    if (exit_) exit_();
}

void NomarlSupplySAComponent::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
}

// ---- the arms dealer ----

void ArmsDealersSAComponent::Start() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    GameRunningData& model = *gm->GetRunningData();
    devilSkill = model.GetShowDevilUISkillsData();
    ShowSkill(transform()->Find("Bg_Skill_Item_A"), devilSkill);
    if (auto* cost = ScreenControls::Find<engine::Text>(transform(), "Text_TMP_Arms"))
        cost->SetText(
            ScreenControls::FormatOne(cost->text(), static_cast<int>(std::floor(0.2 * model.GetPlayerBaseMaxHp()))));
    if (auto* deal = ScreenControls::Find<engine::Button>(transform(), "Btn_Deal"))
        deal->onClick().AddListener([this] { Deal(); });
    if (auto* refuse = ScreenControls::Find<engine::Button>(transform(), "Btn_Refuse"))
        refuse->onClick().AddListener([this] { Refuse(); });
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(gameObject(), [this] { Refuse(); });
    if (!devilSkill) engine::Log::Warning("UI_Supply: no devil skill offered; only the refusal is left");
}

void ArmsDealersSAComponent::Deal() {
    if (done_ || !devilSkill) return;
    done_ = true;
    mIsDeal_ = true;
    for (const char* name : {"Btn_Deal", "Btn_Refuse"})
        if (auto* b = ScreenControls::Find<engine::Button>(transform(), name)) b->SetInteractable(false);
    if (GameManager* gm = LiveGameManager(); gm && gm->IsExpeditionLevel()) {
        GrantExpeditionSkill(*gm, devilSkill, true);
    } else if (gm) {
        gm->GetRunningData()->ChangeDevilSelectedTimeInBattleScene(1);
        engine::Transform* from = transform()->Find("Bg_Skill_Item_A/Icon_Skill");
        if (!from) from = transform();
        gm->SkillFlyToPlayer(from->position(), from->rotation(), 1, devilSkill, true, nullptr, true, true);
    }
    if (exit_) exit_();
}

void ArmsDealersSAComponent::Refuse() {
    if (done_) return;
    done_ = true;
    for (const char* name : {"Btn_Deal", "Btn_Refuse"})
        if (auto* b = ScreenControls::Find<engine::Button>(transform(), name)) b->SetInteractable(false);
    if (exit_) exit_();
}

void ArmsDealersSAComponent::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
}

// ---- the master ----

void VideoSupplySAComponent::Start() {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetRunningData()) return;
    GameRunningData& model = *gm->GetRunningData();
    RefreshTickets();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTickets(); }, "RefreshMovieTicket");
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshTickets(); }, "RefreshShow_AD");
    }
    if (auto* b = ScreenControls::Find<engine::Button>(transform(), "Btn_Video"))
        b->onClick().AddListener([this] { OnVideo(); });
    if (auto* b = ScreenControls::Find<engine::Button>(transform(), "VideoTicket/Btn_VideoTicket"))
        b->onClick().AddListener([this] { OnVideoTicket(); });
    if (auto* b = ScreenControls::Find<engine::Button>(transform(), "Btn_Close"))
        b->onClick().AddListener([this] { Decline(); });
    for (const char* path : {"Video_Vip", "Btn_Video/Icon_Silver", "Btn_Video/Icon_Gold"})
        ScreenControls::SetShown(transform(), path, false);
    randOption = engine::Random::Range(1, 3);
    if (randOption == 2) {
        ScreenControls::SetShown(transform(), "Bg_Hp_Item", true);
        if (auto* t = ScreenControls::Find<engine::Text>(transform(), "Bg_Hp_Item/Text_TMP_HpDesc"))
            t->SetText(ScreenControls::FormatOne(t->text(), model.GetMasterHp()));
    } else {
        ScreenControls::SetShown(transform(), "Bg_Atk_Item", true);
        if (auto* t = ScreenControls::Find<engine::Text>(transform(), "Bg_Atk_Item/Text_TMP_AtkDesc"))
            t->SetText(ScreenControls::FormatOne(t->text(), model.GetMasterAtk()));
    }
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(gameObject(), [this] { Decline(); });
}

void VideoSupplySAComponent::RefreshTickets() {
    GameManager* gm = LiveGameManager();
    const int tickets = gm && gm->GetRunningData() ? gm->GetRunningData()->GetMovieTicketCount() : 0;
    if (auto* t = ScreenControls::Find<engine::Text>(transform(), "VideoTicket/Text_VideoTicket_Count"))
        t->SetText(fmt::format("<color={}>{}</color>/1", tickets < 1 ? "#FF0000" : "#FFDF04", tickets));
    ScreenControls::SetShown(transform(), "Btn_Video/Icon_VideoTicket", tickets > 0);
    ScreenControls::SetShown(transform(), "Btn_Video/Icon_Video", tickets <= 0);
    if (auto* t = ScreenControls::Find<engine::Text>(transform(), "Btn_Video/Icon_VideoTicket/Text_VideoTicket_Num"))
        t->SetText(std::to_string(tickets));
}

void VideoSupplySAComponent::Grant() {
    if (GameManager* gm = LiveGameManager()) ApplyMaster(*gm, randOption);
}

void VideoSupplySAComponent::Exit() {
    if (done_) return;
    done_ = true;
    for (const char* name : {"Btn_Video", "Btn_Close", "VideoTicket/Btn_VideoTicket"})
        if (auto* b = ScreenControls::Find<engine::Button>(transform(), name)) b->SetInteractable(false);
    if (exit_) exit_();
}

void VideoSupplySAComponent::OnVideoTicket() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm || !gm->GetRunningData()) return;
    if (gm->GetRunningData()->GetMovieTicketCount() < 1) {
        gm->ShowTips(kTipNoTicket);
        return;
    }
    gm->GetRunningData()->ConsumeMovieTicket(1, "consume_MovieTicket");
    Grant();
    Exit();
}

void VideoSupplySAComponent::OnVideo() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm || !gm->GetRunningData()) return;
    if (gm->GetRunningData()->GetMovieTicketCount() >= 1) {
        OnVideoTicket();
        return;
    }
    if (!NimboSdk::Instance().HasRewardAd(kVideoPlacement)) {
        gm->ShowTips(kTipNoVideo);
        return;
    }
    gm->mNeedShowPauseUIWhenLoseFocus_ = false;
    NimboSdkListener::ClearOnAdEvent();
    // The handler belongs to no panel: a reward that comes after the panel is gone still applies, once.
    auto id = std::make_shared<std::uint64_t>(0);
    engine::Ref<VideoSupplySAComponent> self(this);
    const int option = randOption;
    *id = NimboSdkListener::OnAdEvent.Add([id, self, option](NimboSdk::AdEventType type, int, const std::string&, int) {
        GameManager* g = LiveGameManager();
        if (!g) return;
        g->mNeedShowPauseUIWhenLoseFocus_ = true;
        switch (type) {
            case NimboSdk::AdEventType::RewardAdShowFinished:
                NimboSdkListener::OnAdEvent.Remove(*id);
                g->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
                ApplyMaster(*g, option);
                if (self) self->Exit();
                break;
            case NimboSdk::AdEventType::AdShown:
                GameManager::SetIsADShowing(true);
                break;
            case NimboSdk::AdEventType::AdClosed:
            case NimboSdk::AdEventType::RewardAdShowFailed:
            case NimboSdk::AdEventType::RewardAdClosed:
                if (type == NimboSdk::AdEventType::AdClosed) GameManager::SetIsADShowing(false);
                if (self && !self->done_) {
                    if (g->GetRunningData()) g->GetRunningData()->mMasterOption_ = -1;
                    self->Exit();
                }
                break;
            default:
                break;
        }
    });
    NimboSdk::Instance().ShowRewardAd(kVideoPlacement, 1);
    NimboSdk::Instance().TrackEvent("power-upvideo_click", "");
}

void VideoSupplySAComponent::Decline() {
    GameManager* gm = LiveGameManager();
    if (done_ || !gm) return;
    gm->IsClickResponse = false;
    if (gm->GetRunningData()) gm->GetRunningData()->mMasterOption_ = -1;
    Exit();
}

void VideoSupplySAComponent::OnDestroy() {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = true;
}

ENGINE_REGISTER_TYPE(UI_Supply);
ENGINE_REGISTER_TYPE(NomarlSupplySAComponent);
ENGINE_REGISTER_TYPE(ArmsDealersSAComponent);
ENGINE_REGISTER_TYPE(VideoSupplySAComponent);

}  // namespace game
