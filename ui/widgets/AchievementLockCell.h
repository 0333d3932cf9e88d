#pragma once

#include "ui_holders/AchievementLockCell_Generated.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A locked task of the achievement list: its title and the lock picture of its lock index.
class AchievementLockCell : public AchievementLockCell_Generated {
public:
    std::vector<engine::Ref<engine::GameObject>> LockItemList;
    std::shared_ptr<IStageAward> mData;
    std::string LockTitle_str;
    bool isStart = false;

    void SetData(const std::shared_ptr<IStageAward>& record);
    void InitUI();

    static void Reflect(engine::TypeBuilder<AchievementLockCell>& t);

protected:
    void Start() override;
};

}  // namespace game
