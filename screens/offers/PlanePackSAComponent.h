/*
 * Declares the shop entry that keeps one plane pack's product and draws itself from it on Start.
 */
#pragma once

#include "screens/offers/GiftItemCell.h"

#include <memory>
#include <string>

namespace game {

class ChargePointInfo;

// A plane pack's entry on the shop page.
class PlanePackSAComponent : public engine::Behaviour {
public:
    // Shared with its source, and read again on a click and on each price refresh.
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    std::string mDescription;

    void InitWithData(const std::shared_ptr<ChargePointInfo>& product) { mChargeInfo = product; }
    static void Reflect(engine::TypeBuilder<PlanePackSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPrices();
};

}  // namespace game
