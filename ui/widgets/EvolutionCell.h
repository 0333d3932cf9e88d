#pragma once

#include "ui_holders/EvolutionCell_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"

#include <memory>

namespace game {

class ItemEquip;

// One evolution recipe of the forge: the goal and its two materials as pooled icons, made once and redrawn.
class EvolutionCell : public EvolutionCell_Generated {
public:
    std::shared_ptr<IEvolutionData> mData;
    bool isStart = false;
    engine::Ref<ItemEquip> mGoalEquip;
    engine::Ref<ItemEquip> mEquip1;
    engine::Ref<ItemEquip> mEquip2;

    void SetData(const std::shared_ptr<IEvolutionData>& record);
    void InitUI();

    static void Reflect(engine::TypeBuilder<EvolutionCell>& t) { t.Base<engine::RecyclingCellView>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMake();
    void OnGoalInfo();
};

}  // namespace game
