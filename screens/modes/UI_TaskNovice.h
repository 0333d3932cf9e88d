#pragma once

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <vector>

namespace game {

class ItemNormal;
class NewcomerTaskData;

}  // namespace game

#include "ui_holders/UI_TaskNovice_Generated.h"

#include "ui/WindowNames.h"

namespace game {

// The newcomer task window: registered and complete in its controls, with no behaviour.
class UI_TaskNovice : public UI_TaskNovice_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_TaskNovice;

    static void Reflect(engine::TypeBuilder<UI_TaskNovice>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game
