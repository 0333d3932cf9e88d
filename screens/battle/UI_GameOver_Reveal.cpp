/*
 * Plays a battle's result step by step and handles the offer to double its gold. MakeIcons builds
 * icons at scale 0 from the granted goods; ShowEffect then runs as a coroutine through waves, new
 * best, rank experience, score page, icons and closing buttons, pausing between steps with Hold. A
 * tap sets mIsSkipStatAnim, which stays set, so each later Hold ends after a frame and completes
 * the tweens that carry the window's id. OnVideo and OnVideoTicket lead to DoubleGold, at once for
 * a ticket or through the ad callback, and DoubleGold saves and leaves.
 */
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "framework/sdk/RewardVideoTag.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "model/records/DailyTaskType.h"
#include "model/records/StageData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/ScreenControls.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_LevelUp_Reward.h"
#include "screens/battle/UI_Revive.h"
#include "screens/battle/UI_WaveShow.h"
#include "screens/offers/TicketLabel.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace game {

namespace {

using Mode = GameManager::GameModeType;

constexpr int kWaveSound = 22;
constexpr int kExpSound = 23;
constexpr int kItemSound = 24;
constexpr int kNewBestSound = 38;
constexpr int kClearSound = 40;
constexpr int kTipNoVideo = 41;
constexpr int kTipNoTicket = 90;
constexpr float kExchangeSeconds = 0.8f;
// Nine digits with leading zeros, so 12500 shows as 000012500 and the text keeps its length while
// it counts.
constexpr const char* kScoreFormat = "{:09}";
constexpr const char* kVideoPlacement = "freevideo";

// Eight digits each let two numbers be joined without a separator: sort id 3 and wave 25 become
// 0000000300000025.
std::string Padded(int v) {
    return fmt::format("{:08}", v);
}

// Gives null for a null object, so the result can go straight to Fade, which ignores null.
engine::CanvasGroup* Group(engine::GameObject* go) {
    return go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

int UI_GameOver::BeatShare(int totalWaves, int wavesReached) {
    if (totalWaves <= 0) return 0;
    // Full progress is 50, and fractions are rounded down: 100 of 400 waves is 12.5 and gives 12,
    // so the label, which adds 50, reads 62.
    return static_cast<int>(std::floor(50.0f / static_cast<float>(totalWaves) * static_cast<float>(wavesReached)));
}

engine::Routine UI_GameOver::WaitForSecondsOrMonitorSkipStat(float seconds, bool isSelfUpdate,
                                                             std::function<bool()> checkAction,
                                                             std::function<void()> call) {
    // One frame passes before the clock starts, so even a wait of 0 seconds gives up a frame.
    co_await engine::NextFrame();
    // If the check holds already, call runs here and once more at the end, so it has to tolerate
    // repetition. If the time runs out with the check still false, it is not called at all.
    if (checkAction && checkAction() && call) call();
    // The unscaled clock keeps moving when the game's time scale is lowered, so a wait that passes
    // true does not hang while the battle is frozen.
    const double start = isSelfUpdate ? engine::Time::unscaledTime() : engine::Time::time();
    while (!(checkAction && checkAction())) {
        const double now = isSelfUpdate ? engine::Time::unscaledTime() : engine::Time::time();
        if (now - start >= seconds) break;
        co_await engine::NextFrame();
    }
    if (checkAction && checkAction() && call) call();
}

void UI_GameOver::ShowCount(engine::Text* text, const char* format, int value) {
    if (text) text->SetText(fmt::format(fmt::runtime(format), value));
}

namespace {

// A timed wait of the reveal: a tap ends it at its next frame and completes the window's tweens.
engine::Routine Hold(UI_GameOver* self, float seconds) {
    // CountUp, Grow and Fade tag their tweens with this same id, so one Complete brings all the
    // running ones to their end values. A new tween helper has to use it too, or its tween would
    // play on after a tap.
    const engine::TweenId id(self);
    std::function<bool()> skipped = [self] { return self->mIsSkipStatAnim; };
    std::function<void()> complete = [id] { engine::Tweens::Complete(id); };
    co_await UI_GameOver::WaitForSecondsOrMonitorSkipStat(seconds, true, std::move(skipped), std::move(complete));
}

// Counts `value` from its current amount to `to` into the text, with the tick sound on every other update.
void CountUp(UI_GameOver* self, GameManager* gm, engine::Text* text, int* value, int to, float seconds,
             const char* format, bool tick) {
    // The setter lambda is not mutable, so the tick counter lives behind a shared pointer to last
    // from one update to the next.
    auto ticks = std::make_shared<int>(0);
    // The label may be destroyed while the tween runs, so a Ref is tested at each update. The int
    // behind value has no such guard and must outlive the tween: callers pass a window field, a
    // local of the coroutine or an int kept in mTempHolds_.
    engine::Ref<engine::Text> label = text;
    engine::Tweens::To([value] { return *value; },
                       [value, label, format, tick, ticks, gm](int v) {
                           *value = v;
                           if (label) label->SetText(fmt::format(fmt::runtime(format), v));
                           if (tick && (*ticks)++ % 2 == 0) gm->PlaySound(kWaveSound);
                       },
                       to, seconds)
        .SetUpdate(true)
        .SetId(engine::TweenId(self))
        .SetLink(self);
}

void Grow(UI_GameOver* self, engine::Transform* t, float from, float seconds, engine::Ease ease) {
    if (!t) return;
    // The start scale is applied at once, so the element does not flash at its old size before the
    // first tween update.
    t->SetLocalScale(engine::Vector3(from, from, from));
    engine::TransformTweens::Scale(t, 1.0f, seconds)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(engine::TweenId(self))
        .SetLink(self);
}

void Fade(UI_GameOver* self, engine::CanvasGroup* group, float seconds) {
    if (!group) return;
    engine::Ref<engine::CanvasGroup> g = group;
    // Runs from the group's current alpha to 1. A destroyed group reads as 1, which is the target,
    // so nothing is left to animate.
    engine::Tweens::To([g] { return g ? g->alpha() : 1.0f; },
                       [g](float a) {
                           if (g) g->SetAlpha(a);
                       },
                       1.0f, seconds)
        .SetUpdate(true)
        .SetId(engine::TweenId(self))
        .SetLink(self);
}

}  // namespace

void UI_GameOver::MakeIcons() {
    engine::Transform* normal = Content_Nromal ? Content_Nromal->transform() : nullptr;
    // Puts an icon into its container at scale 0, which keeps it invisible until the reveal grows
    // it.
    const auto place = [](engine::GameObject* go, engine::Transform* parent) {
        if (!go || !parent) return;
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalScale(engine::Vector3::zero());
    };
    // The crystal icon goes first, so it is also the first to grow. mExpItem remembers it for the
    // step that turns it into gold. ExchangeExpForGold has to run before this, as it sets
    // mCrystals_.
    if (mCrystals_ > 0) {
        if (auto crystals =
                std::dynamic_pointer_cast<ItemData>(model_->CreateBaseItem(11, ExpItemDataIndex, mCrystals_, 0, 0))) {
            if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(crystals))) {
                place(icon->gameObject(), normal);
                icon->SetClickEnable(false);
                mExpItem = icon;
                mItemList.emplace_back(icon);
            }
        }
    }
    bool firstGold = true;
    for (const auto& entry : mGettedItems_) {
        auto item = std::dynamic_pointer_cast<ItemData>(entry);
        if (!item) continue;
        ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item));
        if (!icon) continue;
        place(icon->gameObject(), normal);
        icon->SetClickEnable(false);
        mItemList.emplace_back(icon);
        // Only the first gold entry gets a twin, even if the list holds more gold. The twin goes
        // to Content_Double and not into mItemList, so the icon loop passes it by and the doubling
        // step grows it.
        if (firstGold && item->mItemType_() == ItemType::eGold && mShowDouble_) {
            firstGold = false;
            if (ItemNormal* twin = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item))) {
                place(twin->gameObject(), Content_Double ? Content_Double->transform() : nullptr);
                twin->SetClickEnable(false);
                coinItem = twin;
            }
        }
    }
    for (const auto& piece : mGettedEquipments_) {
        ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece));
        if (!icon) continue;
        place(icon->gameObject(), normal);
        icon->SetClickEnable(false);
        mEquipList.emplace_back(icon);
    }
}

