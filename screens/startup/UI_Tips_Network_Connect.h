#pragma once

#include "ui_holders/UI_Tips_Network_Connect_Generated.h"

#include "controller/links/IUI_Tips_Network_Connect.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// The connecting notice: the back key does nothing while it is up; the controller opens and removes it.
class UI_Tips_Network_Connect : public UI_Tips_Network_Connect_Generated, public IUI_Tips_Network_Connect {
public:
    void Init() override;
    void InitText(const std::string& msg) override;

    static void Reflect(engine::TypeBuilder<UI_Tips_Network_Connect>& t);
};

}  // namespace game
