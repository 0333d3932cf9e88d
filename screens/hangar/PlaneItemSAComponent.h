#pragma once

#include "ui_holders/PlaneItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>

namespace game {

class PlayerPlaneData;

// One plane of the profile card's strip, as the card's snapshot has it: owned or not, its level, flown or not.
class PlaneItemSAComponent : public PlaneItemSAComponent_Generated {
public:
    std::shared_ptr<PlayerPlaneData> mPlaneData;
    int mCurIndex = -1;
    bool mGotTag = false;
    int mLevel = 1;

    void InitWithData(std::shared_ptr<PlayerPlaneData> plane, int curIndex, bool got, int level);

    static void Reflect(engine::TypeBuilder<PlaneItemSAComponent>&) {}

protected:
    void Start() override;
};

}  // namespace game
