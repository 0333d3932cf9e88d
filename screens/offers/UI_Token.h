#pragma once

#include "ui_holders/UI_Token_Generated.h"

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/offers/Bg_Reward_ItemSAComponent.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BattlePassConfig;

namespace game {

class ChargePointInfo;
class PassAward;

// The season's window: its level, the kills to the next, a row per level, claim all and the pass's purchase.
class UI_Token : public UI_Token_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Token;
    static constexpr float kRowHeight = 195.0f;
    static constexpr int kMaxSortingOrder = 50;
    static constexpr int kNextSortingOrder = 62;
    static constexpr int kCheckFrames = 60;

    std::shared_ptr<BattlePassConfig> mBattlePassConfig_;
    const std::vector<PassAward>* passDataList = nullptr;
    std::vector<Bg_Reward_ItemSAComponent*> passItemList;
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    int mAutoScrollIndex = -1;
    std::string mRemainingText;

    void Init() override;
    void Update() override;
    void InitUI();
    void RefreshUI();
    void ClaimAll();
    // The once-a-second step of the season's clock: the time label, or the window closed once it has ended.
    void CheckSeason();

    static void Reflect(engine::TypeBuilder<UI_Token>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void InitScrollView();
    void AutoScrollToWillGetItem();
    void OnPaymentPayload(const std::string& argument) override;
    void Back();
    void CloseWindow();
    std::string nameFormat_;
    std::string killFormat_;
    std::string shownTime_;
    std::int64_t shownSecond_ = -1;
    bool built_ = false;
    bool closed_ = false;
};

}  // namespace game
