#pragma once

#include "ui/links/Link.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The battle screen's existence flag (`UI_InGame.IsExist`); the battle screen binds it while it lives, so
// callers reach it through BattleScreen() (null: no battle screen).
class IUI_InGame {
public:
    virtual ~IUI_InGame() = default;
    virtual bool IsExist() const = 0;
    // The battle time the HUD has shown (`mGameTime_`).
    virtual long long mGameTime() const = 0;
    // Where experience orbs fly: the experience icon (its child "Icon_Exp", else the panel) and the bar segment
    // of the current battle experience (null above 4); null without a HUD.
    virtual engine::Transform* GetExpIconTransform() const = 0;
    virtual engine::Transform* GetCurExpTransform() const = 0;
};

// The battle screen while it lives and says it exists, else null.
inline IUI_InGame* BattleScreen() {
    IUI_InGame* screen = Link<IUI_InGame>::Find();
    return screen && screen->IsExist() ? screen : nullptr;
}

// A bullet emitter component as the frame-rate test panel writes it (`BulletEmitter`): the bullets per wave of
// its running emitter data.
class IBulletEmitter {
public:
    virtual ~IBulletEmitter() = default;
    virtual void SetEmitCountOneWave(int count) = 0;
};

}  // namespace game
