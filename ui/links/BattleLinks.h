#pragma once

#include "ui/links/Link.h"

namespace game {

// The battle screen's existence flag (`UI_InGame.IsExist`); the battle screens bind it.
class IUI_InGame {
public:
    virtual ~IUI_InGame() = default;
    virtual bool IsExist() const { return false; }
    // The battle time the HUD has shown (`mGameTime_`).
    virtual long long mGameTime() const { return 0; }
};

// A bullet emitter component as the frame-rate test panel writes it (`BulletEmitter`): the bullets per wave of
// its running emitter data.
class IBulletEmitter {
public:
    virtual ~IBulletEmitter() = default;
    virtual void SetEmitCountOneWave(int count) = 0;
};

}  // namespace game
