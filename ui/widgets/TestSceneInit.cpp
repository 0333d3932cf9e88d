/*
 * Brings up the SDK bridge in Awake and only then has the editor data loaded.
 */
#include "ui/widgets/TestSceneInit.h"

#include "framework/sdk/NimboSdk.h"
#include "ui/links/IGameManager.h"

namespace game {

void TestSceneInit::Awake() {
    NimboSdk::Instance().Init();
    GameController().LoadEditorDataInTestScene();
}

ENGINE_REGISTER_TYPE(TestSceneInit);

}  // namespace game
