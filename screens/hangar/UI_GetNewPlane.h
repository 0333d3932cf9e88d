#pragma once

#include "ui_holders/UI_GetNewPlane_Generated.h"

#include "model/links/IUI_GetNewPlane.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/hangar/HangarStage.h"
#include "ui/WindowNames.h"

namespace game {

// The celebration of a plane just obtained: its model's entry on the hangar stage, its name, the unlock events.
class UI_GetNewPlane : public UI_GetNewPlane_Generated, public IUI_GetNewPlane {
public:
    static constexpr const char* kName = WindowNames::kUI_GetNewPlane;
    static constexpr int kSortingCap = 90;

    PlayerPlaneData* mPlaneData = nullptr;
    HangarStage mStage;
    engine::Ref<engine::GameObject> mBgParticle;
    bool mPlaneUpgradeWindow = false;

    void InitWithData(PlayerPlaneData& planeData) override;

    static void Reflect(engine::TypeBuilder<UI_GetNewPlane>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CloseWindow();
    engine::Routine ModelRoutine();

    bool closed_ = false;
};

}  // namespace game