// The locals live in the coroutine's frame, which is why tweens can write into titleScore and
// shownScore across waits. Goods and gold were granted before this starts, but boss, boss-rush,
// endless and illegal-zone records are written along the way, so a step here may be more than
// display. Without stage data the wave count and sort id are taken as 0.
engine::Routine UI_GameOver::ShowEffect(UI_GameOver* self) {
    GameManager* gm = self->gm_;
    GameRunningData* model = self->model_;
    const StageData* stage = self->curStageData;
    const Mode mode = gm->mGameModeType_;
    const bool scrollMap = stage && stage->mStageType_ == StageType::eScrollMap;
    const int waveCount = stage ? stage->mWaveCount_ : 0;
    const int sortId = stage ? stage->mSortId_ : 0;
    const bool worldBoss = self->IsWorldBossStage();
    const bool bossRush =
        mode == Mode::eActivityMode && stage && stage->mActivityType_ == GameManager::ActivityType::eBossRush;
    const int maxWave = self->maxWave;

    // 1. Start.
    self->mTempScore_ = 0;
    UI_WindowBase::SetShown(self->WaveInfo, false);
    UI_WindowBase::SetShown(self->Clearance, false);
    co_await Hold(self, 0.6f);
    if (engine::GameObject* proto = gm->GetProtoTypeObject("WaveBgParticle"); proto && self->Text_TMP_WaveNum) {
        engine::GameObject* fx = engine::Object::Instantiate(proto, self->Text_TMP_WaveNum->transform()->parent());
        fx->transform()->SetLocalPosition(engine::Vector3(-5, 47, 0));
        fx->transform()->SetLocalScale(engine::Vector3(100, 100, 100));
        // Kept so that OnDestroy can destroy the effect.
        self->mWaveBgParticle = fx;
    }
    // Three copies with separate jobs: finalScore is the running total, while titleScore and
    // shownScore hold what two labels currently show, and CountUp moves them towards that total on
    // the score page.
    int finalScore = gm->GetLevelScore();
    int titleScore = finalScore;
    int shownScore = finalScore;

    // 2. First part.
    if (scrollMap) {
        UI_WindowBase::SetShown(self->Level_Normal, false);
        const auto& best = gm->mIllegalZoneMaxStagePointList_;
        const int index = gm->mIllegalLevelIndex_;
        self->ShowCount(self->Text_BestScore.get(), kScoreFormat,
                        index >= 0 && index < static_cast<int>(best.size()) ? best[index] : 0);
        gm->mWillShowLeaderBoardIndex_ = gm->mSrcActivityModeType_;
        if (gm->IsLevelComplete()) {
            gm->PlaySound(kClearSound);
            UI_WindowBase::SetShown(self->Clearance, true);
            UI_WindowBase::SetShown(self->ClearanceBone, false);
            UI_WindowBase::SetShown(self->ClearanceBone_2, true);
            co_await Hold(self, 0.5f);
            CountUp(self, gm, self->Text_Clearance_Score.get(), &self->mTempScore_, finalScore, 1.5f, kScoreFormat,
                    true);
            // Lasts as long as the count-up, so the next step starts when the number has settled.
            co_await Hold(self, 1.5f);
        } else {
            UI_WindowBase::SetShown(self->WaveInfo, true);
            UI_WindowBase::SetShown(self->Image_Normal, false);
            UI_WindowBase::SetShown(self->Image_Active, true);
            UI_WindowBase::SetShown(self->Text_TMP_Stage, false);
            UI_WindowBase::SetShown(self->Text_TMP_Wave, false);
            UI_WindowBase::SetShown(self->Text_TMP_WaveNum, false);
            UI_WindowBase::SetShown(self->Text_TMP_FailedScore, true);
            UI_WindowBase::SetShown(self->Text_TMP_FailedActivityName, true);
            CountUp(self, gm, self->Text_TMP_FailedScore.get(), &self->mTempScore_, finalScore, 1.5f, kScoreFormat,
                    true);
            co_await Hold(self, 1.5f);
        }
    } else if (maxWave == waveCount && mode != Mode::eFirstPlayMode && mode != Mode::eEndlessMode && !worldBoss) {
        // A full clear comes here, except in first-play, endless and world-boss battles, which
        // take the counting branch below instead.
        if (mode == Mode::eHonorRoadMode) {
            UI_WindowBase::SetShown(self->WaveInfo, true);
            UI_WindowBase::SetShown(self->Text_TMP_Stage, false);
            UI_WindowBase::SetShown(self->Text_TMP_Wave, false);
            if (self->Text_TMP_WaveNum)
                self->Text_TMP_WaveNum->SetText(std::to_string(gm->GetHonorRoadCompleteLevelNum()));
            UI_WindowBase::SetShown(self->Text_PG_Success, true);
            UI_WindowBase::SetShown(self->Text_PG_Title, true);
            // The label above was set with the count from before this update; the share step
            // further down reads the count after it.
            gm->UpdateHonorRoadCompleteLevelNum();
            co_await Hold(self, 1.5f);
        } else {
            gm->PlaySound(kClearSound);
            UI_WindowBase::SetShown(self->Clearance, true);
            co_await Hold(self, 1.5f);
        }
    } else {
        UI_WindowBase::SetShown(self->WaveInfo, true);
        if (mode == Mode::eHonorRoadMode) {
            UI_WindowBase::SetShown(self->Bg_PG_Failed, true);
            UI_WindowBase::SetShown(self->Text_TMP_Stage, false);
            UI_WindowBase::SetShown(self->Text_TMP_Wave, false);
            if (self->Text_TMP_WaveNum)
                self->Text_TMP_WaveNum->SetText(std::to_string(gm->GetHonorRoadCompleteLevelNum()));
            UI_WindowBase::SetShown(self->Text_PG_Failed, true);
            UI_WindowBase::SetShown(self->Text_PG_Title, true);
            co_await Hold(self, 0.05f);
        } else {
            // For 121 waves the step is 170 / 50 = 3, so the count takes 41 steps, and the min
            // below trims the last one to land on 121. A tap shortens each step to a frame but
            // does not leave the loop.
            const int step = WaveStep(maxWave);
            while (self->curWave < maxWave) {
                gm->PlaySound(kWaveSound);
                self->curWave = std::min(self->curWave + step, maxWave);
                ++self->mWaveSteps_;
                if (self->Text_TMP_WaveNum) self->Text_TMP_WaveNum->SetText(std::to_string(self->curWave));
                co_await Hold(self, 0.05f);
            }
        }
    }

    // 3. New best.
    bool newBest = self->IsNewBest();
    // Rounded up for the records in this step; the endless score further down uses the time
    // rounded down.
    const int seconds = static_cast<int>(std::ceil(gm->TimeInBattle()));
    // IsNewBest answers for normal stages only. The endless, world-boss and boss-rush branches
    // replace its answer with what updating their own record returns.
    if (mode == Mode::eEndlessMode) {
        newBest = model->UpdateEndlessData(maxWave, seconds);
    } else if (mode == Mode::eActivityMode && worldBoss) {
        // Set before SetRankHighestScore below, which takes it as the index of the board to write.
        gm->mWillShowLeaderBoardIndex_ = gm->mSrcActivityModeType_;
        UI_WindowBase::SetShown(self->ParticleCanvas, false);
        UI_WindowBase::SetShown(self->WoldBoss, true);
        const std::int64_t damage = gm->AtkWorldBossDamage();
        if (self->Text_DamageNum) self->Text_DamageNum->SetText(std::to_string(damage));
        newBest = gm->UpdateTempAtkWorldBossDamage();
        // The run's damage is the board's own record, which the boss window and the board read, kept whole.
        model->SetRankHighestScore(
            gm->mWillShowLeaderBoardIndex_,
            GameRunningData::ExRankData(0, std::max<std::int64_t>(damage, 0), ServerClock::GetTimeStamp(true)));
    } else if (mode == Mode::eActivityMode && bossRush) {
        gm->mWillShowLeaderBoardIndex_ = gm->mSrcActivityModeType_;
        UI_WindowBase::SetShown(self->Text_TMP_Stage, false);
        UI_WindowBase::SetShown(self->Text_BeatPlayer, false);
        UI_WindowBase::SetShown(self->Text_BossRush, true);
        UI_WindowBase::SetShown(self->Text_BossRush_Time, true);
        if (self->Text_BossRush_Time) {
            // Whole milliseconds are split into minutes, seconds and rest: 95.25 seconds is 95250
            // ms and reads 01:35:250. The label's own text is the pattern the result is put into,
            // so it is formatted once.
            const int ms = static_cast<int>(std::max(0.0f, gm->TimeInBattle()) * 1000.0f);
            const std::string time = fmt::format("{:02}:{:02}:{:03}", ms / 60000, ms / 1000 % 60, ms % 1000);
            self->Text_BossRush_Time->SetText(fmt::format(fmt::runtime(self->Text_BossRush_Time->text()), time));
        }
        newBest = gm->UpdateBossRushWaveAndTime(maxWave, seconds);
    }
    if (mode == Mode::eActivityMode) gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    if (newBest) {
        gm->PlaySound(kNewBestSound);
        UI_WindowBase::SetShown(self->Text_TMP_Wave, false);
        UI_WindowBase::SetShown(self->Text_TMP_NewBest, true);
        Grow(self, self->Text_TMP_NewBest ? self->Text_TMP_NewBest->transform() : nullptr, 0, 0.5f,
             engine::Ease::OutBack);
        Grow(self, self->Text_WB_NewBest ? self->Text_WB_NewBest->transform() : nullptr, 0, 0.5f,
             engine::Ease::OutBack);
        co_await Hold(self, 0.5f);
    }

    // 4. Rank experience count-up, from the values before the grant the opening made.
    UI_WindowBase::SetShown(self->LevelExp_FillArea, true);
    co_await Hold(self, 0.3f);
    UI_WindowBase::SetShown(self->Text_TMP_LevelExp, true);
    // Either way the count takes about 90 steps at most, plus those cut short by a rank-up: 35999
    // goes in 400s, and 45000 goes in 500s.
    const int chunk = ExpChunk(self->willGetExp);
    int ticks = 0;
    int shownRank = self->rankLevel;
    const auto showBar = [self] {
        if (self->Text_TMP_LevelExp)
            self->Text_TMP_LevelExp->SetText(fmt::format("{}/{}", self->curExp, self->rankExp));
        if (self->LevelExp_FillArea)
            self->LevelExp_FillArea->SetValue(
                self->rankExp > 0 ? static_cast<float>(self->curExp) / static_cast<float>(self->rankExp) : 0.0f);
    };
    while (self->willGetExp >= 1) {
        if (ticks++ % 5 == 0) gm->PlaySound(kExpSound);
        ++self->mExpSteps_;
        // The step is the smallest of what is left, what the rank still needs and the chunk, so a
        // rank boundary is hit exactly. With 900 of 1000 and a gain of 600 the first step is 100,
        // which ranks up and restarts at 0; if the next rank needs more than 500, steps of 400 and
        // 100 follow. After a tap the chunk limit falls away and each rank takes one step.
        const int need = self->rankExp - self->curExp;
        int step = self->willGetExp;
        if (need >= 1) step = std::min(step, need);
        if (!self->mIsSkipStatAnim) step = std::min(step, chunk);
        self->curExp += step;
        self->willGetExp -= step;
        if (self->curExp >= self->rankExp) {
            // Past the top rank the count ends here, and what is left of the gain is not shown.
            // This concerns the display only, as InitUI already passed the whole gain to
            // AddRankExp.
            if (shownRank > model->mMaxRankLevel_) break;
            ++shownRank;
            // Shows the full bar, such as 1000/1000, before the old requirement is taken off and
            // the next one is loaded.
            showBar();
            self->curExp -= self->rankExp;
            self->rankExp = model->GetRankUpgradeExp(shownRank - 1);
            if (self->Text_TMP_Level) self->Text_TMP_Level->SetText(std::to_string(shownRank));
            if (engine::GameObject* w = gm->CreatePopUp(WindowNames::kUI_LevelUp_Reward)) {
                ++self->mRankUpWindows_;
                if (auto* reward = w->GetComponent<UI_LevelUp_Reward>()) reward->InitWithData(shownRank);
                // The count-up stands still until this window is gone, so several rank-ups show
                // their windows one after another.
                co_await GameManager::WaitWindowGone(w);
            }
        }
        showBar();
        co_await Hold(self, 0.016f);
    }

    // 5. Endless score.
    if (mode == Mode::eEndlessMode) {
        const int score = GameManager::ConvertEndlessScore(maxWave, static_cast<int>(std::floor(gm->TimeInBattle())));
        if (score > gm->EndlessHightestScore()) gm->SetEndlessHightestScore(score);
    }

    // 6. The illegal zone's score page.
    if (scrollMap) {
        co_await engine::NextFrame();
        UI_WindowBase::SetShown(self->Level_Activity, true);
        UI_WindowBase::SetShown(self->Btn_Next, false);
        self->ShowCount(self->Text_FinalScore.get(), kScoreFormat, finalScore);
        // All rows are hidden first so that the loop can bring them in one at a time.
        for (auto* row : {self->Label_Coins.get(), self->Label_Combo.get(), self->Label_Boss.get(),
                          self->Label_AllEnemies.get(), self->Label_NoDamage.get()})
            if (row) row->SetActive(false);
        co_await engine::WaitForSecondsRealtime(0.2);
        struct Row {
            engine::GameObject* row;
            engine::Text* score;
            engine::Text* count;
            bool counted;
            int shownCount;
            int points;
        };
        const int gold = model->mGoldInBattle_();
        const bool complete = gm->IsLevelComplete();
        // The order of the rows matters, because the last two take 5 and 10 percent of a total
        // that already holds the rows before them. From 100000 points, 20 coins add 10000 and a
        // combo of 30 adds 30000; with no boss points the perfect kill then adds 7000 to 140000,
        // and the perfect dodge adds 14700 to 147000, ending at 161700.
        for (int r = 0; r < 5; ++r) {
            Row row{};
            switch (r) {
                case 0:
                    row = {self->Label_Coins.get(),
                           self->Text_Coins_Score.get(),
                           self->Text_Coins_Multiplier.get(),
                           gold >= 1,
                           gold,
                           gold * 500};
                    break;
                case 1:
                    row = {self->Label_Combo.get(),     self->Text_Combo_Score.get(), self->Text_Combo_Multiplier.get(),
                           gm->GetLevelMaxCombo() >= 1, gm->GetLevelMaxCombo(),       gm->GetLevelMaxCombo() * 1000};
                    break;
                case 2:
                    row = {self->Label_Boss.get(),       self->Text_Boss_Score.get(), self->Text_Boss_Multiplier.get(),
                           gm->GetLevelBossScore() >= 1, gm->GetLevelBossKillCount(), gm->GetLevelBossScore()};
                    break;
                case 3:
                    row = {self->Label_AllEnemies.get(),
                           self->Text_AllEnemies_Score.get(),
                           nullptr,
                           complete && gm->IsLevelPerfectKill(),
                           0,
                           static_cast<int>(std::floor(finalScore * 0.05))};
                    break;
                default:
                    row = {self->Label_NoDamage.get(),
                           self->Text_NoDamage_Score.get(),
                           nullptr,
                           complete && gm->IsLevelPerfectDodge(),
                           0,
                           static_cast<int>(std::floor(finalScore * 0.1))};
                    break;
            }
            if (row.row) row.row->SetActive(true);
            if (row.score) row.score->SetText("0");
            if (row.count) row.count->SetText("x0");
            engine::CanvasGroup* group = Group(row.row);
            engine::Transform* t = row.row ? row.row->transform() : nullptr;
            // A row that was not earned still appears, at half opacity with zero points, and
            // leaves the total alone. The coins row has no pause in this case, so the combo row
            // starts straight after it.
            if (!row.counted) {
                if (group) group->SetAlpha(0.5f);
                Grow(self, t, 0.1f, 0.2f, engine::Ease::OutBounce);
                if (r != 0) co_await Hold(self, 0.2f);
                continue;
            }
            if (group) group->SetAlpha(1.0f);
            if (row.count) {
                // The boss points come from GetLevelBossScore and not from the count times a fixed
                // amount, so the kill count is shown outright while the points run up.
                if (r == 2) {
                    row.count->SetText(fmt::format("x{}", row.shownCount));
                } else {
                    // CountUp keeps a raw pointer to this int, so mTempHolds_ holds on to it. A
                    // plain local would end with this pass of the loop while the tween could still
                    // write to it.
                    auto shown = std::make_shared<int>(0);
                    CountUp(self, gm, row.count, shown.get(), row.shownCount, 0.5f, "x{}", false);
                    self->mTempHolds_.push_back(shown);
                }
            }
            auto points = std::make_shared<int>(0);
            self->mTempHolds_.push_back(points);
            CountUp(self, gm, row.score, points.get(), row.points, 0.5f, "{}", true);
            // Raised before the two count-ups below, because it is their target. Both start from
            // what their label shows, and the half-second hold lets them finish before the next
            // row starts new ones on the same numbers.
            finalScore += row.points;
            Grow(self, t, 0.1f, 0.2f, engine::Ease::OutBounce);
            // The label is the one the first part counted on: the clearance score after a complete
            // level, the failed score otherwise.
            CountUp(self, gm, complete ? self->Text_Clearance_Score.get() : self->Text_TMP_FailedScore.get(),
                    &titleScore, finalScore, 0.5f, kScoreFormat, false);
            CountUp(self, gm, self->Text_FinalScore.get(), &shownScore, finalScore, 0.5f, kScoreFormat, false);
            co_await Hold(self, 0.5f);
        }
        auto& list = gm->mIllegalZoneMaxStagePointList_;
        const int index = std::max(0, gm->mIllegalLevelIndex_);
        int oldBest = 0;
        // Without an entry oldBest stays 0, so a score above 0 counts as a best. A list of 1 entry
        // with index 3 gets three new entries, each holding this result.
        if (static_cast<int>(list.size()) <= index) {
            // Levels without an entry count this result, so the total never reads a gap.
            while (static_cast<int>(list.size()) <= index) list.push_back(finalScore);
        } else {
            oldBest = list[index];
            if (finalScore > list[index]) list[index] = finalScore;
        }
        finalScore = gm->GetIllegalTotalPoint();
        if (list[index] > oldBest) {
            gm->PlaySound(kClearSound);
            int best = oldBest;
            auto shown = std::make_shared<int>(best);
            self->mTempHolds_.push_back(shown);
            CountUp(self, gm, self->Text_BestScore.get(), shown.get(), list[index], 1.0f, kScoreFormat, true);
            co_await Hold(self, 1.0f);
        }
        co_await Hold(self, 0.5f);
        UI_WindowBase::SetShown(self->Btn_Next, true);
        // The loop below tests only mShowScrollNextPage_, so the page stays until this button is
        // pressed. A tap on the panel hurries the counting but does not turn the page.
        if (self->Btn_Next)
            self->Btn_Next->onClick().AddListener([self] {
                self->Btn_Next->SetInteractable(false);
                self->mShowScrollNextPage_ = false;
            });
        engine::Tweens::SetTimeScale(1);
        while (self->mShowScrollNextPage_) co_await engine::NextFrame();
        UI_WindowBase::SetShown(self->Level_Activity, false);
        UI_WindowBase::SetShown(self->Level_Normal, true);
    }

    // 7. Share of players beaten.
    if (gm->IsNormalModeType() || mode == Mode::eHonorRoadMode) {
        int share = 0;
        if (mode == Mode::eHonorRoadMode) {
            // Half a point for each percent of levels completed, rounded down: 10 of 40 levels
            // give 12.5, so 12, and the label reads 62. A level count of 0 gives 0 instead of
            // dividing by it.
            share = gm->mHonorRoadAllLevelCount_ > 0
                        ? static_cast<int>(std::floor(static_cast<float>(gm->GetHonorRoadCompleteLevelNum()) /
                                                      static_cast<float>(gm->mHonorRoadAllLevelCount_) * 50.0f))
                        : 0;
        } else {
            // The wave count for the index before this stage plus this battle's waves is measured
            // against the count for the last index. The max keeps that last index at 0 when there
            // are no stages.
            const int last = std::max(0, model->GetAllStagesCount() - 1);
            share =
                BeatShare(model->GetStageWaveCountByIndex(last), model->GetStageWaveCountByIndex(sortId - 1) + maxWave);
        }
        if (self->Text_BeatPlayer) {
            // SetText overwrites the pattern in the label, so it is kept from the first use. Full
            // progress would give 50 + 50, which the min shows as 99.
            if (self->mBeatFormat_.empty()) self->mBeatFormat_ = self->Text_BeatPlayer->text();
            self->Text_BeatPlayer->SetText(ScreenControls::FormatOne(self->mBeatFormat_, std::min(share + 50, 99)));
            UI_WindowBase::SetShown(self->Text_BeatPlayer, true);
            Grow(self, self->Text_BeatPlayer->transform(), 0, 0.3f, engine::Ease::OutBack);
        }
        co_await Hold(self, 0.3f);
    }

    // 8. Title and reward icons.
    UI_WindowBase::SetShown(self->Title, true);
    co_await Hold(self, 0.3f);
    // An icon grows for 0.3 seconds but the next one starts after 0.2, so they overlap. The order
    // is that of mItemList, with the crystals in front.
    for (auto& icon : self->mItemList) {
        if (!icon) continue;
        Grow(self, icon->transform(), 0, 0.3f, engine::Ease::OutBack);
        co_await Hold(self, 0.2f);
        gm->PlaySound(kItemSound);
    }
    for (auto& icon : self->mEquipList) {
        if (!icon) continue;
        Grow(self, icon->transform(), 0, 0.3f, engine::Ease::OutBack);
        co_await Hold(self, 0.2f);
        gm->PlaySound(kItemSound);
    }
    // MakeIcons puts its reward icons into this container, so an empty one means there is nothing
    // to show and the label fades in instead.
    if (self->Content_Nromal && self->Content_Nromal->transform()->childCount() == 0 && self->Text_NotYet) {
        Fade(self, Group(self->Text_NotYet->gameObject()), 0.3f);
        co_await Hold(self, 0.2f);
    }

    // 9. The day's first-play double.
    if (self->coinItem) {
        // coinItem is set only when MakeIcons made a twin for the day's first play, so other
        // results skip this step. The twin grows from its current scale, which MakeIcons left at
        // 0.
        UI_WindowBase::SetShown(self->Content_Double, true);
        co_await Hold(self, 0.3f);
        Grow(self, self->coinItem->transform(), self->coinItem->transform()->localScale().x, 0.3f,
             engine::Ease::OutBack);
        UI_WindowBase::SetShown(self->SkeletonGraphic_bpgx, true);
        co_await Hold(self, 0.2f);
    }

    // 10. Idle gold rate.
    if (newBest && mode != Mode::eActivityMode && mode != Mode::eEndlessMode) {
        // The before and after values were read in Init on either side of
        // BeforeBackMainMenuCallback. Each label's text is its pattern and is replaced by the
        // result, so this works once per window.
        if (self->Text_TMP_Befor)
            self->Text_TMP_Befor->SetText(
                fmt::format(fmt::runtime(self->Text_TMP_Befor->text()), self->mBeforeTimeRewardV_));
        if (self->Text_TMP_After)
            self->Text_TMP_After->SetText(
                fmt::format(fmt::runtime(self->Text_TMP_After->text()), self->mAfterTimeRewardV_));
        UI_WindowBase::SetShown(self->TimeReward_Upgrade, true);
        if (self->Text_TimeReward) Grow(self, self->Text_TimeReward->transform(), 0, 0.3f, engine::Ease::OutBack);
        co_await Hold(self, 0.2f);
        UI_WindowBase::SetShown(self->Talent_UpgradeValue, true);
        Fade(self, self->Text_TMP_Befor ? Group(self->Text_TMP_Befor->gameObject()) : nullptr, 0.3f);
        co_await Hold(self, 0.3f);
        Fade(self, self->Img_Arrow ? Group(self->Img_Arrow->gameObject()) : nullptr, 0.3f);
        co_await Hold(self, 0.2f);
        Fade(self, self->Text_TMP_After ? Group(self->Text_TMP_After->gameObject()) : nullptr, 0.3f);
        co_await Hold(self, 0.5f);
        NimboSdk::Instance().TrackEvent(gm->mIsPayPlayer_ ? "purchase_level" : "normal_level",
                                        "value," + Padded(sortId) + Padded(maxWave));
    }
    if (!self->mIsSkipStatAnim) co_await engine::NextFrame();

    // 11. The crystals turn into the gold the opening granted for them.
    if (self->mExpItem) {
        // Only the icon changes here. The change takes 0.8 seconds, which fits into the 1 second
        // hold, or no time at all after a tap.
        if (auto gold = ItemData::CreateGoldItem(self->mExchangedGold_))
            self->mExpItem->ReloadWithData(std::make_shared<ItemDataView>(gold),
                                           self->mIsSkipStatAnim ? 0.0f : kExchangeSeconds);
        co_await Hold(self, 1.0f);
    }

    // 12. Rating.
    if (gm->mIsCanPopUpRate_ && self->isNewPass && mode != Mode::eFirstPlayMode && maxWave >= waveCount) {
        // The reveal waits until the rating window is gone, so the closing buttons do not appear
        // before that.
        if (UI_Manager* ui = UI_Manager::GetInstance())
            if (engine::GameObject* rating = ui->CreateAndAddWindowByName<engine::GameObject>(
                    WindowNames::kUI_Rating, "TopMost", UI_Manager::UIAddType::eSuperposition))
                co_await GameManager::WaitWindowGone(rating);
    }

    // 13. Upgrade shortcuts after a defeat.
    if (gm->IsLevelDefeat && sortId >= 3 && gm->IsNormalModeType()) {
        // Offered after a defeat from sort id 3 on. The panel is shown first, then
        // CheckUpgradeDetail enables only the buttons whose upgrade conditions are met.
        UI_WindowBase::SetShown(self->UpgradeControl, true);
        self->CheckUpgradeDetail();
    }

    // 14. End.
    UI_WindowBase::SetShown(self->Btn_Ok, true);
    self->MovieTicketAboutLogic();
    if (gm->mIsCanPopUpRate_ && gm->IsNormalModeType()) {
        // The third new best sets IsPopUpRate, and once three are counted each cleared normal
        // stage sets it too. The counter stops at 3, so nothing more is saved here after that.
        if (gm->mNewBestTimes_ >= 3 && maxWave >= waveCount) gm->IsPopUpRate = true;
        if (newBest && gm->mNewBestTimes_ <= 2) {
            ++gm->mNewBestTimes_;
            gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
            if (gm->mNewBestTimes_ == 3) gm->IsPopUpRate = true;
        }
    }
    self->mRevealDone_ = true;
}

