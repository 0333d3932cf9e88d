#pragma once

#include "ui_holders/UI_WorldBoss_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_WorldBoss.h"

#include <cstdint>
#include <memory>
#include <string>

class Activity;

namespace game {

class GameManager;

// The world boss (activity 5): the boss's health falling from the period's start to one day before its end, the
// time, tries, own rank and damage, and the coin exchange. In the last day the boss shows defeated and only the
// exchange stays open.
class UI_WorldBoss : public UI_WorldBoss_Generated, public IUI_WorldBoss {
public:
    static constexpr std::int64_t kDaySeconds = 86400;
    static constexpr int kFramesPerRedraw = 60;

    std::shared_ptr<Activity> activity;
    GameManager* gm = nullptr;
    int consumeStaminaCount = 0;
    std::string bossEndTimeStr;
    std::string playTimeStr;
    std::string buyTimeStr;

    void OnInit(const Activity& a) override;
    void Init() override;

    // Health h = (b - now) / (b - start) in seconds, b one day before the end; 0 when b <= start, within [0, 1].
    static double BossHealth(std::uint64_t startMs, std::uint64_t endMs, std::uint64_t nowMs);
    // Whether the fight is over (now at or past one day before the end).
    bool IsClosed() const;

    void DrawTries();
    void DrawTimeAndHealth();
    void DrawRank();
    void OnStart();
    void OnBuyTime();
    void OnBack();
    void OnRedeemMore(const std::string& index);
    void CloseWindow();

    static void Reflect(engine::TypeBuilder<UI_WorldBoss>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowClosedPhase();
    bool HasConversionItem() const;
    static void Log(const std::string& text);
};

}  // namespace game
