#pragma once

#include "ui_holders/UI_Tips_Switch_Account_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The account was switched elsewhere: game time stands still until it is confirmed.
class UI_Tips_Switch_Account : public UI_Tips_Switch_Account_Generated {
public:
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tips_Switch_Account>& t);

protected:
    void OnDestroy() override;

private:
    void RestoreTime();
    double foundTimeScale_ = 1;
    bool stopped_ = false;
};

}  // namespace game
