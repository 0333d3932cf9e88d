#pragma once

namespace game {

// The transition curtain "UI_LoadingSkelo" (start-up and menu screens). A curtain window without it is only
// opened; closing then loads "Scene_Loading" directly (GameManager::ShowCurtain).
class IUI_LoadingSkelo {
public:
    virtual ~IUI_LoadingSkelo() = default;

    virtual void ShowOpen() = 0;
    // Closes over the current screen and then loads the loading scene.
    virtual void ShowClose() = 0;
    // The curtain of the very first battle; it too ends in the loading scene.
    virtual void ShowFirstEnterBattle() = 0;
};

}  // namespace game
