#pragma once

namespace game {

// The scrolling map's enemy generation as the enemies reach it (the scenery's `LoopMapEnemyGenerateSystem`,
// on the scene object of that name): a boss's death removes the generated enemies on screen.
class ILoopMapEnemyGenerator {
public:
    virtual ~ILoopMapEnemyGenerator() = default;

    virtual void DestroyAllActiveEnemies() = 0;
};

}  // namespace game
