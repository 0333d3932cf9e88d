/*
 * Drives the PvP overlay from two sides: Poll reads the chat manager's match state, and refresh
 * events bring '|'-separated arguments to the On... handlers. Build must run first, because it
 * registers those handlers and saves the countdown format and the attack icon's position that
 * later steps rely on. Poll updates both panels, the countdown and the offline check, which can
 * end the match through a delayed action. Widgets belong to the HUD and may be absent, so they are
 * tested before use. Delayed callbacks hold a checked reference to the HUD instead of this
 * overlay.
 */
#include "screens/battle/PvpOverlay.h"

#include "controller/GameManager.h"
#include "controller/battle/WaveText.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/records/PvpChatMessage.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/PeerText.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_Skill_Atk_1PSAComponent.h"
#include "screens/battle/Bg_Skill_Atk_2PSAComponent.h"
#include "screens/battle/Bg_Skill_Atk_TipsSAComponent.h"
#include "screens/battle/Bg_Skill_Item1_1pSAComponent.h"
#include "screens/battle/Bg_Skill_Item1_2pSAComponent.h"
#include "screens/battle/UI_InGame.h"
#include "ui/ClickRefusal.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

constexpr int kOfflineText = 120;
constexpr float kOfflineLeaveSeconds = 2;
constexpr float kAtkIconDelaySeconds = 2;
constexpr const char* kRefundReason = "gem_PvpWin";
// Phrase types run from 0 to 2, while the talk tags exchanged between players run from 1 to 3,
// leaving 0 for "nothing said".
constexpr int kPhrases = 3;

// Both coordinates must parse, otherwise there is no point at all; z is fixed at 0.
std::optional<engine::Vector3> PointOf(const std::string& x, const std::string& y) {
    const auto px = UI_InGame::ParseNumber(x);
    const auto py = UI_InGame::ParseNumber(y);
    if (!px || !py) return std::nullopt;
    return engine::Vector3(*px, *py, 0);
}

// The fields of a refresh-event argument, when it has exactly `count` of them.
std::optional<std::vector<std::string>> Fields(const std::string& arg, std::size_t count, const char* group) {
    std::vector<std::string> fields = WaveText::Split(arg, '|');
    if (fields.size() == count) return fields;
    engine::Log::Warning(fmt::format("PvpOverlay: \"{}\" wants {} fields, got \"{}\"; ignored", group, count, arg));
    return std::nullopt;
}

// Moves `t` from where it is now to `back` over `seconds`.
void TweenBack(engine::Transform* t, const engine::Vector3& back, float seconds) {
    // Linking the tween to the transform it moves ties its life to that object, so it does not go
    // on moving something destroyed.
    engine::TransformTweens::Move(t, back, seconds).SetEase(engine::Ease::InSine).SetLink(t);
}

}  // namespace

