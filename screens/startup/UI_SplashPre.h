#pragma once

#include "ui_holders/UI_SplashPre_Generated.h"

#include "controller/GameManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string_view>

namespace game {

// The window of the first scene: sets up logging, the notch, the controller, the language, the music and
// the SDK when it is made, then waits for the keyed assets and goes on to "Scene_Splash".
class UI_SplashPre : public UI_SplashPre_Generated {
public:
    // The stored preference of the chosen language; 1000 until one is chosen.
    static constexpr const char* kLocalLanguageKey = "LocalLanguage";
    static constexpr int kLanguageNotChosen = 1000;

    // The localisation column of a language: its enumeration name.
    static std::string_view LanguageName(GameManager::Language language);
    // The language of this start: the device's on the very first start (stored), else the stored one. A stored
    // number that names no language starts in English and is stored again as English.
    static void InitLanguage();
    // "music" = 1 mutes the music track; anything else, or no entry, leaves it as it is.
    static void InitMusic();

    static void Reflect(engine::TypeBuilder<UI_SplashPre>& t);

protected:
    void Awake() override;
    void Start() override;
    void Init() override;

private:
    engine::Routine GoSplash();
};

}  // namespace game