void UI_GameOver::CheckUpgradeDetail() {
    const auto plane = model_->GetPlayerPlaneData();
    const bool planeOk = plane && plane->IsAchieveUpgradeContidions();
    const bool talentOk = model_->IsTalentAchieveUpgradeConditions();
    // One qualifying piece among the equipped ones is enough to enable the equipment button.
    bool equipOk = false;
    for (const auto& [slot, piece] : model_->GetEquipedEquipents())
        if (piece && model_->IsEquipmentAchieveUpgradeConditions(*piece)) equipOk = true;
    // The glow and the enabled icon follow the button's state and the disabled icon is its
    // opposite, so one of the two icons shows at a time. Each pointer may be null.
    const auto show = [](engine::Button* b, engine::Image* glow, engine::Image* on, engine::Image* off, bool ok) {
        if (b) b->SetInteractable(ok);
        if (glow) UI_WindowBase::SetShown(glow, ok);
        if (on) UI_WindowBase::SetShown(on, ok);
        if (off) UI_WindowBase::SetShown(off, !ok);
    };
    show(Btn_PlaneUpgrade.get(), Bg_PlaneUpgrade_Enable_Glow.get(), Icon_PlaneUpgrade_Enable.get(),
         Icon_PlaneUpgrade_Disable.get(), planeOk);
    show(Btn_TalentUpgrade.get(), Bg_TalentUpgrade_Enable_Glow.get(), Icon_TalentUpgrade_Enable.get(),
         Icon_TalentUpgrade_Disable.get(), talentOk);
    show(Btn_EquipUpgrade.get(), Bg_EquipUpgrade_Enable_Glow.get(), Icon_EquipUpgrade_Enable.get(),
         Icon_EquipUpgrade_Disable.get(), equipOk);
}

