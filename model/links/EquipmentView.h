/*
 * Declares the view that presents one piece of equipment to the widgets as item, equipment and
 * level source at once.
 */
#pragma once

#include "model/links/BaseItemView.h"
#include "ui/links/IEquipmentLevels.h"

namespace game {

class BaseEquipmentData;

// A piece of model equipment (`BaseEquipmentData`) as the widgets see it.
class EquipmentView : public BaseItemView, public IBaseEquipmentData, public IEquipmentLevels {
public:
    explicit EquipmentView(std::shared_ptr<BaseEquipmentData> piece);

    int GetLv() const override;
    void SetLv(int level) override;
    int GetMaxLv() const override;
    QualityType GetQualityType() const override;
    GoodType GetGoodType() const override;
    bool IsNew() const override;
    void SetNew(bool value) override;
    int GetForceState() const override;

    const std::shared_ptr<BaseEquipmentData>& piece() const { return piece_; }

private:
    // The same object as item(), kept under its own type so that equipment calls need no cast.
    std::shared_ptr<BaseEquipmentData> piece_;
};

}  // namespace game
