#pragma once

#include "ui_holders/UI_Tips_Network_Error_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// A network error: confirm, a tap beside it and the back key all close it.
class UI_Tips_Network_Error : public UI_Tips_Network_Error_Generated {
public:
    void Init() override;
    void SetErrorMsg(const std::string& msg);

    static void Reflect(engine::TypeBuilder<UI_Tips_Network_Error>& t);

private:
    void CloseNotice();
};

}  // namespace game
