#pragma once

#include "ui_holders/UI_Tips_DynamicQuality_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

class GameRunningData;
class UI_TutorManager;

// The low-frame-rate offer: pauses the game, proposes and applies normal quality at once, and stores the choice
// when confirmed. A tutorial closes it unsaved, and the model's own quality is applied again.
class UI_Tips_DynamicQuality : public UI_Tips_DynamicQuality_Generated {
public:
    void Init() override;
    // The parameter is unused: the dialog's own choice decides.
    void RefreshQualityControls(GameRunningData* gameRD);

    bool UsesHighQuality() const { return mUseHighQuality_; }

    static void Reflect(engine::TypeBuilder<UI_Tips_DynamicQuality>& t);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void CloseDialog();

    bool mUseHighQuality_ = false;
    bool NeedShowPauseUIWhenLoseFocusBak_ = false;
    UI_TutorManager* mTM_ = nullptr;
    bool mCloseNoSave_ = false;
};

}  // namespace game
