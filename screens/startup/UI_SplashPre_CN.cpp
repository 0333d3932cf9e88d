/*
 * Starts the Chinese edition in two steps, so that the window is up before the heavier work
 * begins. Awake and Start prepare input, the logo and the music; the routine begun by Init waits
 * 0.5 s, runs DoInit for the language, the SDK and a new controller, waits 3 s more and loads the
 * splash scene.
 */
#include "screens/startup/UI_SplashPre_CN.h"

#include "controller/GameManager.h"
#include "framework/ScreenManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "screens/startup/UI_SplashPre.h"

#include <functional>
#include <string>

namespace game {

namespace {

// Searches depth first and returns the first match, so a match deep under an earlier child wins
// over a later sibling. The root's own name is not tested, and null means nothing was found.
engine::GameObject* FindBelow(engine::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void UI_SplashPre_CN::Awake() {
    UI_SplashPre_CN_Generated::Awake();
    engine::Input::SetMultiTouchEnabled(false);
    GameManager::RegisterSpriteAtlasManagerCallBack();
    if (!mLabelObject_) mLabelObject_ = FindBelow(transform(), kFrontLogoName);
    // Hidden until DoInit can ask the SDK which channel this is.
    if (mLabelObject_) mLabelObject_->SetActive(false);
}

void UI_SplashPre_CN::Start() {
    UI_SplashPre_CN_Generated::Start();
    ScreenManager::GetInstance();
    UI_SplashPre::InitMusic();
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayMusicFromResources("bgm/title", true);
}

void UI_SplashPre_CN::Init() {
    StartCoroutine(GoSplash());
}

engine::Routine UI_SplashPre_CN::GoSplash() {
    co_await engine::WaitForSeconds(0.5);
    DoInit();
    co_await engine::WaitForSeconds(3);
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync("Scene_Splash");
    co_await load;
}

void UI_SplashPre_CN::DoInit() {
    Localizer::SetLanguage(std::string(UI_SplashPre::LanguageName(GameManager::Language::Chinese)));
    Localizer::ReloadLanguage();
    // The SDK is initialised before its remote value and channel are read below. Unlike
    // UI_SplashPre::InitLanguage, this path stores no language preference.
    NimboSdk::Instance().Init();
    if (GameManager* gm = GameManager::LoadNewInstance())
        gm->mLoadingMapSwitchTag_ = NimboSdk::Instance().GetRemoteConfigInt("loading_map");
    if (mLabelObject_)
        mLabelObject_->SetActive(NimboSdk::Instance().GetConfig(NimboSdk::CONFIG_KEY_CHANNEL) != kNoLogoChannel);
}

void UI_SplashPre_CN::Reflect(engine::TypeBuilder<UI_SplashPre_CN>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_SplashPre_CN);

}  // namespace game
