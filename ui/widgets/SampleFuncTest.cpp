/*
 * Runs the map benchmark on release of the space key; each round copies entry 0, changes its timer
 * and stores it back.
 */
#include "ui/widgets/SampleFuncTest.h"

#include "platform/engine/Input.h"

namespace game {

void SampleFuncTest::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Space)) RunRounds();
}

void SampleFuncTest::RunRounds() {
    for (int i = 0; i < kRounds; ++i) {
        TestStruct s = dd[0];
        s.mTimer_ = static_cast<float>(i);
        dd[0] = s;
    }
}

ENGINE_REGISTER_TYPE(SampleFuncTest);

}  // namespace game
