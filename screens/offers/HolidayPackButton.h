/*
 * Declares the shared base of the holiday pack buttons. A subclass must supply FifthPack, and gets
 * purchase tracking only by overriding TracksPurchase.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "ui/PaymentListener.h"

#include <memory>

namespace game {

class ChargePointInfo;

// A holiday currency pack (lanterns 85–89, stockings 66–70).
class HolidayPackButton : public engine::Behaviour {
public:
    std::shared_ptr<ChargePointInfo> mChargeInfo;
    // Taken from the first reward in Start; 0 until then.
    int mCount = 0;

    void InitWithData(int chargeType);

protected:
    virtual int FifthPack() const = 0;
    virtual bool TracksPurchase() const { return false; }
    void Start() override;
    void OnDestroy() override;

private:
    PaymentListener payments_;
};

}  // namespace game
