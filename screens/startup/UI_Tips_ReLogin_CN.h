#pragma once

#include "ui_holders/UI_Tips_ReLogin_CN_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The other edition's question whether to sign in again: yes signs the account out, stores the full save and
// goes back to the splash with a new controller; no and the back key close it. Nothing in the game opens it.
class UI_Tips_ReLogin_CN : public UI_Tips_ReLogin_CN_Generated {
public:
    void Init() override;
    void Yes();
    void No();

    static void Reflect(engine::TypeBuilder<UI_Tips_ReLogin_CN>& t);
};

}  // namespace game