void UI_GameOver::MovieTicketAboutLogic() {
    // Doubling is offered only if there is gold to double. World boss battles pay in boss coins,
    // and honor-road stages and battles without stage data get no offer either.
    if (model_->mGoldInBattle_() < 1 || IsWorldBossStage() || !curStageData ||
        curStageData->mGameModeType_ == Mode::eHonorRoadMode)
        return;
    UI_WindowBase::SetShown(Btn_Video, true);
    UI_WindowBase::SetShown(Btn_VideoTicket, false);
}

void UI_GameOver::DoubleGold() {
    // Once per window, whichever way it was paid for.
    if (mDoubled_ || !gm_) return;
    mDoubled_ = true;
    // Pays the stored battle gold a second time, so 254 becomes 508 in total. mDoubled_ is set
    // before this, and the save follows before the exit removes the window.
    model_->ChangeGoldOrDiamondWithEventName(ItemType::eGold, model_->mGoldInBattle_(), true, "");
    gm_->Sync();
    gm_->UpLoadUserData(false);
    // Clearing the list after handing the icons back keeps OnDestroy from returning the same icons
    // again.
    for (auto& icon : mEquipList)
        if (icon) icon->PoolStore();
    mEquipList.clear();
    ExitAndBackToMainMenu();
}

void UI_GameOver::OnVideo() {
    if (mDoubled_ || !model_) return;
    // A ticket is used first and pays at once, with no ad involved. The count is checked before
    // one is taken, and RefreshVideoAdShow uses the same threshold to pick the button's icon.
    if (model_->GetMovieTicketCount() >= 1) {
        model_->ConsumeMovieTicket(1, "consume_MovieTicket");
        DoubleGold();
        return;
    }
    // Switched off while a request is open, so that a second click cannot start another. The path
    // without an ad and the ad callback switch it on again.
    if (Btn_Video) Btn_Video->SetInteractable(false);
    if (!NimboSdk::Instance().HasRewardAd(kVideoPlacement)) {
        gm_->ShowTips(kTipNoVideo);
        if (Btn_Video) Btn_Video->SetInteractable(true);
        return;
    }
    gm_->mNeedShowPauseUIWhenLoseFocus_ = false;
    // Drops the handlers already on the event, including one left from an earlier try in this
    // window, so the old id in adHandler_ can be overwritten and a reward is not handled twice.
    NimboSdkListener::ClearOnAdEvent();
    adHandler_ = NimboSdkListener::OnAdEvent.Add([this](NimboSdk::AdEventType type, int id, const std::string& tag,
                                                        int adType) { OnAdEventCallBack(type, id, tag, adType); });
    NimboSdk::Instance().ShowRewardAd(kVideoPlacement, 1);
}

