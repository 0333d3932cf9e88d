#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace game {

// The frame-rate test panel of the test scenes: moves the plane's panel, sets the bullets per wave of an
// emitter, and switches the AI of the listed enemies.
class UI_TestFrameRate : public engine::Behaviour {
public:
    static constexpr const char* kAiMachineType = "AIMachine";

    engine::Ref<engine::Transform> mPlaneRT_;
    engine::Ref<engine::Button> mChangeUIVisbleBtn_;
    engine::Ref<engine::Button> mChangeEmitNumberBtn_;
    engine::Ref<engine::InputField> mEmitNumberIF_;
    engine::Ref<engine::Toggle> mAddEnemy_;
    engine::Ref<engine::Toggle> mFaceToHero_;
    engine::Ref<engine::GameObject> mEnemy_;
    engine::Ref<engine::Component> mBulletEmitter_;
    std::vector<engine::Ref<engine::GameObject>> mEnemyList_;

    static void Reflect(engine::TypeBuilder<UI_TestFrameRate>& t);

protected:
    void Start() override;

private:
    void ChangeUIVisible();
    void ChangeEmitNumber();
    void FaceToHero(bool on);
};

}  // namespace game
