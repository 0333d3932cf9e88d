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

#include "ui_holders/UI_TaskNovice_Generated.h"

namespace game {

// The newcomer task window: registered and complete in its controls, with no behaviour.
class UI_TaskNovice : public UI_TaskNovice_Generated {
public:
    static constexpr const char* kName = "UI_TaskNovice";

    static void Reflect(engine::TypeBuilder<UI_TaskNovice>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
