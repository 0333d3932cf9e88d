#pragma once

#include "controller/services/RewardedVideo.h"
#include "screens/chests/ChestBlockSAComponent.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/CountEpicBox.h"
#include "screens/links/IShopSections.h"
#include "screens/offers/OfferSections.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The shop page's chest block: the gold and legend chests, singly and ten at a time, their free-chest countdowns
// and notifications, the guarantee text, and the openings it pays for before the chest window opens. Over the
// offers' sections, it is the game's whole set of shop sections (ShopSectionsSlot).
class ShopChestBlock : public OfferSections {
public:
    static constexpr std::int64_t kNoClockSeconds = 8553600;  // 99 days

    bool CheckOpenTreasureBoxUI(engine::GameObject& block) override;
    void RefreshKeyCount(engine::GameObject& block) override;
    void UpdateChestTimers(engine::GameObject& block) override;
    void CheckCountEpicBox(engine::GameObject& block) override;
    void RefreshShowAd(engine::GameObject& block) override;

    void initTreasureBoxInfo(engine::GameObject& block);
    void CheckLegendMustEpicText();
    static void ResetLegendBoxControl() { LegendBoxControl() = false; }
    static std::string GetTimeStr(std::int64_t seconds);
    // The remaining time in its two largest units (show texts 23 to 26), as the event windows show it.
    static std::string TwoUnitTime(std::int64_t seconds);
    // Seconds left of a free chest's cooldown, from the last free opening (ms); 99 days without a server clock.
    static std::int64_t RemainingSeconds(int cooldown, std::int64_t lastFreeMs);

    // The notification of that chest was handled in this process (the controller's flags).
    static bool& GoldBoxControl();
    static bool& LegendBoxControl();

    int mGoldBoxCostTime = 0;
    int mLegendBoxCostTime = 0;
    bool checkMedalBoxTimeTag = false;
    bool isInitTreasureBoxData = false;
    bool lastTreasureBoxOpenTag = false;
    bool startTiming = false;
    std::string mEpicTipStr_;
    CountEpicBox mEpicBox_;

private:
    ChestBlockSAComponent* View(engine::GameObject& block);
    void Wire(TreasureType type);
    void OpenChest(TreasureType type, bool keyOpen, ChestPayment paid, std::function<void()> end = {});
    void OnGoldFree();
    void BuyWithDiamonds(TreasureType type);
    void BuyWithKeys(TreasureType type, int count);
    void StepGold(bool valid, std::int64_t remaining, bool ready);
    void StepLegend(bool valid, std::int64_t remaining, bool ready);
    void Countdown(engine::Text* label, const char* key, bool& control, std::int64_t remaining, bool timed);

    engine::Ref<ChestBlockSAComponent> view_;
    RewardedVideo video_;
};

}  // namespace game
