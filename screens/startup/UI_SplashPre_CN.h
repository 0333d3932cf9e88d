#pragma once

#include "ui_holders/UI_SplashPre_CN_Generated.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The other edition's first-scene window (GameManager::GAME_CN 1, "Scene_Boot_CN"): the front logo, the title
// music, the language fixed to Chinese and the SDK, then "Scene_Splash" 3.5 s after it starts.
class UI_SplashPre_CN : public UI_SplashPre_CN_Generated {
public:
    // The child that holds the front logo, found anywhere below the window.
    static constexpr const char* kFrontLogoName = "FrontLogo";
    // The SDK configuration value of the channel that shows no front logo.
    static constexpr const char* kNoLogoChannel = "g37";

    engine::Ref<engine::GameObject> mLabelObject_;

    void DoInit();

    static void Reflect(engine::TypeBuilder<UI_SplashPre_CN>& t);

protected:
    void Awake() override;
    void Start() override;
    void Init() override;

private:
    engine::Routine GoSplash();
};

}  // namespace game
