#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/BackKeyEntry.h"

#include <functional>

namespace game {

// The master: an attack or HP buff for a rewarded video or a movie ticket, once a battle.
class VideoSupplySAComponent : public engine::Behaviour {
public:
    void SetExitAction(std::function<void()> action) { exit_ = std::move(action); }
    void OnVideo();
    void OnVideoTicket();
    void Decline();
    int randOption = 0;
    static void Reflect(engine::TypeBuilder<VideoSupplySAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BackKeyEntry backKey_;
    void Grant();
    void Exit();
    void RefreshTickets();

    std::function<void()> exit_;
    bool done_ = false;
};

}  // namespace game
