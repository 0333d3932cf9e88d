/*
 * Shows one icon and its text picked by index, then plays a timed tween sequence that ends by
 * removing the window. The flight reads the icon and the target position at the moment it is
 * built, so setUnlockModule and SetFlyPos have to come before that. Without a Button on Panel that
 * moment is Init itself; with one, Init only adds a listener and TapFlight builds the sequence.
 * Both routes go through Fly and differ only in their timings.
 */
#include "screens/menu/UI_Main_SkillEquip_Unlock.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr float kFade = 0.3f;
constexpr float kAfterFade = 0.2f;
constexpr float kShrunk = 0.4f;
constexpr float kAutoWait = 2.5f;
constexpr float kAutoShrink = 0.8f;
constexpr float kAutoMove = 0.8f;
constexpr float kTapWait = 1.0f;
constexpr float kTapShrink = 1.5f;
constexpr float kTapMove = 1.2f;
constexpr float kNoModuleAuto = 3.0f;
constexpr float kNoModuleTap = 1.0f;

}  // namespace

void UI_Main_SkillEquip_Unlock::setUnlockModule(int module) {
    UI_WindowBase::SetShown(SkillEquip_Unlock, false);
    UI_WindowBase::SetShown(Text_Unlock_Tip1, false);
    mCurrentUnlockModule = nullptr;
    mCurrentText = nullptr;
    // The row number is the module number callers pass, so the order of the rows must stay as it
    // is. Rows 0 and 1 share an icon but show different texts; 3 picks Annihilation_Unlock with
    // its own text.
    const std::array<std::pair<engine::GameObject*, engine::Component*>, 12> modules{{
        {SkillEquip_Unlock.get(), Text_Unlock_Tip1.get()},
        {SkillEquip_Unlock.get(), Text_Unlock_Tip2.get()},
        {Endless_Unlock.get(), Text_Unlock_Tip3.get()},
        {Annihilation_Unlock.get(), Text_Unlock_Tip_Annihilation.get()},
        {Chase_Unlock.get(), Text_Unlock_Tip_Chase.get()},
        {IllegalZone_Unlock.get(), Text_Unlock_Tip_IllegalZone.get()},
        {Expedition_Unlock.get(), Text_Unlock_Tip_Expedition.get()},
        {WorldBoss_Unlock.get(), Text_Unlock_Tip_WorldBoss.get()},
        {BossRush_Unlock.get(), Text_Unlock_Tip_BossRush.get()},
        {Recast_Unlock.get(), Text_Unlock_Tip_Recast.get()},
        {Evolution_Unlock.get(), Text_Unlock_Tip_Evolution.get()},
        {StageHard_Unlock.get(), Text_Unlock_Tip_StageHard.get()},
    }};
    // An index outside the table, such as -1 or 12, leaves both current references null, and the
    // window then has nothing to fly and only closes after a delay.
    if (module < 0 || module >= static_cast<int>(modules.size())) return;
    const auto& [icon, text] = modules[static_cast<std::size_t>(module)];
    mCurrentUnlockModule = icon;
    mCurrentText = text ? text->gameObject() : nullptr;
    if (icon) icon->SetActive(true);
    if (mCurrentText) mCurrentText->SetActive(true);
}

void UI_Main_SkillEquip_Unlock::Init() {
    if (auto* tap = Panel ? Panel->GetComponent<engine::Button>() : nullptr) {
        tap->onClick().AddListener([this] { TapFlight(); });
        return;
    }
    // Fly dereferences the icon, so the case without one has to be handled before it.
    if (!mCurrentUnlockModule) {
        engine::Tweens::Sequence()
            .AppendInterval(kNoModuleAuto)
            .AppendCallback([this] { CloseWindow(); })
            .SetLink(gameObject());
        return;
    }
    Fly({kAutoWait, kAutoShrink, kAutoMove});
}

void UI_Main_SkillEquip_Unlock::TapFlight() {
    // The stored sequence doubles as the guard: once a tap has started one, further taps cannot
    // start a second flight or a second close.
    if (mRunningAction) return;
    if (!mCurrentUnlockModule) {
        mRunningAction = engine::Tweens::Sequence()
                             .AppendInterval(kNoModuleTap)
                             .AppendCallback([this] { CloseWindow(); })
                             .SetLink(gameObject());
        return;
    }
    mRunningAction = Fly({kTapWait, kTapShrink, kTapMove});
}

// With the tap timings the panel fades from 1.0 to 1.3 s, the icon starts at 1.5 s, the move ends
// at 2.7 s and the shrink at 3.0 s, when the window closes. With the automatic ones shrink and
// move both run from 3.0 to 3.8 s. The caller must have checked mCurrentUnlockModule.
engine::Sequence UI_Main_SkillEquip_Unlock::Fly(const Flight& flight) {
    engine::Sequence seq = engine::Tweens::Sequence().AppendInterval(flight.wait);
    if (engine::CanvasGroup* panel = Panel.get()) {
        engine::Ref<engine::CanvasGroup> p(panel);
        seq = seq.Append(engine::Tweens::To([p] { return p ? p->alpha() : 0.0f; },
                                            [p](float a) {
                                                if (p) p->SetAlpha(a);
                                            },
                                            0.0f, kFade));
    } else {
        // A missing panel still uses up the fade's time, because the move below is inserted at an
        // absolute time that counts kFade; otherwise it would start 0.3 s after the shrink.
        seq = seq.AppendInterval(kFade);
    }
    seq = seq.AppendInterval(kAfterFade);
    engine::Transform* icon = mCurrentUnlockModule->transform();
    seq = seq.Append(engine::TransformTweens::Scale(icon, kShrunk, flight.shrink))
              .Insert(flight.wait + kFade + kAfterFade,
                      engine::TransformTweens::Move(icon, mFlyPos, flight.move).SetEase(engine::Ease::InSine))
              .AppendCallback([this] { CloseWindow(); })
              .SetLink(gameObject());
    return seq;
}

void UI_Main_SkillEquip_Unlock::CloseWindow() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_Main_SkillEquip_Unlock::Reflect(engine::TypeBuilder<UI_Main_SkillEquip_Unlock>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_Main_SkillEquip_Unlock)
