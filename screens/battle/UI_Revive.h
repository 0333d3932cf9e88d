#pragma once

#include "ui_holders/UI_Revive_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

class GameManager;

// The second-life offer after the plane is shot down: it pauses the battle and counts down from 5. Closing it
// (its close button or the back key) ends the battle with the results. The paid ways back (diamonds, extra
// life, tickets, videos, VIP) belong to the shop and ad screens and are not offered here yet.
class UI_Revive : public UI_Revive_Generated {
public:
    void Init() override;
    void Update() override;
    // Gives up the revive: the stage-failure event, the window closed and the battle resumed, the results opened.
    void CloseAndShowResults(bool fromBackKey);

    int totalTime = 5;
    float intervalTime = 1;
    bool pauseTiming = false;

    static void Reflect(engine::TypeBuilder<UI_Revive>& t);

protected:
    void OnDestroy() override;

private:
    void Leave();

    GameManager* gm_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
