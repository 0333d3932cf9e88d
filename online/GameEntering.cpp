/*
 * Runs the pre-download tip after a delay, provided a tip routine is set and a current stage
 * exists once the wait is over.
 */
#include "online/GameEntering.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Runtime.h"

namespace game {
namespace {

[[maybe_unused]] const bool kRegistered = (engine::Runtime::AddResetHook(&GameEntering::Internal_Reset), true);

}  // namespace

engine::Routine GameEntering::DelayCoroutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!StartPreLoadTip) co_return;
    // Fetched after the wait, so the tip is for the stage current then, not when the delay began.
    const GameManager* gm = LiveGameManager();
    const StageData* stage = gm ? gm->GetRunningData()->GetCurrentStageData() : nullptr;
    if (!stage) co_return;
    auto tip = StartPreLoadTip(stage->mIndex_ + 1);
    co_await std::move(tip);
}

ENGINE_REGISTER_TYPE(GameEntering)

}  // namespace game
