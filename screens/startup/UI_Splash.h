#pragma once

#include "ui_holders/UI_Splash_Generated.h"

#include "controller/GameManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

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

    static void Reflect(engine::TypeBuilder<UI_Splash>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowArchiveErrorOnce();
    bool archiveErrorShown_ = false;
};

}  // namespace game
