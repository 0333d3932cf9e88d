#pragma once

#include "ui_holders/UI_Setting_Generated.h"

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/BackKeyEntry.h"
#include "ui/WindowNames.h"

namespace game {

class Page_SettingSAComponent;
class Page_LanguageSAComponent;

// The settings window: the settings panel and, when asked for, the language list. Closing the list on another
// language stores it and rebuilds the menu in it behind the curtain.
class UI_Setting : public UI_Setting_Generated {
public:
    static constexpr const char* kWindowName = WindowNames::kUI_Setting;

    engine::Ref<Page_SettingSAComponent> Page_Setting;
    engine::Ref<Page_LanguageSAComponent> Page_Language;

    void Init() override;
    void OpenLanguage();
    void CloseLanguage();

    static void Reflect(engine::TypeBuilder<UI_Setting>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageClosed();
    bool languageClosing_ = false;
    BackKeyEntry languageBackKey_;  // the open list's own place on the stack, above the window's
};

}  // namespace game
