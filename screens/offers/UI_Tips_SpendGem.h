#pragma once

#include "ui_holders/UI_Tips_SpendGem_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <functional>
#include <string>

namespace game {

// Asks before diamonds are spent: its text (a format of the amount) and a confirm that closes the window, then
// runs the action; cancel only closes. It stays off the back-key stack.
class UI_Tips_SpendGem : public UI_Tips_SpendGem_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Tips_SpendGem;

    int mSpendGem_ = 0;
    std::function<void()> mConfirmCallBack_;

    void InitWithData(int gemCount) { mSpendGem_ = gemCount; }
    void ClearUIComponents() override;
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_Tips_SpendGem>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnClose() override {}
    void OnHide() override {}
    void OnShow() override {}
};

}  // namespace game
