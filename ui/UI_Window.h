#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

// On the root of every window template: its layer registration and the enter and
// exit actions of its controls.
class UI_Window : public engine::Behaviour {
public:
    bool autoRegister_ = true;
    std::string registerLayerName_;
    bool autoSortingOrder_ = true;
    bool canvasRenderModeUseCamera_ = false;

    // Every active control of the window, the root's own included, each without recursion.
    void RunEnterAction();
    void RunOutAction();
    std::vector<std::string> GetAllRegisterLayerName() const;
    engine::Routine WaitForClose();

    static void Reflect(engine::TypeBuilder<UI_Window>& t);

protected:
    void Start() override;
};

}  // namespace game
