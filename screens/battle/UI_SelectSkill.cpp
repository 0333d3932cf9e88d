/*
 * Runs the level-up choice as a slot machine: three cards roll through random skill icons and stop
 * on the skills drawn in advance. setLvDataIndex has to come before Init, because it finds the
 * game controller, draws the offer and builds the cards that Init then sets rolling. Update moves
 * the cards until StopCard has stopped the last one and opened the choice. From there a card click
 * or the claim-all video sends skills to the player and closes the window, while a refresh draws
 * again and returns to the roll. rollTag marks a roll in progress and chosen_ a window that is
 * finished, and the steps between are guarded by these two.
 */
#include "screens/battle/UI_SelectSkill.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdkListener.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/DailyTaskType.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_Skill_ItemSAComponent.h"
#include "screens/battle/Skill_DescSAComponent.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <string>

namespace game {

namespace {

constexpr int kCards = 3;
constexpr float kStopSlide = 0.3f;
constexpr const char* kStopEffect = "randSkillParticle";
constexpr float kStopEffectScale = 1.45f;
constexpr const char* kVideoPlacement = "freevideo";
constexpr const char* kTutorialPointer = "Item_Tutorial";
constexpr float kTutorialPointerScale = 1.2f;
// The first play's first level-up comes at this wave counter, with the weapon upgrade on card 1.
constexpr int kFirstPlayPointerWave = 2;

}  // namespace

// Each row's icon is asked for once a window: the roll shows it many times a second.
void UI_SelectSkill::LoadIcon(const std::shared_ptr<StageSkill>& skill, engine::Image* image) {
    if (!skill || !image) return;
    // A found entry ends the request even when its sprite is still null, which is the state
    // between asking for an icon and its arrival.
    const auto cached = icons_->find(skill->mDataIndex_);
    if (cached != icons_->end()) {
        image->SetSprite(cached->second);
        return;
    }
    // The empty entry goes in before the request, so a row that comes up again during loading is
    // not asked for twice.
    icons_->emplace(skill->mDataIndex_, nullptr);
    engine::Ref<engine::Image> target(image);
    // Captures the icon map and a checked reference to the image instead of this, so an icon
    // arriving after the window is gone touches neither. The map is filled even if the image no
    // longer exists.
    skill->GetIcon([icons = icons_, target, row = skill->mDataIndex_](engine::Sprite* sprite) {
        (*icons)[row] = engine::Ref<engine::Sprite>(sprite);
        if (target) target->SetSprite((*icons)[row]);
    });
}

// Draws the offer for a level-up and builds the cards from it. Given localSkills, these become the
// three results, while the icons that flash by still come from the fresh draw.
void UI_SelectSkill::setLvDataIndex(int playerLv, const SkillList* localSkills) {
    gm_ = LiveGameManager();
    mPlayerLv_ = playerLv;
    // The label's own text serves as the pattern, and the level is shown one higher: playerLv 4
    // reads as 5.
    if (Text_TMP_Level) Text_TMP_Level->SetText(ScreenControls::FormatOne(Text_TMP_Level->text(), playerLv + 1));
    GameRunningData* model = gm_ ? gm_->GetRunningData() : nullptr;
    if (!model) return;
    GameRunningData::SkillOffer offer;
    // The order matters: the first play takes its own offer whatever the game mode is.
    if (gm_->mFirstPlayTag_) {
        offer = model->GetLvUpAbleStageSkillsDataInFirstPlayModel();
    } else if (gm_->GetGameModeType() == GameManager::GameModeType::eEndlessMode) {
        offer = model->GetStageSkillsDataInEndless();
    } else {
        offer = model->GetLvUpAbleStageSkillsData(playerLv);
    }
    // The first half of the offer is the pool the rolling icons are picked from, the second the
    // skills the cards stop on.
    allSkills = std::move(offer.first);
    if (localSkills) {
        goalSkills = *localSkills;
    } else {
        goalSkills = std::move(offer.second);
    }
    initUI();
}

void UI_SelectSkill::initUI() {
    // Each card needs a result, and RollCard takes a remainder by the pool size, so an empty pool
    // would divide by zero.
    if (goalSkills.size() < kCards || allSkills.empty()) {
        // Nothing to choose from: the battle goes on rather than waiting on a window that cannot end.
        engine::Log::Warning(fmt::format("UI_SelectSkill: {} skills offered, {} to roll; the choice is closed",
                                         goalSkills.size(), allSkills.size()));
        // Takes the waiting level-up entry off as a real choice would, so the closed window does
        // not leave it behind.
        if (gm_ && gm_->GetRunningData() && gm_->GetRunningData()->IsExistLevelUpInfoInBattleScene())
            gm_->GetRunningData()->PopUpLevelUpInfoInBattleScene();
        // Clearing rollTag keeps Update from rolling, and chosen_ makes a following Init return
        // before it takes control from the player.
        rollTag = false;
        chosen_ = true;
        Close(true);
        return;
    }
    if (engine::Transform* hint = transform()->Find("Mark_Hint"))
        UI_WindowBase::SetShown(hint, gm_->IsShowNewMark(goalSkills));
    // The card and the description row from the template are looked up once. A later call from
    // RefreshSkill finds both lists filled and only gives them new contents.
    if (sItemList.empty() && Bg_Skill_Item)
        if (auto* card = Bg_Skill_Item->GetComponent<Bg_Skill_ItemSAComponent>()) sItemList.push_back(card);
    if (desList.empty())
        if (auto* row = ScreenControls::Find<Skill_DescSAComponent>(transform(), "Descs/Skill_Desc"))
            desList.push_back(row);
    if (sItemList.empty() || desList.empty()) {
        engine::Log::Warning("UI_SelectSkill: the template has no card or description row");
        return;
    }
    // The first card is the template for the rest: starting with one, two copies are added under
    // the same parent. On a refresh there are already three and nothing is copied.
    while (sItemList.size() < kCards) {
        engine::GameObject* copy =
            engine::Object::Instantiate(sItemList[0]->gameObject(), sItemList[0]->transform()->parent());
        sItemList.push_back(copy->GetComponent<Bg_Skill_ItemSAComponent>());
    }
    while (desList.size() < kCards) {
        engine::GameObject* copy =
            engine::Object::Instantiate(desList[0]->gameObject(), desList[0]->transform()->parent());
        desList.push_back(copy->GetComponent<Skill_DescSAComponent>());
    }
    for (int i = 0; i < kCards; ++i) {
        const auto& skill = goalSkills[static_cast<std::size_t>(i)];
        Bg_Skill_ItemSAComponent* card = sItemList[static_cast<std::size_t>(i)];
        if (card->Text_TMP_SkillName_I) {
            card->Text_TMP_SkillName_I->SetText(skill->mName_());
            // Hidden during the roll, since the name would give away the result; StopCard shows it
            // again.
            UI_WindowBase::SetShown(card->Text_TMP_SkillName_I, false);
        }
        card->HideRecommend();
        desList[static_cast<std::size_t>(i)]->initWithData(skill->mName_(), skill->mDescription_(),
                                                           gm_->IsShowNewMark(*skill));
        if (card->button) {
            // This runs again on every refresh, and without the removal each refresh would add
            // another handler to the same card.
            card->button->onClick().RemoveAllListeners();
            card->button->onClick().AddListener([this, i] {
                EnableChoice(false);
                selectedSkill(i);
                AdvertisementHelper::ShowInterSkillSelect();
            });
        }
    }
    // Comes after the hint and the description rows have asked IsShowNewMark about these same
    // skills.
    gm_->SetNewMarked(goalSkills);
}

// Appends the types of all offered skills, not the chosen one, to the list picked by tag: 0 for
// the talent list, 1 for the plane skill list. Any other tag is ignored. Earlier entries stay, and
// both battle records are saved afterwards.
void UI_SelectSkill::SaveRandSkill(int tag) {
    if (!gm_ || (tag != 0 && tag != 1)) return;
    std::vector<int>& list = tag == 0 ? gm_->mTalentRandSkillIndexList_ : gm_->mPlaneSkillRandSkillIndexList_;
    for (const auto& skill : goalSkills)
        if (skill) list.push_back(static_cast<int>(skill->mSkillType_));
    gm_->SaveBattleDetailData(gm_->mArchiveData_.get(), true);
    gm_->SaveBattleData(gm_->mArchiveData_.get(), true);
}

void UI_SelectSkill::Init() {
    // Without setLvDataIndex there is no gm_, and a choice already closed for lack of skills must
    // not take anything over. initialised_ is set only past this point and tells OnDestroy whether
    // there is a check to switch back on.
    if (!gm_ || chosen_) return;
    initialised_ = true;
    ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
    // Control comes back through the callback in FlySkill, once the chosen skill has been sent to
    // the player.
    if (IPlayer* player = gm_->mPlayer_.get()) player->SetPlayerCanControl(false);
    if (Btn_MySkill) {
        Btn_MySkill->onClick().AddListener([this] { gm_->CreatePopUp(WindowNames::kUI_Tips_MySkill); });
        UI_WindowBase::SetShown(Btn_MySkill, false);
    }
    if (Btn_Skill_Desc)
        Btn_Skill_Desc->onClick().AddListener([this] {
            UI_WindowBase::SetShown(Btn_Skill_Desc, false);
            StartCoroutine(ShowSkillDesc(this));
        });
    // The cards stay locked until StopCard has stopped the last one.
    EnableChoice(false);
    // The height of one icon is the distance the roll works with: icons wrap at minus this height
    // and start again at plus this height.
    if (!sItemList.empty() && sItemList[0]->mIcon_[0])
        skillIconHeight = sItemList[0]->mIcon_[0]->rectTransform()->sizeDelta().y;
    rollTag = true;
    const StageData* stage = gm_->GetRunningData() ? gm_->GetRunningData()->GetCurrentStageData() : nullptr;
    // Scrolling-map stages keep the emitters running; a missing stage counts as any other and
    // pauses them.
    if (!(stage && stage->mStageType_ == StageType::eScrollMap))
        if (IPlayer* player = gm_->mPlayer_.get()) player->SetEmitterPause(true);
    RegisterBackKey(nullptr);
    if (Btn_FreeRefresh)
        Btn_FreeRefresh->onClick().AddListener([this] {
            // The count goes down before RefreshSkill updates the buttons, so spending the last
            // free refresh puts the video refresh in its place at once.
            if (rollTag || gm_->mFreeRefreshSkillTimes_ <= 0) return;
            --gm_->mFreeRefreshSkillTimes_;
            RefreshSkill();
        });
    if (Btn_VideoRefresh)
        Btn_VideoRefresh->onClick().AddListener([this] {
            if (rollTag) return;
            ShowVideoAD([this] { RefreshSkill(); });
            TrackEventHelper::TrackRewardVideo("inlevel_refresh_skills");
        });
    if (Btn_VideoClaimAll)
        Btn_VideoClaimAll->onClick().AddListener([this] {
            if (rollTag) return;
            // The claim runs only as the reward of a finished video, never from the click itself.
            ShowVideoAD([this] { ClaimAllSkill(); });
            TrackEventHelper::TrackRewardVideo("inlevel_all_3_skills");
        });
    // Kept hidden during the first roll; UpdateVideoButtons decides about them when the last card
    // stops.
    UI_WindowBase::SetShown(Btn_VideoRefresh, false);
    UI_WindowBase::SetShown(Btn_FreeRefresh, false);
    UI_WindowBase::SetShown(Btn_VideoClaimAll, false);
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
}

void UI_SelectSkill::Update() {
    if (!rollTag || chosen_) return;
    usedTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    // rollTag is tested for each card because StopCard clears it in the middle of this loop.
    for (int card = 0; card < kCards && rollTag; ++card)
        if (!rollOver[static_cast<std::size_t>(card)]) RollCard(card);
}

// Moves both icons of a card down by rollSpeed a frame and puts one that has left the bottom back
// on top. With a height of 100 and a speed of 30, an icon at -80 goes to -110 and is set to 100.
// Only at such a wrap is a new icon loaded or the card stopped, so a card runs slightly past its
// rollTime.
void UI_SelectSkill::RollCard(int card) {
    Bg_Skill_ItemSAComponent* item = sItemList[static_cast<std::size_t>(card)];
    for (int icon = 0; icon < 2; ++icon) {
        engine::Image* image = item->mIcon_[static_cast<std::size_t>(icon)].get();
        if (!image) continue;
        engine::Transform* t = image->transform();
        engine::Vector3 p = t->localPosition();
        p.y -= rollSpeed;
        t->SetLocalPosition(p);
        if (p.y > -skillIconHeight) continue;
        t->SetLocalPosition(engine::Vector3(0, skillIconHeight, 0));
        if (usedTime <= rollTime[static_cast<std::size_t>(card)]) {
            // The flashing icons are looks only: their own stream leaves the game's seeded one alone.
            rng_ ^= rng_ << 13;
            // The middle step of a xorshift generator. Its state must never be zero, as zero would
            // only produce zero again.
            rng_ ^= rng_ >> 17;
            rng_ ^= rng_ << 5;
            const auto pick = rng_ % static_cast<std::uint32_t>(allSkills.size());
            LoadIcon(allSkills[pick], image);
            if (item->Bg_SkillPlus) item->Bg_SkillPlus->SetActive(false);
            continue;
        }
        // The icon that has just wrapped to the top carries the result, so it can slide down into
        // place.
        StopCard(card, icon);
        return;  // the other icon stays where it is this frame
    }
}

// Ends the roll of one card: the given icon gets the drawn skill and slides to the centre, the
// other one slides out below. Stopping the last card also opens the choice.
void UI_SelectSkill::StopCard(int card, int icon) {
    const auto c = static_cast<std::size_t>(card);
    Bg_Skill_ItemSAComponent* item = sItemList[c];
    const auto& skill = goalSkills[c];
    // Remembered for FlySkill, which starts the flight from the icon that is in view.
    iconTag[c] = icon;
    LoadIcon(skill, item->mIcon_[static_cast<std::size_t>(icon)].get());
    if (item->Bg_SkillPlus) item->Bg_SkillPlus->SetActive(skill->IsImproved());
    rollOver[c] = true;
    // Counts on card 2 being the last to stop: clearing rollTag ends Update's work, so a card
    // still rolling then would never land.
    if (card == kCards - 1) {
        rollTag = false;
        EnableChoice(true);
        if (Btn_MySkill) {
            UI_WindowBase::SetShown(Btn_MySkill, true);
            engine::Transform* t = Btn_MySkill->transform();
            t->SetLocalScale(engine::Vector3::zero());
            engine::TransformTweens::Scale(t, engine::Vector3::one(), 0.5f)
                .SetEase(engine::Ease::OutSine)
                .SetUpdate(true);
        }
        UpdateVideoButtons();
        if (gm_ && gm_->mFirstPlayTag_ && gm_->mCurrentWave_ == kFirstPlayPointerWave) FirstPlayDeal();
    }
    if (skill->mSkillType_ == StageSkillType::ePlayerWeaponUpgrand) item->ShowRecommend();
    for (int i = 0; i < 2; ++i) {
        engine::Image* image = item->mIcon_[static_cast<std::size_t>(i)].get();
        if (!image) continue;
        // With a height of 100 the landing icon moves from 100 to 0 and the other to -100, so only
        // one is left in the middle.
        engine::TransformTweens::LocalMoveY(image->transform(), i == icon ? 0.f : -skillIconHeight, kStopSlide)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
    if (item->Text_TMP_SkillName_I) {
        UI_WindowBase::SetShown(item->Text_TMP_SkillName_I, true);
        if (auto* action = item->Text_TMP_SkillName_I->GetComponent<UI_Base>()) action->RunEnterAction(false);
    }
    engine::GameObject* proto = gm_ ? gm_->GetProtoTypeObject(kStopEffect) : nullptr;
    if (engine::GameObject* fx = proto ? PoolManager::GetInstance()->GetPoolObject(proto, true) : nullptr) {
        engine::Transform* t = fx->transform();
        t->SetParent(item->transform(), false);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3(kStopEffectScale, kStopEffectScale, kStopEffectScale));
        // Kept so that ReleaseStopEffects can return the effect to the pool.
        mRandSkillParticleList_.emplace_back(fx);
    }
}

void UI_SelectSkill::FirstPlayDeal() {
    // One pointer a window: a refresh stops the last card again and would otherwise add a second.
    if (mTutorialPointer_ || sItemList.size() < 2) return;
    engine::GameObject* proto = gm_->GetProtoTypeObject(kTutorialPointer);
    engine::GameObject* pointer = proto ? PoolManager::GetInstance()->GetPoolObject(proto, true) : nullptr;
    if (!pointer) {
        engine::Log::Warning("[UI_SelectSkill] no \"Item_Tutorial\" template for the first-play pointer");
        return;
    }
    engine::Transform* t = pointer->transform();
    t->SetParent(sItemList[1]->transform(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3(kTutorialPointerScale, kTutorialPointerScale, kTutorialPointerScale));
    // Drawn above the window, whose cards would otherwise cover it.
    auto* canvas = pointer->GetComponent<engine::Canvas>();
    // A pooled pointer may still have the canvas from an earlier use, so one is added only when
    // none is found.
    if (!canvas) canvas = pointer->AddComponent<engine::Canvas>();
    const auto* own = gameObject()->GetComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // One above the window's own order: 5 gives 6, and a window without a canvas gives 1.
    canvas->SetSortingOrder((own ? own->sortingOrder() : 0) + 1);
    mTutorialPointer_ = pointer;
}

// Covers the cards and the skill list button only. The refresh and claim-all buttons test rollTag
// in their own handlers.
void UI_SelectSkill::EnableChoice(bool on) {
    for (Bg_Skill_ItemSAComponent* card : sItemList)
        if (card && card->button) card->button->SetInteractable(on);
    if (Btn_MySkill) Btn_MySkill->SetInteractable(on);
}

bool UI_SelectSkill::IsVideoModeValid() const {
    if (!gm_) return false;
    // The first play offers videos from wave index 6 on, whatever the mode; index 5 is still too
    // early.
    if (gm_->mFirstPlayTag_) return gm_->GetCurrentWaveIndex() > 5;
    const auto mode = gm_->GetGameModeType();
    return mode == GameManager::GameModeType::eNormalMode || mode == GameManager::GameModeType::eDefendMode ||
           mode == GameManager::GameModeType::eBossMode;
}

void UI_SelectSkill::UpdateVideoButtons() {
    const bool valid = IsVideoModeValid();
    // The free and the video refresh never show together: free ones are used up first. Claim-all
    // depends on the mode alone.
    const bool free = valid && gm_->mFreeRefreshSkillTimes_ > 0;
    UI_WindowBase::SetShown(Btn_FreeRefresh, free);
    UI_WindowBase::SetShown(Btn_VideoRefresh, valid && !free);
    UI_WindowBase::SetShown(Btn_VideoClaimAll, valid);
}

void UI_SelectSkill::RefreshMovieTicket() {
    if (!Text_VideoTicket_Count || !gm_ || !gm_->GetRunningData()) return;
    const int tickets = gm_->GetRunningData()->GetMovieTicketCount();
    Text_VideoTicket_Count->SetText(
        fmt::format("<color={}>{}</color>/1", tickets < 1 ? "#FF0000" : "#FFDF04", tickets));
}

bool UI_SelectSkill::IsExpeditionLastWaveOver() const {
    const StageData* stage = gm_->GetRunningData() ? gm_->GetRunningData()->GetCurrentStageData() : nullptr;
    // True once the wave counter has passed the list: with 10 waves, from 11 on. The result keeps
    // the battle paused after the skill has flown.
    return gm_->IsExpeditionLevel() && stage &&
           gm_->mCurrentWave_ > static_cast<int>(stage->mBattleWaveDataList_.size());
}

void UI_SelectSkill::FlySkill(int card, bool lvParticle, bool keepPaused) {
    const auto c = static_cast<std::size_t>(card);
    engine::Image* icon = sItemList[c]->mIcon_[static_cast<std::size_t>(iconTag[c])].get();
    engine::Transform* from = icon ? icon->transform() : sItemList[c]->transform();
    // The callback takes this copy and not the window, because the callers close the window right
    // after starting the flight.
    GameManager* gm = gm_;
    gm_->SkillFlyToPlayer(
        from->position(), from->rotation(), 1, goalSkills[c], false,
        [gm] {
            if (IPlayer* player = gm->mPlayer_.get()) player->SetPlayerCanControl(true);
        },
        keepPaused, lvParticle);
}

void UI_SelectSkill::selectedSkill(int index) {
    // Drops a click during the roll, a second choice and an index outside the cards.
    if (chosen_ || rollTag || index < 0 || index >= kCards) return;
    chosen_ = true;
    EnableChoice(false);
    if (GameRunningData* model = gm_->GetRunningData(); model && model->IsExistLevelUpInfoInBattleScene())
        model->PopUpLevelUpInfoInBattleScene();
    FlySkill(index, true, IsExpeditionLastWaveOver());
    Close(true);
}

void UI_SelectSkill::RefreshSkill() {
    if (chosen_ || !gm_ || !gm_->GetRunningData()) return;
    EnableChoice(false);
    usedTime = 0;
    // Set before initUI, which clears it again when the new offer is too short and the window
    // closes instead.
    rollTag = true;
    // Without this reset Update would skip every card as already stopped, and the choice would
    // never open again.
    rollOver = {};
    auto offer = gm_->GetRunningData()->GetLvUpAbleStageSkillsData(mPlayerLv_);
    allSkills = std::move(offer.first);
    goalSkills = std::move(offer.second);
    initUI();
    UpdateVideoButtons();
}

void UI_SelectSkill::ClaimAllSkill() {
    if (chosen_) return;
    chosen_ = true;
    EnableChoice(false);
    if (GameRunningData* model = gm_->GetRunningData(); model && model->IsExistLevelUpInfoInBattleScene())
        model->PopUpLevelUpInfoInBattleScene();
    const bool keepPaused = IsExpeditionLastWaveOver();
    // All three skills fly, but only the first brings the level-up particles, so the effect is not
    // shown three times.
    for (int i = 0; i < kCards && i < static_cast<int>(goalSkills.size()); ++i) FlySkill(i, i == 0, keepPaused);
    Close(true);
}

// Keeps the reward action for the finish event and asks for the video. The handler is added before
// the video is requested, so no event of it is missed. ClearOnAdEvent drops every handler on that
// event, including one left from an earlier request here.
void UI_SelectSkill::ShowVideoAD(std::function<void()> success) {
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    pendingVideo_ = std::move(success);
    NimboSdkListener::ClearOnAdEvent();
    adHandler_ = NimboSdkListener::OnAdEvent.Add(
        [this](NimboSdk::AdEventType type, int, const std::string&, int) { OnAdEvent(type); });
    NimboSdk::Instance().ShowRewardAd(kVideoPlacement, 1);
}

void UI_SelectSkill::OnAdEvent(NimboSdk::AdEventType type) {
    switch (type) {
        case NimboSdk::AdEventType::RewardAdShowFinished:
            // The reward waits in the ad-close queue and is not run inside the event itself.
            GameManager::PushADCloseAction([this] {
                gm_->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
                // Moved out and cleared first, so the action runs once, and it can start a new
                // request or close the window without being overwritten.
                std::function<void()> action = std::move(pendingVideo_);
                pendingVideo_ = nullptr;
                UnsubscribeAd();
                if (action) action();
            });
            break;
        case NimboSdk::AdEventType::AdShown:
            GameManager::SetIsADShowing(true);
            break;
        case NimboSdk::AdEventType::AdClosed:
            GameManager::SetIsADShowing(false);
            break;
        default:
            break;
    }
}

void UI_SelectSkill::UnsubscribeAd() {
    // Zero stands for no handler, which lets this be called again from OnDestroy after the reward
    // has already removed it.
    if (adHandler_ == 0) return;
    NimboSdkListener::OnAdEvent.Remove(adHandler_);
    adHandler_ = 0;
}

engine::Routine UI_SelectSkill::ShowSkillDesc(UI_SelectSkill* self) {
    for (std::size_t i = 0; i < self->desList.size(); ++i) {
        Skill_DescSAComponent* row = self->desList[i];
        UI_WindowBase::SetShown(row, true);
        if (auto* action = row->GetComponent<UI_Base>()) action->RunEnterAction(false);
        // Waits in real time, as the battle may be paused; three rows therefore start at about 0,
        // 0.3 and 0.6 seconds.
        co_await engine::WaitForSecondsRealtime(0.3);
    }
}

void UI_SelectSkill::ReleaseStopEffects() {
    if (PoolManager::IsInstantiated())
        for (const auto& fx : mRandSkillParticleList_)
            if (fx) PoolManager::GetInstance()->StoreObject(fx, true);
    // Emptying the list and clearing the pointer make a second call do nothing. This is needed
    // because OnClose and OnDestroy both call it, and an object must not go back to the pool
    // twice.
    mRandSkillParticleList_.clear();
    if (mTutorialPointer_ && PoolManager::IsInstantiated())
        PoolManager::GetInstance()->StoreObject(mTutorialPointer_, true);
    mTutorialPointer_ = nullptr;
}

void UI_SelectSkill::OnClose() {
    ReleaseStopEffects();
}

void UI_SelectSkill::OnDestroy() {
    UnsubscribeAd();
    ReleaseStopEffects();
    // Switched on again only if Init switched it off; a window closed before that leaves the check
    // as it found it.
    if (initialised_) ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
    if (gm_) gm_->mNeedShowPauseUIWhenLoseFocus_ = true;
    UI_SelectSkill_Generated::OnDestroy();
}

void UI_SelectSkill::Reflect(engine::TypeBuilder<UI_SelectSkill>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_SelectSkill);

}  // namespace game
