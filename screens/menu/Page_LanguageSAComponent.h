#pragma once

#include "ui_holders/Page_LanguageSAComponent_Generated.h"

#include "controller/GameManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace game {

// The language list of "UI_Setting": toggle i stands for language i; the window compares the choice with the
// current language when the list closes.
class Page_LanguageSAComponent : public Page_LanguageSAComponent_Generated {
public:
    int mSwitchedLanguage = static_cast<int>(GameManager::Language::Chinese);
    std::vector<engine::Ref<engine::Toggle>> mLanguageToggles;

    GameManager::Language GetSelectedLanguage() const { return static_cast<GameManager::Language>(mSwitchedLanguage); }

    static void Reflect(engine::TypeBuilder<Page_LanguageSAComponent>& t);

protected:
    void Start() override;
};

}  // namespace game
