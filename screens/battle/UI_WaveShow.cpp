/*
 * Plays a short banner with the wave number and then removes its own window. Init queues both
 * scale tweens up front and starts a routine whose wait equals their total length, so the timings
 * must be changed together.
 */
#include "screens/battle/UI_WaveShow.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

constexpr float kGrow = 0.2f;
constexpr float kStay = 0.2f;

}  // namespace

void UI_WaveShow::Init() {
    const GameManager* gm = LiveGameManager();
    // The counter runs one ahead of the wave shown: a value of 6 displays 5. Without a controller
    // it shows 0.
    const int wave = gm ? gm->mCurrentWave_ - 1 : 0;
    if (Text_Wave) {
        // The label's own text serves as the format pattern, so it must still hold its placeholder
        // here.
        Text_Wave->SetText(ScreenControls::FormatOne(Text_Wave->text(), wave));
        engine::Transform* t = Text_Wave->transform();
        engine::Vector3 scale = t->localScale();
        // Flattened first, so that the tween to 1 grows the text from nothing.
        scale.y = 0;
        t->SetLocalScale(scale);
        engine::TransformTweens::ScaleAxis(t, engine::TransformTweens::Axis::Y, 1, kGrow)
            .SetEase(engine::Ease::OutBack);
        // Starts at 0.2 + 0.2 = 0.4 s, once growing and staying are over, and ends at 0.6 s.
        engine::TransformTweens::ScaleAxis(t, engine::TransformTweens::Axis::Y, 0, kGrow)
            .SetDelay(kGrow + kStay)
            .SetEase(engine::Ease::InBack);
    }
    StartCoroutine(RemoveAfter(this, kGrow + kStay + kGrow));
}

engine::Routine UI_WaveShow::RemoveAfter(UI_WaveShow* self, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    // If the manager is missing or does not remove the window by name, the object is destroyed
    // directly so that the banner cannot stay on screen.
    if (UI_Manager* ui = UI_Manager::GetInstance();
        !ui || !ui->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_WaveShow, true))
        engine::Object::Destroy(self->gameObject());
}

void UI_WaveShow::Reflect(engine::TypeBuilder<UI_WaveShow>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_WaveShow);

}  // namespace game
