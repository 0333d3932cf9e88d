/*
 * Adds a scene load to the parent sequence as a callback, so it runs when playback gets there and
 * not while the tree is built.
 */
#include "ui/actions/Action_Common_ChangeScene.h"

#include "platform/engine/SceneManager.h"

namespace game {

engine::TweenHandle Action_Common_ChangeScene::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    // The path is copied, so the callback does not need this action to outlive it.
    PlaceCallback(
        *parent, [scene = scenePath_] { engine::SceneManager::LoadScene(scene); }, false);
    return {};
}

void Action_Common_ChangeScene::Reflect(engine::TypeBuilder<Action_Common_ChangeScene>& t) {
    ReflectBase(t);
    t.Field("scenePath_", &Action_Common_ChangeScene::scenePath_);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_ChangeScene)

}  // namespace game
