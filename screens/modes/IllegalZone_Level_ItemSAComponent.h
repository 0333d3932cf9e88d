#pragma once

#include "ui_holders/IllegalZone_Level_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

class Activity;

namespace game {

class GameManager;

// The levels of the illegal zone: table-47 rows chained by column 23 from the activity's own row (-1 ends it).
std::vector<int> IllegalZoneLevelRows(std::uint32_t firstRow);

// One level cell of the map: cleared, current, locked or coming soon; a tap opens its start window or collects
// a finished illegal-zone sweep.
class IllegalZone_Level_ItemSAComponent : public IllegalZone_Level_ItemSAComponent_Generated {
public:
    static constexpr int kComingSoonTip = 82;
    static constexpr int kLockedText = 83;

    std::shared_ptr<Activity> mActivityData;
    int mAcID = -1;
    int mIndex = 0;
    GameManager* mGm_ = nullptr;
    float timeInterval = 1.1f;

    void InitWithData(std::shared_ptr<Activity> ac, int id, int index);
    void InitUI();
    void OnClick();

    static void Reflect(engine::TypeBuilder<IllegalZone_Level_ItemSAComponent>&) {}

protected:
    void Start() override;
    void Update() override;

private:
    int Cleared() const;
    bool SweepWaiting() const;
};

}  // namespace game
