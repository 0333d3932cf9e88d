/*
 * Keeps the language picked in a list of toggles: Start switches on the toggle of the current
 * language, then lets the toggles write their index to mSwitchedLanguage when switched on.
 */
#include "screens/menu/Page_LanguageSAComponent.h"

namespace game {

void Page_LanguageSAComponent::Start() {
    Page_LanguageSAComponent_Generated::Start();
    if (GameManager* gm = GameManager::GetInstance()) mSwitchedLanguage = gm->mLocalLanguage_();
    // A language never chosen (stored 1000) switches no toggle on.
    for (int i = 0; i < static_cast<int>(mLanguageToggles.size()); ++i) {
        engine::Toggle* toggle = mLanguageToggles[static_cast<std::size_t>(i)].get();
        if (!toggle) continue;
        if (i == mSwitchedLanguage) toggle->SetIsOn(true);
        engine::Ref<Page_LanguageSAComponent> self(this);
        toggle->onValueChanged().AddListener([self, i](bool on) {
            // A toggle going off reports a change too; ignoring it keeps the new choice whichever
            // toggle fires first.
            if (on && self) self->mSwitchedLanguage = i;
        });
    }
}

void Page_LanguageSAComponent::Reflect(engine::TypeBuilder<Page_LanguageSAComponent>& t) {
    t.Field("mLanguageToggles", &Page_LanguageSAComponent::mLanguageToggles);
}

ENGINE_REGISTER_TYPE(Page_LanguageSAComponent);

}  // namespace game
