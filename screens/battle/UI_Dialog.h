#pragma once

#include "ui_holders/UI_Dialog_Generated.h"

#include "controller/links/IUI_Dialog.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "ui/widgets/DialogLoader.h"

#include <memory>
#include <string>

namespace game {

// The story and tutorial conversation: a tap shows the next line once the current one is typed; from the third
// quick tap in a row (each within 0.25 s) a tap shows it at once and taps are ignored for 2 s. The window removes
// itself after the last line, which ends its opener's wait.
class UI_Dialog : public UI_Dialog_Generated, public IUI_Dialog {
public:
    static constexpr const char* kDefaultDialog = "DialogMsg/0_0";

    void Init(const std::string& dialogPath) override;
    void Init() override;
    void OnTap();

    bool mIsInit = false;
    float mIgnoreSeconds = 0;
    float mLastClickSeconds = 0;
    int mFastClickCount_ = 0;

    const DialogLoader* Loader() const { return mDialogLoader_.get(); }
    static void Reflect(engine::TypeBuilder<UI_Dialog>& t);

private:
    void Next();
    void Finish();

    std::unique_ptr<DialogLoader> mDialogLoader_;
    engine::Ref<engine::Button> mButton_;
    bool finished_ = false;
};

}  // namespace game
