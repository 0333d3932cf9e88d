#pragma once

#include "tests/support/NeutralUiLinks.h"

#include <map>
#include <optional>

namespace testsupport {

// The least the back key and the window base read of the game controller (click-response flag, a purchase in
// flight), the battle screen (its existence flag) and the player model (the current stage's kind, charge kinds by
// pay id), bound for the life of the object.
struct StandInGame : NeutralGameManager, NeutralInGame, NeutralGameRunningData {
    bool clickResponse = true;
    bool inGameExist = false;
    bool currentStagePvp = false;
    bool purchaseInFlight = false;
    std::map<int, int> chargeTypeOfPayId;

    StandInGame()
        : manager_(game::Link<game::IGameManager>::Bind(*this)),
          inGame_(game::Link<game::IUI_InGame>::Bind(*this)),
          model_(game::Link<game::IGameRunningData>::Bind(*this)) {}
    StandInGame(const StandInGame&) = delete;
    StandInGame& operator=(const StandInGame&) = delete;

    bool IsClickResponse() const override { return clickResponse; }
    void SetIsClickResponse(bool v) override { clickResponse = v; }
    bool IsPurchaseInFlight() const override { return purchaseInFlight; }
    int GetChargeInfoTypeFromPayId(int payId) const override {
        const auto it = chargeTypeOfPayId.find(payId);
        return it == chargeTypeOfPayId.end() ? -1 : it->second;
    }
    bool IsExist() const override { return inGameExist; }
    std::optional<game::StageDataView> GetCurrentStageData() const override {
        return game::StageDataView{currentStagePvp ? 3 : 5, 0};
    }

private:
    game::Link<game::IGameManager>::Binding manager_;
    game::Link<game::IUI_InGame>::Binding inGame_;
    game::Link<game::IGameRunningData>::Binding model_;
};

}  // namespace testsupport
