/*
 * Plays the talent reveal as one coroutine that Init starts: a flicker of random talent icons,
 * then the result read from the game manager, then the way out. The close button stays hidden and
 * the back key does nothing until the coroutine reaches its end. The level shown is one above the
 * stored one, since nothing here raises the talent. CloseWindow serves the button and the back
 * key, while OnDestroy does the tutorial bookkeeping however the window went.
 */
#include "screens/hangar/UI_TalentUpgraded.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/Format.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/TalentSkill.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "screens/hangar/HangarStage.h"
#include "screens/hangar/Talent_ItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {
namespace {

constexpr int kStepSound = 11;
constexpr int kResultSound = 12;
constexpr float kShowParticleScale = 80;
constexpr float kBgParticleScale = 100;
constexpr float kFade = 0.4f;

bool ShowsValues(TalentType type) {
    return type != TalentType::eTimeCollect && type != TalentType::eSelectSkill;
}
bool InPercent(TalentType type) {
    return type == TalentType::eRiseSpeed || type == TalentType::eRiseEquipment;
}
void PlaySound(int id) {
    if (GameManager* gm = LiveGameManager()) gm->PlaySound(id);
}
// The pooled object takes the parent and local position of `like`, so it sits exactly on the
// talent icon. Without `like` it comes back unplaced, and a null from the pool is passed on.
engine::GameObject* Particle(const char* name, engine::Transform* like, float scale) {
    engine::GameObject* p = WidgetSupport::TakeFromPool(name);
    if (!p || !like) return p;
    p->transform()->SetParent(like->parent(), false);
    p->transform()->SetLocalPosition(like->localPosition());
    p->transform()->SetLocalScale({scale, scale, scale});
    return p;
}

}  // namespace

// Works on talent types, not list positions: stepping to k - 1 gives a listed type as long as the
// types run from 0 without gaps. With 9 entries a repeated 5 becomes 4 and a repeated 0 becomes 1;
// a single entry can only repeat.
int UI_TalentUpgraded::NoRepeat(int k, int last, int listSize) {
    if (k != last) return k;
    if (k >= 1) return k - 1;
    return listSize >= 2 ? 1 : 0;
}

int UI_TalentUpgraded::NextRandom(int size) {
    // The window's own stream, so the look of the flicker leaves the game's seeded draws alone.
    rng_ ^= rng_ << 13;
    // These shifts never turn a nonzero state into zero, but a zero seed would stay zero and make
    // each draw 0.
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return size > 0 ? static_cast<int>(rng_ % static_cast<std::uint32_t>(size)) : 0;
}

void UI_TalentUpgraded::Init() {
    // Capped as the plane windows are, so later pop-ups still open above it.
    HangarStage::CapSortingOrder(gameObject(), kSortingCap);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    // The handler is empty for the length of the reveal; ShowEffect registers the closing one at
    // its end.
    RegisterBackKey([] {});
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // The coroutine is stopped first, so it can't go on filling the labels of a window
                // that is being removed.
                StopAllCoroutines();
                if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->RemoveWindowByName(kName, true, 0);
            },
            RefreshGroups::kUI_TalentUpgraded_Cancel);
    if (GameRunningData* model = LiveRunningData())
        for (const auto& [type, talent] : model->mTalentSkillDataMap_) validIndexList.push_back(static_cast<int>(type));
    UI_WindowBase::SetShown(Btn_Close.get(), false);
    UI_WindowBase::SetShown(Text_TMP_Talent_Name.get(), false);
    UI_WindowBase::SetShown(Text_TMP_Talent_Level.get(), false);
    if (Text_TMP_Talent_Desc) Text_TMP_Talent_Desc->transform()->SetLocalScale({0, 0, 0});
    StartCoroutine(ShowEffect());
}

void UI_TalentUpgraded::ShowIcons(int type) {
    GameRunningData* model = LiveRunningData();
    const auto talent = model ? model->GetTalentSkillByKey(static_cast<TalentType>(type)) : nullptr;
    if (!talent) return;
    talent->GetBackIcon(WidgetSupport::IntoImage(Talent_Item.get()));
    talent->GetIcon(WidgetSupport::IntoImage(Icon_Talent.get(), [](engine::Image& image) { image.SetNativeSize(); }));
}

