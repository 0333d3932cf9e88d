#pragma once

#include "ui_holders/UI_InGame_Generated.h"

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/BattleLinks.h"
#include "ui/links/Link.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Activity;

namespace game {

class GameManager;
class PvpOverlay;

// The battle's head-up display: wave, gold, crystals, boss bar with its trailing bar, score and combo, battle
// timer, skill banner and the pause button; in a PvP battle the PvP overlay (PvpOverlay). It learns of every change
// over the refresh-event bus and reads the controller and the model's run state; it never calls the battle objects.
class UI_InGame : public UI_InGame_Generated, public IUI_InGame {
public:
    static inline bool IsExist_ = false;
    static constexpr int kWorldBossActivityId = 5;

    static constexpr int mMaxExpCount_ = 5;

    int maxWave = 50;
    float bossPercent_ = 0;
    float bossTrackLastPercent_ = 0;
    int trackTime = 30;
    int bossTrackTimer_ = 0;
    std::int64_t mGameTime_ = 0;
    float mTimer_ = 0;
    float mBlindTime_ = 0;
    // The PvP overlay's: the own attack-skill icon's home and the wait countdown's designed format.
    engine::Vector3 mSelfAtkSkillPos_;
    std::string mCountdownText_;
    engine::Subscription mPvpGoShown_;

    UI_InGame();
    ~UI_InGame() override;

    bool IsExist() const override { return IsExist_; }
    long long mGameTime() const override { return mGameTime_; }

    void Init() override;
    void SetBossBloodPercent(float p, bool resetTrackBar);
    // The world boss's bar empties with time over its activity, from the start to a day before the end; none
    // without the activity.
    std::optional<float> GetBossHpPercentByWorldBoss() const;
    // (E - now) / (E - S) with E = end / 1000 - 86400 and S = start / 1000, kept within [0, 1]; an activity whose
    // span is a day or less is already over.
    static float WorldBossPercent(std::uint64_t startMs, std::uint64_t endMs, std::int64_t nowSeconds);
    // The battle timer's text: minutes, seconds and milliseconds in boss rush, else hours, minutes and seconds.
    static std::string BattleTimeText(float seconds, bool bossRush);
    void ShowSelectSkillRlt(const std::string& text);
    // Covers the screen but for a hole around the plane for the given seconds (as text); a value <= 0 or one that
    // does not parse does nothing.
    void ShowBlindEffect(const std::string& time);
    // The endless chest count: the bronze and gold chests dropped in this battle.
    void UpdateChestNumText();
    bool IsBlindRunning() const { return mBlindRunning_; }
    // The experience strip: option 0 redraws it, 1 adds one arriving crystal (and, after a level-up, redraws
    // the new level's slots 1 s of game time later).
    engine::Routine ExpChanged(int option);
    // The slot the next crystal fills; null from the sixth crystal on.
    engine::Transform* GetCurExpTransform() const override;
    engine::Transform* GetExpIconTransform() const override;

    // A whole finite decimal number and nothing else.
    static std::optional<float> ParseNumber(std::string_view s);
    PvpOverlay* Pvp_Overlay() const { return mPvp_.get(); }

    static void Internal_Reset() { IsExist_ = false; }
    static void Reflect(engine::TypeBuilder<UI_InGame>& t);

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void RegisterHandlers();
    void FillAtBattleStart();
    void RefreshWave();
    void RefreshGold();
    void RefreshScore();
    void ShowOrHideBossHp(const std::string& arg);
    void ExpStatusChanged(const std::string& arg);
    void RefreshLevelLabel();
    bool IsWorldBossStage() const;
    void StepBlindEffect(float dt);

    GameManager* mGm = nullptr;
    std::vector<engine::Ref<engine::GameObject>> mExpItemList_;
    std::string mLvFormatStr_;
    bool mBlindRunning_ = false;
    engine::Vector3 mBlindHoleScale_{1, 1, 1};
    const Activity* _activity = nullptr;
    Link<IUI_InGame>::Binding binding_;
    std::unique_ptr<PvpOverlay> mPvp_;
};

}  // namespace game