void PvpOverlay::Build() {
    ClickRefusal::Refuse();
    UI_WindowBase::SetShown(hud_.Wave, false);
    UI_WindowBase::SetShown(hud_.Coin, false);
    UI_WindowBase::SetShown(hud_.Exp, false);
    UI_WindowBase::SetShown(hud_.BtnPause, false);
    UI_WindowBase::SetShown(hud_.Pvp, true);
    UI_WindowBase::SetShown(hud_.Bg_1p, false);
    UI_WindowBase::SetShown(hud_.Bg_2p, false);
    // The placed slot serves as a hidden template, and kOwnSkillSlots active copies are put beside
    // it under the same parent.
    if (hud_.Bg_Skill_Item1_1p) {
        engine::GameObject* slot = hud_.Bg_Skill_Item1_1p->gameObject();
        slot->SetActive(false);
        for (int i = 0; i < kOwnSkillSlots; ++i)
            engine::Object::Instantiate(slot, slot->transform()->parent())->SetActive(true);
    }
    UI_WindowBase::SetShown(hud_.Player_2_Skill, false);
    UI_WindowBase::SetShown(hud_.Text_Countdown, false);
    // The label's text is the format that CountDown fills in. It has to be saved here, before the
    // first SetText overwrites it.
    if (hud_.Text_Countdown) hud_.mCountdownText_ = hud_.Text_Countdown->text();
    // Saved before any flight moves the icon; OnSkillShow brings the icon back to this point.
    if (hud_.Bg_Skill_Atk_1P) hud_.mSelfAtkSkillPos_ = hud_.Bg_Skill_Atk_1P->transform()->position();

    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // All four groups share one owner, the pause button's object or, without a button, the
        // HUD's. The handlers capture this overlay by raw pointer, so it must live as long as they
        // stay registered.
        engine::GameObject* owner = hud_.BtnPause ? hud_.BtnPause->gameObject() : hud_.gameObject();
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { OnSkillShow(a); }, RefreshGroups::kGetPvpSkillShow);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { OnShowGo(a); }, RefreshGroups::kShowPvpGo);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { OnAttackSkillGoTo(a); }, RefreshGroups::kAtkSkillGoTo);
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { OnCreateSelfSkill(a); }, RefreshGroups::kCreateSelfSkill);
    }

    if (hud_.Btn_Talk) hud_.Btn_Talk->onClick().AddListener([this] { TogglePhrasePanel(); });
    if (hud_.Btn_SH)
        if (auto* shield = hud_.Btn_SH->gameObject()->GetComponent<UI_EventExtend>())
            shield->OnPointerDownDelegate = [this](engine::PointerEventData&) {
                // A press on the shield closes the panel only when it is open; a Y scale of 0
                // means it is closed already.
                if (hud_.Btn_Talk_Select && hud_.Btn_Talk_Select->transform()->localScale().y != 0) ClosePhrasePanel();
            };
    const engine::Ref<engine::Button> phrases[kPhrases] = {hud_.Btn_Hi, hud_.Btn_Like, hud_.Btn_Dislike};
    for (int m = 0; m < kPhrases; ++m)
        if (phrases[m])
            phrases[m]->onClick().AddListener([this, m] {
                // The tag is the phrase type plus one: the like button has m = 1 and sends tag 2,
                // and the receiving side subtracts one to get type 1 again.
                ChatManager().SetBattleTalkTag(m + 1);
                SayPhrase(m);
            });
}