void UI_GameOver::OnVideoTicket() {
    if (mDoubled_ || !model_) return;
    if (model_->GetMovieTicketCount() < 1) {
        gm_->ShowTips(kTipNoTicket);
        return;
    }
    // This path has no video to fall back on: with a ticket it takes one and doubles at once, and
    // without one it only shows a tip.
    model_->ConsumeMovieTicket(1, "consume_MovieTicket");
    DoubleGold();
}

void UI_GameOver::OnAdEventCallBack(NimboSdk::AdEventType type, int, const std::string&, int) {
    switch (type) {
        case NimboSdk::AdEventType::AdClosed:
            GameManager::SetIsADShowing(false);
            break;
        case NimboSdk::AdEventType::AdShown:
            GameManager::SetIsADShowing(true);
            break;
        case NimboSdk::AdEventType::RewardAdShowFinished: {
            Unsubscribe();
            // The payout is queued for when the ad closes, and the window may be gone by then, so
            // the action holds a Ref and tests it before using a member. mDoubled_ is tested again
            // as well. The task update goes through self, so it comes before DoubleGold, which
            // removes the window.
            engine::Ref<UI_GameOver> self = this;
            GameManager::PushADCloseAction([self] {
                if (!self || self->mDoubled_) return;
                self->gm_->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
                self->DoubleGold();
                TrackEventHelper::TrackRewardVideo(RewardVideoTag::LevelEndDoubleGold);
            });
            break;
        }
        default:
            break;
    }
    // Reached for each event type, so a video that ended without a reward can be tried again.
    if (Btn_Video) Btn_Video->SetInteractable(true);
}

