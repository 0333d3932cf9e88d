#include "ui/actions/Action_Common_NotifyWindowRunOutAction.h"

#include "ui/UI_Manager.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_NotifyWindowRunOutAction::GetAndLinkTween(engine::GameObject* obj,
                                                                            engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [layer = layerName_, window = windowName_] {
            UI_Manager* ui = UI_Manager::GetInstance();
            if (!ui) return;
            if (layer.empty())
                ui->NotifyWindowRunEnterOrOutAction(window, false);
            else
                ui->NotifyWindowRunEnterOrOutAction(layer, window, false);
        },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_NotifyWindowRunOutAction::Clone() const {
    // The copy keeps the names only; every base field is at its default.
    auto copy = std::make_unique<Action_Common_NotifyWindowRunOutAction>();
    copy->layerName_ = layerName_;
    copy->windowName_ = windowName_;
    return copy;
}

void Action_Common_NotifyWindowRunOutAction::Reflect(engine::TypeBuilder<Action_Common_NotifyWindowRunOutAction>& t) {
    ReflectBase(t);
    t.Field("layerName_", &Action_Common_NotifyWindowRunOutAction::layerName_);
    t.Field("windowName_", &Action_Common_NotifyWindowRunOutAction::windowName_);
}

GAME_REGISTER_ACTION_KIND(Action_Common_NotifyWindowRunOutAction);

}  // namespace game