void PvpOverlay::TogglePhrasePanel() {
    if (!hud_.Btn_Talk_Select) return;
    engine::Transform* panel = hud_.Btn_Talk_Select->transform();
    // The panel's Y scale is its only open or closed state. A click in the middle of a tween finds
    // a scale other than 0 and therefore closes the panel.
    if (panel->localScale().y != 0) {
        ClosePhrasePanel();
        return;
    }
    engine::TransformTweens::ScaleAxis(panel, engine::TransformTweens::Axis::Y, 1, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetLink(panel);
    // The shield takes touches only while the panel is open, so that a press elsewhere reaches it
    // and closes the panel.
    if (hud_.Btn_SH) hud_.Btn_SH->SetRaycastTarget(true);
}

void PvpOverlay::ClosePhrasePanel() {
    // Released at once instead of after the 0.3 second tween, and before the panel check, so the
    // shield cannot go on blocking touches.
    if (hud_.Btn_SH) hud_.Btn_SH->SetRaycastTarget(false);
    if (!hud_.Btn_Talk_Select) return;
    engine::Transform* panel = hud_.Btn_Talk_Select->transform();
    engine::TransformTweens::ScaleAxis(panel, engine::TransformTweens::Axis::Y, 0, 0.3f)
        .SetEase(engine::Ease::InBack)
        .SetLink(panel);
}

std::string PvpOverlay::PhraseText(int type) const {
    const PvpChatMessage* phrase = gm_.GetRunningData()->GetPvpChatMessageDataByType(type);
    // A type without a phrase gives an empty text, which leaves the bubble blank.
    return phrase ? Localizer::Get(phrase->mContent_) : std::string();
}

void PvpOverlay::SayPhrase(int type) {
    ClosePhrasePanel();
    if (hud_.Text_Talk_1p) hud_.Text_Talk_1p->SetText(PhraseText(type));
    if (!hud_.Speech_Bubble_1p) return;
    engine::Transform* bubble = hud_.Speech_Bubble_1p->transform();
    // The bubble waits 1 second, pops up in 0.5 and then shrinks over 1, about 2.5 seconds in all.
    // The completion callback keeps a raw transform pointer and depends on SetLink to end the
    // tween with the object.
    engine::TransformTweens::Scale(bubble, 1, 0.5f)
        .SetDelay(1)
        .SetEase(engine::Ease::OutElastic)
        .SetLink(bubble)
        .OnComplete([bubble] {
            engine::TransformTweens::Scale(bubble, 0, 1).SetEase(engine::Ease::InElastic).SetLink(bubble);
        });
}

void PvpOverlay::ShowOpponentTalk(int tag) {
    // Turns the tag back into a phrase type, so tag 3 reads type 2. RefreshPanel has already
    // limited the tag to 1 through 3.
    if (hud_.Text_Talk_2p) hud_.Text_Talk_2p->SetText(PhraseText(tag - 1));
    if (!hud_.Speech_Bubble_2p) return;
    engine::Transform* bubble = hud_.Speech_Bubble_2p->transform();
    // The opponent's bubble is the own one mirrored.
    engine::TransformTweens::Scale(bubble, engine::Vector3(-1, 1, 1), 1)
        .SetDelay(1)
        .SetEase(engine::Ease::OutElastic)
        .SetLink(bubble)
        .OnComplete([bubble] {
            // X stays at -1 while Y goes to 0, so the bubble folds up vertically without losing
            // its mirroring.
            engine::TransformTweens::Scale(bubble, engine::Vector3(-1, 0, 0), 1)
                .SetEase(engine::Ease::InElastic)
                .SetLink(bubble);
        });
}

void PvpOverlay::Poll() {
    IAXChatManager& chat = ChatManager();
    chat.SyncPvpPlayersInfo();
    // Taken as a copy, so the panels and the offline check below work from one snapshot even if
    // DoPvpLogic changes the manager's entries.
    const std::map<std::string, PvpInfo> infos = chat.mPvpPlayerInfoDic();
    RefreshPanels(infos);
    chat.DoPvpLogic();
    CountDown(chat);
    // Follows CountDown, which hides the same label when no countdown is running and would
    // otherwise remove the offline notice in the very poll that shows it.
    CheckOffline(chat, infos.size());
    // Counts polls, not seconds, and drops only after the offline check: a value of 1 still holds
    // that check back in this poll and becomes 0 for the next.
    if (chat.mWaitingTime() > 0) chat.SetWaitingTime(chat.mWaitingTime() - 1);
}

void PvpOverlay::CountDown(IAXChatManager& chat) {
    if (!chat.mIsStartCountDown()) {
        UI_WindowBase::SetShown(hud_.Text_Countdown, false);
        return;
    }
    // Goes down by one per poll and stops at 0. From 3 the label shows 2, 1 and 0, and then keeps
    // 0 until the countdown flag is cleared.
    if (chat.mPvpWaitingCountDownTime() <= 0) return;
    const int count = chat.mPvpWaitingCountDownTime() - 1;
    // Stored before the label is tested, so the count runs on even when the HUD has no label.
    chat.SetPvpWaitingCountDownTime(count);
    if (!hud_.Text_Countdown) return;
    hud_.Text_Countdown->SetText(ScreenControls::FormatOne(hud_.mCountdownText_, count));
    UI_WindowBase::SetShown(hud_.Text_Countdown, true);
}

void PvpOverlay::CheckOffline(IAXChatManager& chat, std::size_t entries) {
    // Two entries mean both players are still known. With one or none, the match must also be
    // updating and the waiting time used up before the opponent counts as offline.
    if (entries > 1 || !chat.mIsPvpUpdate() || chat.mWaitingTime() >= 1) return;
    // Cleared first so that the notice and the delayed exit are not started again by the next
    // poll.
    chat.SetPvpUpdate(false);
    if (hud_.Text_Countdown) {
        engine::Transform* notice = hud_.Text_Countdown->transform();
        UI_WindowBase::SetShown(notice, true);
        notice->SetLocalScale(engine::Vector3(0, 0, 0));
        hud_.Text_Countdown->SetText(gm_.GetRunningData()->GetShowText(kOfflineText));
        engine::TransformTweens::Scale(notice, 1, 0.1f).SetLink(notice);
    }
    LeaveAfterOffline();
}

void PvpOverlay::LeaveAfterOffline() {
    // The action runs 2 seconds later, when the HUD may be gone. It captures a reference it can
    // test rather than this overlay, and does nothing if the HUD no longer exists.
    engine::Ref<UI_InGame> hud(&hud_);
    GameManager* gm = &gm_;
    gm_.PushActionDelayGameSeconds(
        [hud, gm] {
            if (!hud) return;
            RefundStake(ChatManager(), *gm->GetRunningData());
            gm->SetmGameState_(GameManager::GameState::eEndPlay);
            gm->ShowCurtain(false);
        },
        kOfflineLeaveSeconds);
}

bool PvpOverlay::RefundStake(IAXChatManager& chat, GameRunningData& model) {
    const int type = chat.mPvpFriendlyType();
    const int paid = chat.mPvpFriendlyStakePaid();
    // Both values are read and then cleared before any check, so whatever this call decides, a
    // repeated call finds 0 instead of the old stake.
    chat.SetPvpFriendlyType(0);
    chat.SetPvpFriendlyStakePaid(0);
    const AXChatManager::PvpStake stake = AXChatManager::StakeOf(static_cast<PvpFriendlyType>(type));
    if (stake.amount <= 0) return false;
    // A refund needs the recorded payment to match the match type: a staked type 2 with 0 recorded
    // is logged and pays nothing.
    if (paid != type) {
        engine::Log::Warning(fmt::format("PvpOverlay: friendly type {} without its recorded stake; no refund", type));
        return false;
    }
    model.ChangeGoldOrDiamondWithEventName(stake.currency, stake.amount, false, kRefundReason);
    return true;
}

std::string PvpOverlay::PlainName(const std::string& name) {
    return PlainPeerName(name);
}

float PvpOverlay::HpShare(float hp, float max) {
    // Written as a negated comparison so that a NaN maximum is caught as well; clamp alone would
    // let NaN through. 30 of 120 gives 0.25, 150 of 100 gives 1 and -5 of 100 gives 0.
    if (!(max > 0) || !std::isfinite(max) || !std::isfinite(hp)) return 0;
    return std::clamp(hp / max, 0.0f, 1.0f);
}

std::optional<int> PvpOverlay::StageSkillId(const std::string& text) const {
    const auto id = WaveText::ParseWhole(text);
    const int rows = BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_StageUpgrade);
    // Valid ids are 0 up to one less than the row count, so a table of 60 rows accepts 59 and
    // refuses 60.
    if (id && *id >= 0 && *id < rows) return id;
    engine::Log::Warning(fmt::format("PvpOverlay: \"{}\" is no stage skill of the table; skipped", text));
    return std::nullopt;
}

