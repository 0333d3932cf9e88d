#pragma once

#include "ui_holders/UI_Splash_Generated.h"

#include "controller/GameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

class IUI_SwitchLogin_Notice;

// The splash: a progress bar and rotating tips while the controller's start-up chain loads the data, the
// player and the save, signs in and applies the packaged server configuration; it then leaves for the menu,
// or for a new player into the first battle.
class UI_Splash : public UI_Splash_Generated {
public:
    static constexpr float kTipSeconds = 2.0f;
    static constexpr int kTipCount = 9;

    static inline bool IsExist = false;

    float mTimer_ = 0;
    bool mHadDoPreloadLogic_ = false;
    engine::Ref<GameManager> mGm_;
    bool mIsLogin_ = false;
    bool mGoLogin_ = false;
    bool mIsIdCardVerifiedSuccess_ = false;
    // Of the download routine, which nothing starts.
    bool BWavedataLoaded = true;

    void Init() override;
    engine::Routine DoPreloadLogic();
    // Downloads the current stage's missing bundles with the bar and the download labels, and waits until the
    // last one is in or one failed. Nothing starts it.
    engine::Routine LoadWaveData();
    void ShowGameTips();
    void CheckNotch();
    // The start button: a player already signed in (through the SDK, or logged in) is asked before the game goes
    // on; the continuation runs the preload unless it already runs.
    void OnStartClick();
    void StartPreload();
    // The error line of a pool that failed to make an object: its usage report, with the battle's stage and
    // wave while a player plane flies.
    static std::string PoolExceptionText(const std::string& usage);

    // ---- the other edition's sign-in (GameManager::GAME_CN 1; UI_SplashSignIn.cpp) ----
    // Sign-in attempts made by themselves before the splash waits for the start button; each waits this long
    // for the device's answer.
    static constexpr int kSignInTries = 3;
    static constexpr float kSignInAnswerSeconds = 10;
    // Waits until the terms are accepted and the age notice is closed, then shows the sign-in screen.
    engine::Routine DOFirstWaitPreloadLogic();
    // Builds the sign-in screen again and, when nobody is signed in, asks the device to sign in.
    void LoadLoginInfo();
    void LoginCallback(NimboSdk::SnsEventType type, int id);
    void OnPrivacyAccept(bool accepted);
    void ReceiveIdCardVerifiedResultCallBack(int age);
    // After a sign-out during play: back to the splash with a new controller.
    static void StartGoSplash();
    int SignInFailures() const { return signInFailures_; }
    bool IsWaitingForSignIn() const { return waitingForSignIn_; }

    static void Reflect(engine::TypeBuilder<UI_Splash>& t);
    static void Internal_Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowArchiveErrorOnce();
    IUI_SwitchLogin_Notice* OpenSwitchNotice();
    bool archiveErrorShown_ = false;

    void StartSignInPath();
    void OnSignInStartClick();
    void OnSwitchClick();
    void SwitchAccount();
    void SignInFailed(const char* why);
    void WaitForSignInAnswer(float deltaSeconds);
    std::vector<engine::Subscription> sdkEvents_;
    int signInFailures_ = 0;
    bool waitingForSignIn_ = false;
    float signInWaited_ = 0;
};

}  // namespace game