engine::Routine UI_TalentUpgraded::ShowEffect() {
    co_await engine::WaitForSeconds(kFirstWait);
    randCount = kSteps;
    lastRandIndex = -1;
    for (;;) {
        // The old value is the one tested, so the count runs from 10 down to 0 and gives eleven
        // steps.
        const int c = randCount--;
        if (c < 0) break;
        PlaySound(kStepSound);
        if (!validIndexList.empty()) {
            const int size = static_cast<int>(validIndexList.size());
            const int k = NoRepeat(validIndexList[static_cast<std::size_t>(NextRandom(size))], lastRandIndex, size);
            lastRandIndex = k;
            ShowIcons(k);
        }
        co_await engine::WaitForSeconds(kStepWait);
        // While the draw is pending the count is put back to 1, so the flicker can't run out. Once
        // the flag clears, the count is left at 0 and one last step follows.
        if (randCount <= 0 && sDrawPending) randCount = 1;
    }
    PlaySound(kResultSound);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    const auto talent =
        gm && model ? model->GetTalentSkillByKey(static_cast<TalentType>(gm->mTalentRandResult)) : nullptr;
    if (talent) {
        ShowIcons(gm->mTalentRandResult);
        engine::Transform* at = Talent_Item ? Talent_Item->transform() : nullptr;
        Particle("TalentShowParticle", at, kShowParticleScale);
        mBgParticleObj = Particle("TalentBgParticle", at, kBgParticleScale);
        WidgetSupport::SetText(Text_TMP_Talent_Name.get(), talent->mName_());
        UI_WindowBase::SetShown(Text_TMP_Talent_Name.get(), true);
        // The label's own text is the pattern for the level, so it must be read before the next
        // line overwrites it.
        strLv = Text_TMP_Talent_Level ? Text_TMP_Talent_Level->text() : std::string();
        WidgetSupport::SetText(Text_TMP_Talent_Level.get(),
                               Talent_ItemSAComponent::LevelText(strLv, talent->mLv_ + 1, talent->mMaxLv_));
        UI_WindowBase::SetShown(Text_TMP_Talent_Level.get(), true);
        // Level 0 has no value yet. With base 5 and change 2, level 0 shows 0 then 5, and level 3
        // shows 5 + 2 * 2 = 9 then 5 + 2 * 3 = 11.
        const int before = talent->mLv_ < 1 ? 0 : talent->mBaseVal_ + talent->mChangeVal_ * (talent->mLv_ - 1);
        const int after = talent->mBaseVal_ + talent->mChangeVal_ * talent->mLv_;
        const char* format = InPercent(talent->mType_) ? "{0}%" : "{0}";
        WidgetSupport::SetText(Text_TMP_Befor.get(), Format(format, before));
        WidgetSupport::SetText(Text_TMP_After.get(), Format(format, after));
        WidgetSupport::SetText(Text_TMP_Talent_Desc.get(), talent->mDescription_());
        const bool values = ShowsValues(talent->mType_);
        engine::Component* faded[] = {Text_TMP_Befor.get(), Img_Arrow.get(), Text_TMP_After.get()};
        if (values)
            for (engine::Component* c : faded)
                if (c) {
                    UI_WindowBase::SetShown(c, true);
                    if (auto* group = c->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
                }
        if (Text_TMP_Talent_Desc)
            engine::TransformTweens::Scale(Text_TMP_Talent_Desc->transform(), 1.0f, 0.3f)
                .SetEase(engine::Ease::OutBack);
        co_await engine::WaitForSeconds(0.5);
        if (values) {
            // With the 0.5 s above, these waits put the close button 1.7 s after the result; a
            // talent without values gets it after 0.5 s.
            const float waits[] = {0.2f, 0.2f, 0.8f};
            for (int i = 0; i < 3; ++i) {
                if (auto* group = faded[i] ? faded[i]->GetComponent<engine::CanvasGroup>() : nullptr)
                    engine::UiTweens::Fade(group, 1, kFade);
                co_await engine::WaitForSeconds(waits[i]);
            }
        }
    } else {
        engine::Log::Warningf("UI_TalentUpgraded: no talent of type {} to show", gm ? gm->mTalentRandResult : -1);
    }
    // Outside the branch, so the player can leave even when no talent was found.
    UI_WindowBase::SetShown(Btn_Close.get(), true);
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_TalentUpgraded::CloseWindow() {
    // Button and back key can both call this; a second call must not remove the window again.
    if (closed_) return;
    closed_ = true;
    if (Btn_Close) Btn_Close->SetInteractable(false);
    RefuseClicksUntilDestroyed();
    if (mBgParticleObj) WidgetSupport::ReturnToPool(mBgParticleObj.get());
    mBgParticleObj = nullptr;
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->RemoveWindowByName(kName, true, 0);
}

void UI_TalentUpgraded::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) {
        // Tracked once: the flag is set and saved along with the event, and only after the daily
        // reward was closed.
        if (!gm->mCloseTalentUpdate_ && gm->mCloseDailyReward_) {
            gm->mCloseTalentUpdate_ = true;
            NimboSdk::Instance().TrackEvent("tutorial_talent_close", "");
            gm->saveDotData(gm->mArchiveData_.get(), true, false);
        }
        gm->DoFirstTimeDotLogic("FirstTime34_TalentupgradeClose");
    }
    UI_TalentUpgraded_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_TalentUpgraded);

}  // namespace game
