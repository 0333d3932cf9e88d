#include "screens/battle/UI_BossWarning.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr double kFirstSoundDelay = 0.2;
constexpr double kSecondSoundDelay = 1;
// The animation starts a little way in, so its first frame is already the warning.
constexpr double kHeadStart = 0.1;

void PlayWarningSound() {
    if (GameManager* gm = LiveGameManager())
        gm->PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_BossWarning_String));
}

}  // namespace

void UI_BossWarning::Start() {
    UI_BossWarning_Generated::Start();
    engine::Transform* child = transform()->Find("Skelo_Warning");
    auto* skelo = child ? child->gameObject()->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (skelo && !skelo->IsInitialized()) skelo->Initialize();
    engine::AnimationState* state = skelo ? skelo->animationState() : nullptr;
    if (!state || !state->GetCurrent(0)) {
        // Without its animation nothing would ever end the warning, and the boss wave would wait for ever.
        engine::Log::Warning("UI_BossWarning: no warning animation, the warning ends at once");
        Remove();
        return;
    }
    completed_ = state->Complete.Subscribe([this](engine::TrackEntry*) { Remove(); });
    skelo->UpdateAnimation(kHeadStart);
    StartCoroutine(WarningSound());
}

engine::Routine UI_BossWarning::WarningSound() {
    co_await engine::WaitForSeconds(kFirstSoundDelay);
    PlayWarningSound();
    co_await engine::WaitForSeconds(kSecondSoundDelay);
    PlayWarningSound();
}

void UI_BossWarning::Remove() {
    if (removed_) return;
    removed_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_BossWarning)
