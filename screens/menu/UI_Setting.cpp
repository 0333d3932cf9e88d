/*
 * Hosts a settings page and a language page under one window and runs the opening, closing and
 * effect of the language choice. Awake creates both pages and Init wires their buttons, so the
 * pages must exist by then. A choice takes effect only when the language page has finished
 * closing: an unchanged language returns to the settings page, a new one removes the window and
 * goes through the curtain. The settings are saved when the window is destroyed.
 */
#include "screens/menu/UI_Setting.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/menu/Page_LanguageSAComponent.h"
#include "screens/menu/Page_SettingSAComponent.h"
#include "screens/startup/UI_SplashPre.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"

#include <string>

namespace game {

namespace {

constexpr float kListFadeIn = 0.3f;
// The fold, not the fade, times the closing: the page is hidden after 0.3 s, before the 0.5 s fade
// has run out.
constexpr float kListFadeOut = 0.5f;
constexpr float kListFold = 0.3f;
// Only y is zero, so the background keeps its width and folds to a flat line.
const engine::Vector3 kFolded(1, 0, 1);

void FireSignInWithApple(bool show) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(show ? "Show" : "Hide", RefreshGroups::kHideShowSignInWithApple);
}

template <class T>
T* Host(engine::Transform* parent, const std::string& name) {
    // A page named "Page_Language" loads from "UI/Setting/Page_Language". A missing template is
    // logged and gives null, which is why the pages are tested before use.
    const std::string path = "UI/Setting/" + name;
    auto prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Warning("UI_Setting: the template \"" + path + "\" is missing");
        return nullptr;
    }
    engine::GameObject* made = engine::Object::Instantiate(prefab.get(), parent);
    if (!made) return nullptr;
    made->SetName(name);
    return made->GetComponent<T>();
}

engine::Tween FadeTo(engine::CanvasGroup* group, float alpha, float duration) {
    // The tween's functions hold a Ref and test it on each call, since the group may be gone while
    // the fade is still running.
    engine::Ref<engine::CanvasGroup> fade(group);
    return engine::Tweens::To([fade] { return fade ? fade->alpha() : 0.0f; },
                              [fade](float a) {
                                  if (fade) fade->SetAlpha(a);
                              },
                              alpha, duration);
}

}  // namespace

void UI_Setting::Awake() {
    UI_Setting_Generated::Awake();
    Page_Setting = Host<Page_SettingSAComponent>(transform(), "Page_Setting");
    Page_Language = Host<Page_LanguageSAComponent>(transform(), "Page_Language");
    if (Page_Language) UI_WindowBase::SetShown(Page_Language, false);
}

void UI_Setting::Init() {
    if (Page_Setting && Page_Setting->Btn_Language)
        Page_Setting->Btn_Language->onClick().AddListener([this] { OpenLanguage(); });
    if (Page_Language && Page_Language->Btn_Close)
        Page_Language->Btn_Close->onClick().AddListener([this] { CloseLanguage(); });
    // Leaving by the back key plays the window's exit action and sends "Hide", as the sign-in
    // button is driven by an event and not by this window's own objects.
    RegisterBackKey([this] {
        RefuseClicksUntilDestroyed();
        if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
        FireSignInWithApple(false);
    });
}

void UI_Setting::OpenLanguage() {
    if (!Page_Language) return;
    engine::GameObject* list = Page_Language->gameObject();
    list->SetActive(true);
    languageClosing_ = false;
    FireSignInWithApple(false);
    // The page takes its own back-key entry while it is open. It is given up by Leave when the
    // page has closed, or by OwnerDestroyed if the window goes first.
    languageBackKey_.Join(list, [this] { CloseLanguage(); });
    if (auto* group = list->GetComponent<engine::CanvasGroup>()) {
        // Alpha and scale are set to their start values before the tweens are made, so that a
        // second opening also plays from the folded, transparent state.
        group->SetAlpha(0);
        FadeTo(group, 1, kListFadeIn).SetLink(list);
    }
    if (Page_Language->Bg_Language) {
        engine::Transform* bg = Page_Language->Bg_Language->transform();
        bg->SetLocalScale(kFolded);
        engine::TransformTweens::Scale(bg, 1.0f, kListFadeIn).SetEase(engine::Ease::OutBack).SetLink(bg);
    }
}

void UI_Setting::CloseLanguage() {
    // The close button and the back key both lead here; the flag lets only the first of them start
    // the closing until the page is opened again.
    if (!Page_Language || languageClosing_) return;
    languageClosing_ = true;
    engine::GameObject* list = Page_Language->gameObject();
    if (auto* group = list->GetComponent<engine::CanvasGroup>()) FadeTo(group, 0, kListFadeOut).SetLink(list);
    // The fold completes later, when the window may already be gone, so the callback holds a Ref
    // and not a raw this.
    engine::Ref<UI_Setting> self(this);
    if (!Page_Language->Bg_Language) {
        OnLanguageClosed();
        return;
    }
    engine::Transform* bg = Page_Language->Bg_Language->transform();
    engine::TransformTweens::Scale(bg, kFolded, kListFold).SetEase(engine::Ease::InBack).SetLink(bg).OnComplete([self] {
        if (self) self->OnLanguageClosed();
    });
}

void UI_Setting::OnLanguageClosed() {
    engine::GameObject* list = Page_Language ? Page_Language->gameObject() : nullptr;
    if (!list) return;
    list->SetActive(false);
    languageBackKey_.Leave();
    GameManager* gm = LiveGameManager();
    const int chosen = static_cast<int>(Page_Language->GetSelectedLanguage());
    // The null test has to come first, as the comparison reads gm. Picking the current language
    // again ends here and brings the sign-in button back, without any rebuild.
    if (!gm || chosen == gm->mLocalLanguage_()) {
        FireSignInWithApple(true);
        return;
    }
    // The new language is stored and the localizer switched before the window is removed, and the
    // game state is set before the curtain that depends on it. After the removal only the local gm
    // is used, no member.
    gm->SetmLocalLanguage_(chosen);
    Localizer::Language(std::string(UI_SplashPre::LanguageName(static_cast<GameManager::Language>(chosen))));
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(kWindowName, true, 0);
    gm->SetmGameState_(GameManager::GameState::eNormal);
    // The loading scene takes eNormal as the way back to the menu, which is built anew in the new language.
    gm->ShowCurtain(false);
}

void UI_Setting::OnDestroy() {
    if (Page_Language) languageBackKey_.OwnerDestroyed(Page_Language->gameObject());
    // Saving here covers the different ways of closing, including a language change, which has
    // already stored its value by now.
    if (GameManager* gm = LiveGameManager()) gm->SaveSection("SaveSettingInfo", gm->mArchiveData_.get(), true, false);
    UI_Setting_Generated::OnDestroy();
}

void UI_Setting::Reflect(engine::TypeBuilder<UI_Setting>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Setting);

}  // namespace game
