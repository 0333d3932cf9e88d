/*
 * Takes the game from its first scene to "Scene_Splash". Awake prepares the controller, the
 * language, the music and the SDK, and Init starts the routine that loads the next scene. The
 * language and the mute setting come from PlayerPrefs, and the language is written back when it
 * was missing or out of range. The controller is enabled once the splash scene has loaded.
 */
#include "screens/startup/UI_SplashPre.h"

#include "framework/ScreenManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "ui/UI_NotchAdapterManager.h"

#include <array>
#include <exception>
#include <string>

namespace game {

namespace {

// Indexed by the numeric value of GameManager::Language, so the order here must follow that
// enumeration: value 2 gives "TW" and 13, the last, gives "TR". A new language needs its name at
// its own number.
constexpr std::array<std::string_view, 14> kLanguageNames = {"English", "Chinese", "TW", "JA", "KO", "PT", "FR",
                                                             "DE",      "RU",      "ES", "ID", "IT", "AR", "TR"};

}  // namespace

std::string_view UI_SplashPre::LanguageName(GameManager::Language language) {
    // The unsigned cast turns a negative value into a huge one, so a single comparison catches
    // both ends and falls back to "English".
    const auto i = static_cast<std::size_t>(language);
    return i < kLanguageNames.size() ? kLanguageNames[i] : kLanguageNames[0];
}

void UI_SplashPre::InitLanguage() {
    const int stored = engine::PlayerPrefs::GetInt(kLocalLanguageKey, kLanguageNotChosen);
    // 1000 lies outside the valid 0 to 13, so this test has to come before the range check, which
    // would otherwise take a first start for a damaged preference.
    if (stored == kLanguageNotChosen) {
        const GameManager::Language language = GameManager::StartLanguage(engine::Application::systemLanguage());
        Localizer::SetLanguage(std::string(LanguageName(language)));
        engine::PlayerPrefs::SetInt(kLocalLanguageKey, static_cast<int>(language));
        engine::PlayerPrefs::Save();
        return;
    }
    if (stored < 0 || stored >= static_cast<int>(kLanguageNames.size())) {
        // A number from a damaged or foreign preference names no column: English, and the preference healed.
        engine::Log::Warning("InitLanguage: stored language " + std::to_string(stored) + " is unknown, using English");
        Localizer::SetLanguage(std::string(LanguageName(GameManager::Language::English)));
        engine::PlayerPrefs::SetInt(kLocalLanguageKey, static_cast<int>(GameManager::Language::English));
        engine::PlayerPrefs::Save();
        return;
    }
    Localizer::SetLanguage(std::string(LanguageName(static_cast<GameManager::Language>(stored))));
}

void UI_SplashPre::InitMusic() {
    // Without an entry the sound manager is not touched; with one, 1 mutes and another number
    // unmutes.
    if (!engine::PlayerPrefs::HasKey("music")) return;
    if (SoundManager* sound = SoundManager::GetInstance())
        sound->SetMusicMute(engine::PlayerPrefs::GetInt("music") == 1);
}

void UI_SplashPre::Awake() {
    UI_SplashPre_Generated::Awake();
    // An exception skips the steps after it, is logged and does not leave Awake.
    try {
        // The engine's log filter stays as the app set it: headless, the console is the game's only output.
        GameManager::RegisterSpriteAtlasManagerCallBack();
        if (UI_NotchAdapterManager* notch = UI_NotchAdapterManager::GetInstance()) {
            notch->Init(gameObject()->GetComponent<engine::Canvas>(), NimboSdk::Instance().GetNotchHeight(),
                        [] { return NimboSdk::Instance().HasNotch(); });
        }
        GameManager::GetInstance();
        InitLanguage();
        // The mute setting goes in before the title track starts, so a muted player does not hear
        // its opening.
        InitMusic();
        if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayMusicFromResources("bgm/title", true);
        NimboSdk::Instance().Init();
        engine::Input::SetMultiTouchEnabled(false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UI_SplashPre: start-up stopped | ") + e.what());
    }
}

void UI_SplashPre::Start() {
    UI_SplashPre_Generated::Start();
    ScreenManager::GetInstance();
}

void UI_SplashPre::Init() {
    StartCoroutine(GoSplash());
}

engine::Routine UI_SplashPre::GoSplash() {
    // The keyed asset system of this build is ready at once (packaged resources), so its start is one frame.
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.5);
    // The callback captures nothing, so it does not depend on this window outliving the scene
    // change.
    engine::SceneManager::LoadSceneAsync("Scene_Splash")->OnCompleted([](engine::AsyncOperation*) {
        if (GameManager* gm = GameManager::GetInstance()) gm->SetEnabled(true);
    });
}

void UI_SplashPre::Reflect(engine::TypeBuilder<UI_SplashPre>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_SplashPre);

}  // namespace game
