#pragma once

#include "ui/links/ModelRecords.h"

#include <memory>

namespace game {

class EvolutionData;

// An evolution recipe of the model as the forge's recipe rows see it; the recipe lives in the model's list.
class EvolutionView : public IEvolutionData {
public:
    explicit EvolutionView(const EvolutionData* recipe) : recipe_(recipe) {}

    int GetIndex() const override;
    std::shared_ptr<IBaseEquipmentData> GetGoalEquip() const override;
    std::shared_ptr<IBaseEquipmentData> GetMtEquip1() const override;
    std::shared_ptr<IBaseEquipmentData> GetMtEquip2() const override;
    bool GetMakeTag() const override;

private:
    const EvolutionData* recipe_;
};

}  // namespace game