void PvpOverlay::RefreshPanels(const std::map<std::string, PvpInfo>& infos) {
    const std::string self = GameManager::LoginUuid();
    // Any entry whose uuid is not the logged-in one is drawn on the second panel.
    for (const auto& [uuid, info] : infos) RefreshPanel(uuid == self, info);
}

void PvpOverlay::RefreshPanel(bool own, const PvpInfo& info) {
    const std::string wave = std::to_string(std::max(0, info.mCurWave_));
    const float hp = HpShare(info.mPlayerHp_, info.mMaxPlayerHp_);
    const std::string name = PlainName(info.mName);
    if (own) {
        UI_WindowBase::SetShown(hud_.Bg_1p, true);
        if (hud_.PlayerId_1p) hud_.PlayerId_1p->SetValue(hp);
        if (hud_.Text_PlayerId_1p) hud_.Text_PlayerId_1p->SetText(name);
        if (hud_.Text_TMP_Wave_1p) hud_.Text_TMP_Wave_1p->SetText(wave);
        return;
    }
    UI_WindowBase::SetShown(hud_.Bg_2p, true);
    if (hud_.PlayerId_2p) hud_.PlayerId_2p->SetValue(hp);
    if (hud_.Text_PlayerId_2p) hud_.Text_PlayerId_2p->SetText(name);
    if (hud_.Text_TMP_Wave_2p) hud_.Text_TMP_Wave_2p->SetText(wave);
    RefreshOpponentSkills(info);
    // Limits the tag before it is used as a phrase type. 0 is skipped silently, while a value such
    // as 4 or -1 is only logged.
    if (info.mTalkTag_ >= 1 && info.mTalkTag_ <= kPhrases)
        ShowOpponentTalk(info.mTalkTag_);
    else if (info.mTalkTag_ != 0)
        engine::Log::Warning(fmt::format("PvpOverlay: talk tag {} is no phrase; ignored", info.mTalkTag_));
}

