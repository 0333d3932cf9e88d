#pragma once

#include "ui_holders/UI_OfferGift_LevelUp_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>

namespace game {

class ChargePointInfo;

// The level fund: bought once, it pays diamonds at each rung of a ladder of player levels. The ladder is the
// level-fund list; this window sells the fund, marks the day's visit and scrolls to the first claimable rung.
class UI_OfferGift_LevelUp : public UI_OfferGift_LevelUp_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_LevelUp;
    static constexpr int kChargeType = 80;

    int jumpIndex = 0;

    void Init() override;
    // The first reached, unclaimed rung of a bought fund, or 0; the walk stops at the first rung not reached.
    static int FirstClaimable();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_LevelUp>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void InitPayInfo();
    void InitFundItemList();
    void Buy();
    void CloseWindow();
    static engine::Routine JumpNextFrame(UI_OfferGift_LevelUp* self);

    std::shared_ptr<ChargePointInfo> product_;
    bool built_ = false;
    bool closed_ = false;
};

}  // namespace game
