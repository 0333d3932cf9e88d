#pragma once

#include "ui_holders/Bg_TaskNovicSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class ItemNormal;
class NewcomerTaskData;

// A newcomer task row, kept for its template: nothing makes one (the events hub hides the only opener).
class Bg_TaskNovicSAComponent : public Bg_TaskNovicSAComponent_Generated {
public:
    std::shared_ptr<NewcomerTaskData> mData;
    std::vector<ItemNormal*> mRewardItems;

    static void Reflect(engine::TypeBuilder<Bg_TaskNovicSAComponent>&) {}
};

}  // namespace game