void PvpOverlay::RefreshOpponentSkills(const PvpInfo& info) {
    UI_WindowBase::SetShown(hud_.Player_2_Skill, false);
    if (info.mCurGetSkillList_.empty() || !hud_.Bg_Skill_Item1_2p) return;
    UI_WindowBase::SetShown(hud_.Player_2_Skill, true);
    engine::GameObject* templ = hud_.Bg_Skill_Item1_2p->gameObject();
    templ->SetActive(false);
    // The counter lasts between polls, so only new entries get an icon: with 2 handled and 4 in
    // the list, indexes 2 and 3 are processed. It advances past refused ids too, which logs them
    // once. This depends on the list growing only at its end.
    for (; mOpponentSkillsSeen_ < info.mCurGetSkillList_.size(); ++mOpponentSkillsSeen_) {
        const auto id = StageSkillId(info.mCurGetSkillList_[mOpponentSkillsSeen_]);
        if (!id) continue;
        engine::GameObject* icon = engine::Object::Instantiate(templ, templ->transform()->parent());
        // The copy comes from a switched-off template, so it is filled in first and shown
        // afterwards.
        if (auto* slot = icon->GetComponent<Bg_Skill_Item1_2pSAComponent>()) slot->OnInit(*id);
        icon->SetActive(true);
    }
}

void PvpOverlay::OnSkillShow(const std::string& arg) {
    const auto f = Fields(arg, 5, RefreshGroups::kGetPvpSkillShow);
    if (!f) return;
    const std::string& name = (*f)[0];
    // The last field picks the path. "A|B|C|7|1" announces A as an attack with skill 7, while the
    // same text ending in 0 passes "A|B" to the ordinary skill result.
    if ((*f)[4] != "1") {
        hud_.ShowSelectSkillRlt(name + "|" + (*f)[1]);
        return;
    }
    const auto index = WaveText::ParseWhole((*f)[3]);
    if (!index) return;
    if (hud_.Atk_Skill) hud_.Atk_Skill->SetText(name);
    if (hud_.Bg_Skill_Atk_Tips)
        if (auto* tips = hud_.Bg_Skill_Atk_Tips->gameObject()->GetComponent<Bg_Skill_Atk_TipsSAComponent>())
            tips->OnInit(*index);
    if (hud_.Bg_Atk_Tips) {
        UI_WindowBase::SetShown(hud_.Bg_Atk_Tips, true);
        if (auto* banner = hud_.Bg_Atk_Tips->gameObject()->GetComponent<UI_Base>()) banner->RunEnterAction(false);
    }
    engine::Ref<UI_InGame> hud(&hud_);
    const int id = *index;
    gm_.PushActionDelayGameSeconds(
        [hud, id] {
            if (!hud || !hud->Bg_Skill_Atk_1P) return;
            engine::GameObject* own = hud->Bg_Skill_Atk_1P->gameObject();
            if (auto* icon = own->GetComponent<Bg_Skill_Atk_1PSAComponent>()) icon->OnInit(id);
            // The icon starts at the tips banner's place when there is one, otherwise from where
            // it stands.
            if (hud->Bg_Skill_Atk_Tips) own->transform()->SetPosition(hud->Bg_Skill_Atk_Tips->transform()->position());
            own->SetActive(true);
            // Flies to the position saved by Build, not to the icon's current one, which the line
            // above or an unfinished flight may have changed.
            TweenBack(own->transform(), hud->mSelfAtkSkillPos_, 0.5f);
        },
        kAtkIconDelaySeconds);
}

