/*
 * At start, indexes the director's outputs by stream name, then asks the controller for each
 * wanted object and binds it to the matching track. A pair whose stream or object is not found is
 * skipped.
 */
#include "battle/scenery/TimeLineObjectBinder.h"

#include "battle/BattleServices.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"

namespace game {

void TimeLineObjectBinder::Start() {
    mPlayableDirector_ = GetComponent<engine::PlayableDirector>();
    engine::PlayableDirector* director = mPlayableDirector_.get();
    if (!director) return;
    bindingDict_.clear();
    // When two outputs share a stream name, try_emplace keeps the first.
    for (const engine::PlayableBinding& b : director->outputs()) bindingDict_.try_emplace(b.streamName, b);
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    for (const auto& [stream, objectName] : mBindDataSaver_) {
        const auto it = bindingDict_.find(stream);
        // Objects have to be registered before this runs, as the lookup is not repeated.
        engine::GameObject* target = gm->GetRegisterGameObject(objectName);
        if (it != bindingDict_.end() && target) director->SetGenericBinding(it->second.sourceObject, target);
    }
}

void TimeLineObjectBinder::Reflect(engine::TypeBuilder<TimeLineObjectBinder>& t) {
    t.Field("mBindDataSaver_", &TimeLineObjectBinder::mBindDataSaver_);
}

ENGINE_REGISTER_TYPE(TimeLineObjectBinder)

}  // namespace game
