#pragma once

#include "ui_holders/LevelFundCell_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"

#include <memory>
#include <string>

namespace game {

// A level-fund tier: the level that unlocks it, its diamonds and its claim, open once the fund is bought.
class LevelFundCell : public LevelFundCell_Generated {
public:
    std::shared_ptr<ILevelFund> mData;
    std::string levelStr;
    bool isStart = false;

    void SetData(const std::shared_ptr<ILevelFund>& record);
    void RefreshState();

    static void Reflect(engine::TypeBuilder<LevelFundCell>& t) { t.Base<engine::RecyclingCellView>(); }

protected:
    void Start() override;

private:
    void OnClaim();
};

}  // namespace game