void UI_GameOver::Unsubscribe() {
    // An id of 0 means no handler is registered. The reward path and OnDestroy both call this, and
    // the later call returns here.
    if (adHandler_ == 0) return;
    NimboSdkListener::OnAdEvent.Remove(adHandler_);
    adHandler_ = 0;
}

void UI_GameOver::RefreshMovieTicket() {
    // Uses the window's own model and falls back to the live one while model_ is still null; with
    // neither, the label is left as it is.
    GameRunningData* model = model_ ? model_ : LiveRunningData();
    if (model && Text_VideoTicket_Count) Text_VideoTicket_Count->SetText(TicketLabel(model->GetMovieTicketCount()));
}

void UI_GameOver::RefreshVideoAdShow() {
    GameRunningData* model = model_ ? model_ : LiveRunningData();
    const int tickets = model ? model->GetMovieTicketCount() : 0;
    // The icon tells the player how OnVideo will be paid for: a ticket if there is at least one, a
    // video otherwise. With 0 tickets the number is not updated. Without a model the count is
    // taken as 0, which shows the video icon.
    UI_WindowBase::SetShown(Icon_VideoTicket, tickets >= 1);
    UI_WindowBase::SetShown(Icon_Video, tickets < 1);
    if (tickets >= 1 && Text_VideoTicket_Num) Text_VideoTicket_Num->SetText(std::to_string(tickets));
}

}  // namespace game
