/*
 * Declares the map window of the illegal zone. Its opener passes the activity through the
 * interface before Init, which builds the map, and the protected Update and OnDestroy handle the
 * countdown and the return of the main menu.
 */
#pragma once

#include "ui_holders/UI_IllegalZone_Main_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_IllegalZone_Main.h"
#include "screens/modes/IllegalZone_Level_ItemSAComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Activity;

namespace game {

class GameManager;
class SweepData;

// The illegal-zone map: one cell per level of the chain on the map's points, the rest coming soon.
class UI_IllegalZone_Main : public UI_IllegalZone_Main_Generated, public IUI_IllegalZone_Main {
public:
    // Order matters: entry i carries the i-th level of the chain. The list is reflected under this
    // name, so renaming it means changing Reflect too.
    std::vector<engine::Ref<engine::Transform>> mIllegalTransPointList;
    std::shared_ptr<Activity> mActivityData;
    std::string mRemainNumberFormatStr_;
    std::string mRemainTimeFormatStr_;
    // Starts above the one-second limit so that the first Update fills the countdown at once.
    float tempTime = 1.1f;

    void SetActivityData(std::shared_ptr<Activity> activity) override { mActivityData = std::move(activity); }
    void InitWithData(std::shared_ptr<Activity> ac) { SetActivityData(std::move(ac)); }
    void Init() override;
    void CheckNotch();
    void HostLeaderboard();
    void InitIllegalPoint();
    void InitUI();
    void CloseWindow();

    static void Reflect(engine::TypeBuilder<UI_IllegalZone_Main>& t);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
