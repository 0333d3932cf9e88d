#include "ui/actions/Action_Common_ChangeScene.h"

#include "platform/engine/SceneManager.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_ChangeScene::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent, [scene = scenePath_] { engine::SceneManager::LoadScene(scene); }, false);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_ChangeScene::Clone() const {
    auto copy = std::make_unique<Action_Common_ChangeScene>();
    copy->CopyBaseFrom(*this);
    copy->scenePath_ = scenePath_;
    return copy;
}

void Action_Common_ChangeScene::Reflect(engine::TypeBuilder<Action_Common_ChangeScene>& t) {
    ReflectBase(t);
    t.Field("scenePath_", &Action_Common_ChangeScene::scenePath_);
}

GAME_REGISTER_ACTION_KIND(Action_Common_ChangeScene);

}  // namespace game