void PvpOverlay::OnShowGo(const std::string& arg) {
    if (arg == "Hide") {
        UI_WindowBase::SetShown(hud_.Skelo_Pvp_Statr, false);
        UI_WindowBase::SetShown(hud_.Text_Go, false);
        return;
    }
    // Arguments other than "Show" and "Hide" are ignored.
    if (arg != "Show" || !hud_.Skelo_Pvp_Statr) return;
    hud_.Skelo_Pvp_Statr->SetActive(true);
    auto* skelo = hud_.Skelo_Pvp_Statr->GetComponent<engine::SkeletonGraphic>();
    // The animation state is requested only after initialisation, since the skeleton has none to
    // give before that.
    if (skelo && !skelo->IsInitialized()) skelo->Initialize();
    engine::AnimationState* state = skelo ? skelo->animationState() : nullptr;
    // Without an animation no completion event would come, so the text is shown right away.
    if (!state) {
        UI_WindowBase::SetShown(hud_.Text_Go, true);
        return;
    }
    engine::Ref<UI_InGame> hud(&hud_);
    // The text waits for the banner animation to complete. The subscription is kept on the HUD,
    // and the callback tests the HUD before touching it.
    hud_.mPvpGoShown_ = state->Complete.Subscribe([hud](engine::TrackEntry*) {
        if (hud) UI_WindowBase::SetShown(hud->Text_Go, true);
    });
}

// The fields are skill id, x and y: "5|1.5|-2" starts skill 5 at (1.5, -2, 0) and moves it to the
// icon's own place within 1 second. Nothing is shown if one of them does not parse.
void PvpOverlay::OnAttackSkillGoTo(const std::string& arg) {
    const auto f = Fields(arg, 3, RefreshGroups::kAtkSkillGoTo);
    if (!f || !hud_.Bg_Skill_Atk_2P) return;
    const auto id = WaveText::ParseWhole((*f)[0]);
    const auto at = PointOf((*f)[1], (*f)[2]);
    if (!id || !at) return;
    engine::GameObject* icon = hud_.Bg_Skill_Atk_2P->gameObject();
    if (auto* widget = icon->GetComponent<Bg_Skill_Atk_2PSAComponent>()) widget->OnInit(*id);
    icon->SetActive(true);
    engine::Transform* t = icon->transform();
    // Must be read before SetPosition, as it is the end point of the flight.
    const engine::Vector3 home = t->position();
    t->SetPosition(*at);
    TweenBack(t, home, 1);
}

void PvpOverlay::OnCreateSelfSkill(const std::string& arg) {
    const auto f = Fields(arg, 3, RefreshGroups::kCreateSelfSkill);
    if (!f || !hud_.Player_1_Skill) return;
    const auto id = StageSkillId((*f)[0]);
    const auto at = PointOf((*f)[1], (*f)[2]);
    if (!id || !at) return;
    hud_.Player_1_Skill->SetActive(true);
    engine::Transform* row = hud_.Player_1_Skill->transform();
    // The number of own skills the manager has recorded selects the child: with 2 recorded it is
    // child 2. A number beyond the row's children draws nothing.
    const int index = static_cast<int>(ChatManager().mPvpSelfSkillIndexList().size());
    if (index >= row->childCount()) return;
    auto* slot = row->GetChild(index)->gameObject()->GetComponent<Bg_Skill_Item1_1pSAComponent>();
    if (!slot) return;
    slot->OnInit(*id);
    // Only the slot's mask flies in from the given point; the slot itself keeps its place in the
    // row.
    if (!slot->ImgMask) return;
    engine::Transform* mask = slot->ImgMask->transform();
    const engine::Vector3 home = mask->position();
    mask->SetPosition(*at);
    TweenBack(mask, home, 1);
}

}  // namespace game
